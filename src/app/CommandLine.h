#pragma once

#include "app/RemoteRequest.h"

#include <string>
#include <vector>

namespace tarvik {

// What the program was asked to do on its command line.
struct CommandLine {
    enum class Kind {
        Run,     // no options: start, or bring the running copy forward
        Help,    // print the usage and end
        Version, // print the version and end
        Remote,  // hand the request to the running copy (--show also starts the program)
        StartHidden, // start hidden in the notification area; nothing when a copy runs already
        Language, // choose the language of the next start; a running copy is told
        Invalid, // print the problem and the usage to standard error, end with status 2
    };
    Kind kind = Kind::Run;
    RemoteRequest request;
    std::u16string language; // Language: the selection file's code ("EN", "CN", "SP")
    std::string problem;
};

// The highest profile position --profile accepts.
inline constexpr int kHighestProfilePosition = 5;

// Reads the arguments after the program name. One action at most; --json goes with --status only.
[[nodiscard]] CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The usage text --help prints, for the program called `program`.
[[nodiscard]] std::string UsageText(const std::string& program);

} // namespace tarvik
