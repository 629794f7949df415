#pragma once

namespace tarvik {

// Owns one file descriptor and closes it when it goes; moves, never copies. An empty holder
// (-1) owns nothing and tests false.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { Reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    [[nodiscard]] int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes what it owns, then owns fd.
    void Reset(int fd = -1);
    // Hands the descriptor over without closing it; the holder is empty afterwards.
    [[nodiscard]] int Release();

private:
    int fd_ = -1;
};

} // namespace tarvik
