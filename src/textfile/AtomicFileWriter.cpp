/*
 * Replaces a file by writing a uniquely named temporary file beside the target, buffering bytes in
 * 64 KiB batches, then on Commit flushing, syncing and closing it and renaming it over the target,
 * or hard-linking it for IfAbsent. Open first asks MayReplace, so a file held as damaged is copied
 * aside before it can be overwritten. Discard closes the descriptor, removes any temporary file
 * still named and drops the buffer; the destructor and every Open call it. Each thread remembers
 * its first failure until ForgetFailures.
 */
#include "AtomicFileWriter.h"

#include "BadCopy.h"
#include "platform/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvik {
namespace {

constexpr std::size_t kFlushThreshold = 64 * 1024;
constexpr int kTemporaryNameAttempts = 100;
constexpr mode_t kPrivateFileMode = 0600;
// A temporary file is named "." + <target name> + ".tmp-" + <process id> + "-" + <counter>.
constexpr char kHiddenPrefix = '.';
constexpr std::string_view kTemporaryMarker = ".tmp-";
constexpr char kCounterSeparator = '-';

// Shared by all writers; atomic, so writers on different threads never draw the same number.
std::atomic<unsigned> temporaryCounter{0};

// For target config/config.ini in process 4321 with the counter at 0 this gives
// ".config.ini.tmp-4321-0".
std::string TemporaryName(const std::filesystem::path& target)
{
    return kHiddenPrefix + target.filename().string() + std::string(kTemporaryMarker) + std::to_string(::getpid())
        + kCounterSeparator + std::to_string(temporaryCounter++);
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Accepts ".config.ini.tmp-4321-0" but not "config.ini.tmp-1-2" (no leading dot) or ".tmp-1-2"
// (marker at 0); rfind lets a target name that itself contains ".tmp-" still match.
bool IsTemporaryName(std::string_view name)
{
    const std::size_t marker = name.rfind(kTemporaryMarker);
    // At least one character of the target's name between the dot and the marker.
    if (name.size() < 2 || name.front() != kHiddenPrefix || marker == std::string_view::npos || marker < 2)
        return false;
    const std::string_view numbers = name.substr(marker + kTemporaryMarker.size());
    const std::size_t separator = numbers.find(kCounterSeparator);
    // "4321-0" splits into two digit runs; "1-2-3" fails because "2-3" is not all digits.
    return separator != std::string_view::npos && AllDigits(numbers.substr(0, separator))
        && AllDigits(numbers.substr(separator + 1));
}

// Loops over short writes and retries a write interrupted by a signal.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// thread_local: each thread keeps its own first failure.
thread_local std::optional<FileFailure> firstFailure;

void LogFailure(std::string_view operation, const std::filesystem::path& path, int error)
{
    // Only the first failure is kept; every failure is still logged.
    if (!firstFailure)
        firstFailure = FileFailure{std::string(operation), path, error};
    LogError(LogArea::Files, std::string(operation) + ": " + ErrnoText(error), path.string());
}

} // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target)
    : target_(std::move(target))
{
}

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

bool AtomicFileWriter::Open()
{
    // Open may be called again; the earlier temporary file is removed and the failure flag reset.
    Discard();
    failed_ = false;
    if (!MayReplace(target_)) {
        LogFailure("keep a copy of a damaged file before replacing it", target_, errno);
        return false;
    }
    // A bare file name uses the current folder, so the temporary file stays beside the target.
    const std::filesystem::path folder = target_.parent_path().empty() ? "." : target_.parent_path();
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        std::filesystem::path candidate = folder / TemporaryName(target_);
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFileMode);
        if (fd_ >= 0) {
            temporary_ = std::move(candidate);
            return true;
        }
        // A name already taken tries the next counter value, up to 100 times; any other error
        // stops at once.
        if (errno != EEXIST)
            break;
    }
    LogFailure("create a temporary file", target_, errno);
    return false;
}

void AtomicFileWriter::Write(std::string_view bytes)
{
    if (fd_ < 0 || failed_)
        return;
    buffer_.append(bytes);
    // Once a flush fails, later writes are ignored and Commit returns false.
    if (buffer_.size() >= kFlushThreshold && !Flush())
        failed_ = true;
}

bool AtomicFileWriter::Flush()
{
    const bool written = WriteAll(fd_, buffer_);
    buffer_.clear();
    if (!written)
        LogFailure("write", temporary_, errno);
    return written;
}

bool AtomicFileWriter::Commit(Replace replace)
{
    if (fd_ < 0)
        return false;
    // A failure remembered by Write skips the final flush.
    bool ok = !failed_ && Flush();
    if (ok && ::fsync(fd_) != 0) {
        LogFailure("sync", temporary_, errno);
        ok = false;
    }
    // Closed even after an earlier failure to release the descriptor; a close error is logged only
    // when nothing failed before.
    if (::close(fd_) != 0 && ok) {
        LogFailure("close", temporary_, errno);
        ok = false;
    }
    fd_ = -1;
    if (ok) {
        if (replace == Replace::Always) {
            ok = ::rename(temporary_.c_str(), target_.c_str()) == 0;
            if (!ok)
                LogFailure("rename", target_, errno);
        } else {
            // An existing file is the expected refusal here, not a failure worth a line.
            ok = ::link(temporary_.c_str(), target_.c_str()) == 0;
            if (!ok && errno != EEXIST)
                LogFailure("link", target_, errno);
        }
    }
    // After a rename the temporary name is gone, so Discard must not unlink it; after a link it
    // still names the new file, and Discard removes that extra name.
    if (ok && replace == Replace::Always)
        temporary_.clear();
    Discard();
    // The folder is not synced: after a crash the rename may be lost, which leaves the complete
    // old file, never a partial one.
    return ok;
}

int AtomicFileWriter::RemoveStaleTemporaryFiles(const std::filesystem::path& folder)
{
    int removed = 0;
    std::error_code error;
    // With the error_code form an unreadable folder ends the loop with nothing removed instead of
    // throwing.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        struct stat info {};
        const std::filesystem::path& path = entry->path();
        // lstat does not follow a link, so only regular files with a temporary-style name are
        // unlinked.
        if (!IsTemporaryName(path.filename().string()) || ::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (::unlink(path.c_str()) == 0)
            ++removed;
        else
            LogFailure("remove a stale temporary file", path, errno);
    }
    if (removed > 0)
        LogNote(LogArea::Files, "removed " + std::to_string(removed) + " stale temporary files in " + folder.string());
    return removed;
}

void AtomicFileWriter::Discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    buffer_.clear();
}

const std::optional<FileFailure>& AtomicFileWriter::FirstFailure() { return firstFailure; }

void AtomicFileWriter::ForgetFailures() { firstFailure.reset(); }

} // namespace tarvik
