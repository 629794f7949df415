/*
 * Replaces a file in one step by writing a hidden temporary in the same folder and then renaming
 * or hard-linking it onto the target. The calls run Open, then any number of Write, then Commit.
 * Discard, which the destructor also runs, closes and deletes an unfinished temporary. Writes are
 * buffered and sent to disk in 64 KiB batches. A failed flush makes later writes drop their bytes
 * and Commit fail.
 */
#include "AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvik {
namespace {

constexpr std::size_t kFlushThreshold = 64 * 1024;
constexpr int kTemporaryNameAttempts = 100;

// Atomic so writers on different threads of the process never build the same name.
std::atomic<unsigned> temporaryCounter{0};

// Writing through a symbolic link must replace the file it points to, not the link.
std::filesystem::path ResolveLinks(const std::filesystem::path& target)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(target, error))
        return target;
    // weakly_canonical follows every link in the path; on error the link path itself is kept.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
    return error ? target : resolved;
}

bool WriteAll(int fd, std::string_view bytes)
{
    // write may store fewer bytes than asked, so the rest is sent again; EINTR only retries.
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

} // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target)
    : target_(ResolveLinks(target))
{
}

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

bool AtomicFileWriter::Open()
{
    Discard();
    failed_ = false;
    // A bare file name has an empty parent, so the temporary goes in the current folder.
    const std::filesystem::path folder = target_.parent_path().empty() ? "." : target_.parent_path();
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        // For "settings.ini", pid 4321 and counter 7 this gives ".settings.ini.tmp-4321-7"; being
        // in the target's folder keeps the rename on one filesystem.
        const std::string name = "." + target_.filename().string() + ".tmp-" + std::to_string(::getpid())
            + "-" + std::to_string(temporaryCounter++);
        std::filesystem::path candidate = folder / name;
        // O_EXCL fails on an existing name, which moves on to the next counter; any other error
        // ends the attempts.
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temporary_ = std::move(candidate);
            // A replaced file keeps the permissions its owner gave it.
            struct stat existing {};
            if (::stat(target_.c_str(), &existing) == 0)
                (void)::fchmod(fd_, existing.st_mode & 07777);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

void AtomicFileWriter::Write(std::string_view bytes)
{
    if (fd_ < 0 || failed_)
        return;
    buffer_.append(bytes);
    if (buffer_.size() >= kFlushThreshold && !Flush())
        failed_ = true;
}

bool AtomicFileWriter::Flush()
{
    const bool written = WriteAll(fd_, buffer_);
    buffer_.clear();
    return written;
}

bool AtomicFileWriter::Commit(Replace replace)
{
    if (fd_ < 0)
        return false;
    // fsync comes before the rename so the new name never points at data still only in memory.
    bool ok = !failed_ && Flush() && ::fsync(fd_) == 0;
    // The descriptor is closed even after a failure, and a failed close also fails the commit.
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    if (ok) {
        // rename replaces an existing target; link fails when the target exists, which leaves the
        // old file in place.
        if (replace == Replace::Always)
            ok = ::rename(temporary_.c_str(), target_.c_str()) == 0;
        else
            ok = ::link(temporary_.c_str(), target_.c_str()) == 0;
    }
    // After a rename the temporary name is gone, so Discard must not unlink it; after link it
    // still exists and Discard removes it.
    if (ok && replace == Replace::Always)
        temporary_.clear();
    Discard();
    // The folder is not synced: after a crash the rename may be lost, which leaves the complete
    // old file, never a partial one.
    return ok;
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

} // namespace tarvik
