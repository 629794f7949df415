/*
 * Reads and writes UTF-16 little-endian text files. Reading opens a raw descriptor, checks that it
 * is a regular file and wraps it in a FILE stream. Its bytes are gathered in chunks into buffer_
 * and turned into code units two at a time, with the first two bytes skipped once, and ReadString
 * builds lines from those units. Writing encodes each WriteString call into bytes, puts the mark
 * before the first one and hands them to an AtomicFileWriter, which Close commits. One object
 * serves one Open at a time: a second Open fails until Close has run.
 */
#include "CStdioFileEx.h"

#include "platform/Log.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvik {
namespace {

constexpr std::size_t kReadChunkBytes = 16 * 1024;
constexpr char16_t kLineFeed = u'\n';
constexpr unsigned char kByteOrderMark[] = {0xFF, 0xFE};
constexpr std::string_view kNotARegularFile = "not a regular file";

} // namespace

CStdioFileEx::CStdioFileEx() = default;

CStdioFileEx::~CStdioFileEx()
{
    if (input_ != nullptr)
        std::fclose(input_);
}

bool CStdioFileEx::Open(const std::filesystem::path& path, Mode mode)
{
    if (input_ != nullptr || output_ != nullptr)
        return false;
    if (mode == Mode::Write) {
        auto writer = std::make_unique<AtomicFileWriter>(path);
        if (!writer->Open())
            return false;
        output_ = std::move(writer);
        wroteAnything_ = false;
        return true;
    }
    // Opened without blocking, so that a FIFO given as a settings file fails instead of hanging;
    // only regular files are settings files.
    openProblem_.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Recorded before anything else can change errno; a caller uses it to tell an absent file from
    // one that exists but cannot be opened.
    openFoundNothing_ = fd < 0 && errno == ENOENT;
    if (fd < 0) {
        openProblem_ = errnoText(errno);
        return false;
    }
    struct stat info {};
    std::FILE* file = nullptr;
    // Each step runs only when the one before it succeeded. On any failure the descriptor is
    // closed here, because no FILE owns it yet.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || (file = ::fdopen(fd, "rb")) == nullptr) {
        openProblem_ = S_ISREG(info.st_mode) ? errnoText(errno) : std::string(kNotARegularFile);
        ::close(fd);
        return false;
    }
    input_ = file;
    buffer_.clear();
    bufferPos_ = 0;
    markSkipped_ = false;
    return true;
}

bool CStdioFileEx::FillBuffer()
{
    // Keep an odd byte left over from the previous chunk; it is the first half of a code unit.
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(bufferPos_));
    bufferPos_ = 0;
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + kReadChunkBytes);
    const std::size_t got = std::fread(buffer_.data() + kept, 1, kReadChunkBytes, input_);
    buffer_.resize(kept + got);
    // Reports only whether new bytes came; a kept odd byte alone does not count, so NextUnit stops
    // at the end of the file.
    return got > 0;
}

bool CStdioFileEx::NextUnit(char16_t& unit)
{
    if (input_ == nullptr)
        return false;
    if (!markSkipped_) {
        // Waits for two bytes or the end of the file; a file shorter than that just leaves nothing
        // to read.
        while (buffer_.size() - bufferPos_ < sizeof(kByteOrderMark) && FillBuffer()) {
        }
        bufferPos_ = std::min(buffer_.size(), bufferPos_ + sizeof(kByteOrderMark));
        markSkipped_ = true;
    }
    while (buffer_.size() - bufferPos_ < 2) {
        if (!FillBuffer())
            return false;
    }
    // Low byte first: bytes 41 00 give 0x0041.
    unit = static_cast<char16_t>(buffer_[bufferPos_] | (buffer_[bufferPos_ + 1] << 8));
    bufferPos_ += 2;
    return true;
}

bool CStdioFileEx::ReadString(std::u16string& line)
{
    line.clear();
    char16_t unit = 0;
    while (NextUnit(unit)) {
        line += unit;
        if (unit == kLineFeed)
            break;
    }
    // The size check keeps a lone LF, so a blank line still returns true and only the end of the
    // file returns false.
    if (line.size() >= 2 && line.back() == kLineFeed)
        line.pop_back();
    return !line.empty();
}

void CStdioFileEx::WriteString(std::u16string_view text)
{
    if (output_ == nullptr)
        return;
    std::string bytes;
    bytes.reserve(text.size() * 2 + sizeof(kByteOrderMark));
    if (!wroteAnything_) {
        bytes.append(std::begin(kByteOrderMark), std::end(kByteOrderMark));
        wroteAnything_ = true;
    }
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    output_->Write(bytes);
}

bool CStdioFileEx::Close()
{
    if (input_ != nullptr) {
        std::fclose(input_);
        input_ = nullptr;
        buffer_.clear();
        return true;
    }
    if (output_ == nullptr)
        return false;
    const bool committed = output_->Commit();
    output_.reset();
    return committed;
}

} // namespace tarvik
