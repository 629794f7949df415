/*
 * Reads and writes UTF-16 little-endian text files line by line, one direction per open. Reading
 * opens a non-blocking descriptor, accepts it only as a regular file, then pulls 64 KiB chunks
 * through ReadChunk, which skips the first two bytes once and carries an odd byte into the next
 * chunk; ReadString walks the decoded units up to each LF. Writing encodes text into bytes for an
 * AtomicFileWriter, with the mark before the first write, and Close commits it. Open refuses while
 * either side is still open, so Close must come first.
 */
#include "CStdioFileEx.h"

#include "platform/Log.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvik {
namespace {

constexpr std::size_t kReadChunkBytes = 64 * 1024;
constexpr char16_t kLineFeed = u'\n';
// Written before the first text; reading skips two bytes in its place without comparing them.
constexpr unsigned char kByteOrderMark[] = {0xFF, 0xFE};
constexpr std::string_view kNotARegularFile = "not a regular file";

// The files' code units are little-endian; on a little-endian machine they copy as they are.
void DecodeUnits(const unsigned char* bytes, std::span<char16_t> units)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(units.data(), bytes, units.size_bytes());
    } else {
        for (char16_t& unit : units) {
            // Low byte first: the bytes 41 00 give the unit 0x0041.
            unit = static_cast<char16_t>(bytes[0] | bytes[1] << 8);
            bytes += 2;
        }
    }
}

void EncodeUnits(std::u16string_view units, char* bytes)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(bytes, units.data(), units.size() * sizeof(char16_t));
    } else {
        for (char16_t unit : units) {
            bytes[0] = static_cast<char>(unit & 0xFF);
            bytes[1] = static_cast<char>(unit >> 8);
            bytes += 2;
        }
    }
}

} // namespace

CStdioFileEx::CStdioFileEx() = default;

CStdioFileEx::~CStdioFileEx()
{
    // Only the FILE needs closing by hand; output_ is a unique_ptr released with the object.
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
    // Taken at once, before close or other calls can change errno, so a caller can tell a missing
    // file from one that failed.
    openFoundNothing_ = fd < 0 && errno == ENOENT;
    if (fd < 0) {
        openProblem_ = ErrnoText(errno);
        return false;
    }
    struct stat info {};
    std::FILE* file = nullptr;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || (file = ::fdopen(fd, "rb")) == nullptr) {
        // A regular file that fdopen rejected reports errno; any other kind of file reports
        // kNotARegularFile.
        openProblem_ = S_ISREG(info.st_mode) ? ErrnoText(errno) : std::string(kNotARegularFile);
        ::close(fd);
        return false;
    }
    input_ = file;
    // One spare byte in front holds the byte carried from the last chunk; keptBytes_ is never more
    // than 1.
    chunk_.resize(kReadChunkBytes + 1);
    keptBytes_ = 0;
    markSkipped_ = false;
    units_.clear();
    unitPos_ = 0;
    return true;
}

bool CStdioFileEx::ReadChunk()
{
    units_.clear();
    unitPos_ = 0;
    const std::size_t got = std::fread(chunk_.data() + keptBytes_, 1, kReadChunkBytes, input_);
    // At end of file a kept odd byte is dropped, which is how a trailing odd byte is ignored.
    if (got == 0)
        return false;
    const std::size_t end = keptBytes_ + got;
    std::size_t begin = 0;
    if (!markSkipped_) {
        // A first read of a single byte cannot hold the mark: it is kept and true returned with no
        // units, so ReadString asks again.
        if (end < sizeof(kByteOrderMark)) {
            keptBytes_ = end;
            return true;
        }
        begin = sizeof(kByteOrderMark);
        markSkipped_ = true;
    }
    // Example: one kept byte plus 6 read gives end 7; with the mark skipped, 5 bytes make 2 units,
    // decoded is 6, and chunk_[6] moves to chunk_[0].
    units_.resize((end - begin) / 2);
    DecodeUnits(chunk_.data() + begin, units_);
    const std::size_t decoded = begin + units_.size() * 2;
    keptBytes_ = end - decoded;
    if (keptBytes_ != 0)
        chunk_[0] = chunk_[decoded];
    return true;
}

bool CStdioFileEx::ReadString(std::u16string& line)
{
    line.clear();
    // Loops across chunks, so a line longer than one chunk is joined into one.
    while (input_ != nullptr && (unitPos_ < units_.size() || ReadChunk())) {
        const std::u16string_view rest = std::u16string_view(units_).substr(unitPos_);
        const std::size_t lineFeed = rest.find(kLineFeed);
        const bool ends = lineFeed != std::u16string_view::npos;
        const std::size_t taken = ends ? lineFeed + 1 : rest.size();
        line.append(rest.substr(0, taken));
        unitPos_ += taken;
        if (ends)
            break;
    }
    // A line that is only an LF keeps it, so an empty line is not mistaken for the end of the
    // file.
    if (line.size() >= 2 && line.back() == kLineFeed)
        line.pop_back();
    return !line.empty();
}

void CStdioFileEx::WriteString(std::u16string_view text)
{
    if (output_ == nullptr)
        return;
    encoded_.clear();
    if (!wroteAnything_) {
        encoded_.append(std::begin(kByteOrderMark), std::end(kByteOrderMark));
        wroteAnything_ = true;
    }
    const std::size_t start = encoded_.size();
    encoded_.resize(start + text.size() * 2);
    EncodeUnits(text, encoded_.data() + start);
    // No result is checked here; Close learns the outcome through Commit.
    output_->Write(encoded_);
}

bool CStdioFileEx::Close()
{
    if (input_ != nullptr) {
        std::fclose(input_);
        input_ = nullptr;
        // Assigning empty containers frees their buffers, not just their contents.
        chunk_ = {};
        units_ = {};
        return true;
    }
    // Neither side open: nothing to close.
    if (output_ == nullptr)
        return false;
    const bool committed = output_->Commit();
    // Released after Commit so that a later Open may write again.
    output_.reset();
    return committed;
}

} // namespace tarvik
