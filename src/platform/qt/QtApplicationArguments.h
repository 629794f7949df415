#pragma once

#include <string>
#include <vector>

namespace tarvik {

// The command line the QApplication is given: the program's own, with "-name <instance>" put
// after the program name, so that on X11 every window's class names the instance (WM_CLASS takes
// it in place of the executable's name). Unlike the RESOURCE_NAME variable, it does not pass on to
// the programs this one starts. Qt keeps pointers into these arguments: keep the object as long
// as the application.
class QtApplicationArguments {
public:
    QtApplicationArguments(int argc, char* argv[], const std::string& instance);
    QtApplicationArguments(const QtApplicationArguments&) = delete;
    QtApplicationArguments& operator=(const QtApplicationArguments&) = delete;
    // For the QApplication constructor, which may take out what it understood.
    int& Count() { return count_; }
    char** Values() { return values_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<char*> values_;
    int count_ = 0;
};

} // namespace tarvik
