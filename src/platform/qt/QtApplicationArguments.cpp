/*
 * Copies argv into owned strings, putting "-name" and the instance right after the program name,
 * then builds a null-ended pointer array over those strings for QApplication; count_ leaves out
 * the closing null.
 */
#include "platform/qt/QtApplicationArguments.h"

namespace tarvik {

namespace {

constexpr char kInstanceOption[] = "-name";

} // namespace

QtApplicationArguments::QtApplicationArguments(int argc, char* argv[], const std::string& instance)
{
    for (int i = 0; i < argc; ++i) {
        arguments_.emplace_back(argv[i]);
        if (i == 0) {
            arguments_.emplace_back(kInstanceOption);
            arguments_.push_back(instance);
        }
    }
    for (std::string& argument : arguments_)
        values_.push_back(argument.data());
    count_ = int(values_.size());
    values_.push_back(nullptr); // argv ends in a null pointer
}

} // namespace tarvik
