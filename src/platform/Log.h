#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tarvik {

// What a log line is about.
enum class LogArea { Device, Files, Ui };

// The program's log, on standard error. Quiet by default: an error is written the first time its
// area and cause come up in a run and not again; with TARVIK_DEBUG=1 in the environment every
// error and every note is written. Lines name operations, files and system error texts, never
// the contents of a file or a recorded key. Safe from any thread.

// `cause` names what failed, with the system's reason where there is one ("rename: No space left
// on device (errno 28)"); `detail` says where this time (a path).
void LogError(LogArea area, std::string_view cause, std::string_view detail = {});
// A note for whoever is looking into a problem; written only when debugging is on.
void LogNote(LogArea area, std::string_view message);

// A system error number as text, with the number: "Permission denied (errno 13)".
[[nodiscard]] std::string ErrnoText(int error);

// Where the lines go and whether everything is written. The default writes to standard error
// and takes the debug switch from TARVIK_DEBUG.
struct LogOutput {
    std::function<void(std::string_view line)> write;
    bool debug = false;
};
// Replaces the output and forgets which causes were already written; returns the previous one.
LogOutput SetLogOutput(LogOutput output);

} // namespace tarvik
