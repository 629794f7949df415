#pragma once

namespace tarvik {

// Owns one file descriptor and closes it when it goes; moves, never copies. An empty holder
// (-1) owns nothing and tests false.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    [[nodiscard]] int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes what it owns, then owns fd.
    void reset(int fd = -1);
    // Hands the descriptor over without closing it; the holder is empty afterwards.
    [[nodiscard]] int release();

private:
    int fd_ = -1;
};

} // namespace tarvik
