/*
 * Keeps one process-wide log state behind a mutex: the output, taken from standard error and
 * TARVIK_DEBUG on first use, and the set of area/cause keys already reported. Errors and notes
 * build their line and hand it to the output under the lock; SetLogOutput swaps the output and
 * empties the set.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

namespace tarvik {

namespace {

constexpr const char* kDebugVariable = "TARVIK_DEBUG";

bool DebugRequested()
{
    const char* value = std::getenv(kDebugVariable);
    // Unset, empty or "0" leaves debugging off; any other value, such as "1" or "yes", turns it
    // on.
    return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

LogOutput StandardOutput()
{
    return {[](std::string_view line) {
                std::fwrite(line.data(), 1, line.size(), stderr);
                std::fflush(stderr);
            },
            DebugRequested()};
}

std::string_view AreaName(LogArea area)
{
    switch (area) {
    case LogArea::Device:
        return "device";
    case LogArea::Files:
        return "files";
    case LogArea::Ui:
        return "ui";
    }
    return "?";
}

struct LogState {
    std::mutex mutex;
    LogOutput output = StandardOutput();
    std::set<std::string, std::less<>> reportedCauses;
};

LogState& State()
{
    // Built on first use, so the environment is read the first time anything logs.
    static LogState log;
    return log;
}

std::string LineOf(LogArea area, std::string_view kind, std::string_view text, std::string_view detail)
{
    std::string line = "tarvik: ";
    line += AreaName(area);
    line += ": ";
    line += kind;
    line += text;
    if (!detail.empty()) {
        line += ": ";
        line += detail;
    }
    line += '\n';
    return line;
}

} // namespace

void LogError(LogArea area, std::string_view cause, std::string_view detail)
{
    LogState& log = State();
    const std::lock_guard lock(log.mutex);
    std::string key(AreaName(area));
    key += '/';
    key += cause;
    // The key joins area and cause but not detail: "files/rename: ..." fails on two paths and is
    // written once, while the same cause under "device" counts on its own.
    const bool first = log.reportedCauses.insert(std::move(key)).second;
    if ((first || log.output.debug) && log.output.write)
        log.output.write(LineOf(area, "error: ", cause, detail));
}

void LogNote(LogArea area, std::string_view message)
{
    LogState& log = State();
    const std::lock_guard lock(log.mutex);
    if (log.output.debug && log.output.write)
        log.output.write(LineOf(area, "", message, {}));
}

std::string ErrnoText(int error)
{
    return std::generic_category().message(error) + " (errno " + std::to_string(error) + ")";
}

LogOutput SetLogOutput(LogOutput output)
{
    LogState& log = State();
    const std::lock_guard lock(log.mutex);
    log.reportedCauses.clear();
    std::swap(log.output, output);
    return output;
}

} // namespace tarvik
