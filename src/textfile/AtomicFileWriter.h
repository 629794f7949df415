#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// Why a file could not be put in place: the step that failed, the file and the system's reason.
struct FileFailure {
    std::string operation;
    std::filesystem::path path;
    int error = 0;
};

// Replaces a file as a whole or not at all: the bytes go to a temporary file in the target's
// folder, which is flushed to disk and renamed over the target on Commit. A crash, a kill or a
// full disk before the rename leaves the old file untouched; a writer destroyed without a
// successful Commit removes its temporary file. Every file it puts in place is readable and
// writable by its owner only (0600), whatever the file it replaces allowed. A symbolic link at the
// target is replaced, never written through: the temporary file is always beside the target, and
// the program's files stay in its folders. A damaged file that KeepBadCopy could not keep is not
// replaced (Open fails). Failures are logged.
class AtomicFileWriter {
public:
    enum class Replace {
        Always,      // the new file replaces whatever is there
        IfAbsent,    // the new file is put in place only if there is no file of that name yet
    };

    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file; false when the folder does not allow it.
    [[nodiscard]] bool Open();
    // Appends bytes. A failure is remembered and makes Commit fail.
    void Write(std::string_view bytes);
    // Writes out what is buffered, syncs it and moves the file into place. False when anything
    // failed (the target is then unchanged) or, with IfAbsent, when the target already exists.
    [[nodiscard]] bool Commit(Replace replace = Replace::Always);

    // Removes the temporary files that writers left in `folder` when the process died before
    // Commit or destruction (a kill, a power loss). Only regular files named the way this class
    // names its temporary files are touched. Returns how many were removed.
    static int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

    // The first failure of a writer on this thread since ForgetFailures, for telling the user
    // what could not be saved and why: the later ones of a save mostly follow from it.
    [[nodiscard]] static const std::optional<FileFailure>& FirstFailure();
    static void ForgetFailures();

private:
    [[nodiscard]] bool Flush();
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::string buffer_;
    int fd_ = -1;
    bool failed_ = false;
};

} // namespace tarvik
