#pragma once

#include <string>
#include <utility>

namespace tarvik {

// How reading a settings file went: read whole, not there at all (a first start), or stopped, with
// why in words that name lines and system errors but never quote the file.
class [[nodiscard]] ReadResult {
public:
    static ReadResult Whole() { return ReadResult(); }
    static ReadResult Missing() { return ReadResult("there is no such file", true); }
    static ReadResult Stopped(std::string problem) { return ReadResult(std::move(problem), false); }

    explicit operator bool() const { return !stopped_; }
    [[nodiscard]] bool IsMissing() const { return missing_; }
    [[nodiscard]] const std::string& Problem() const { return problem_; }

private:
    ReadResult() = default;
    ReadResult(std::string problem, bool missing) : problem_(std::move(problem)), stopped_(true), missing_(missing) {}

    std::string problem_;
    bool stopped_ = false;
    bool missing_ = false;
};

} // namespace tarvik
