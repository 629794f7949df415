#pragma once

#include "AtomicFileWriter.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

// The one text-file class for every settings file: UTF-16 little-endian, mark FF FE, lines ended
// by a single LF. Text passes as UTF-16 code units unchanged, so any file content round-trips.
//
// Reading skips the first two bytes unchecked (whatever they are) and returns lines whole,
// whatever their length; a trailing odd byte is ignored. Writing goes through AtomicFileWriter:
// nothing on disk changes until Close() succeeds.
class CStdioFileEx {
public:
    enum class Mode {
        Read,  // an existing regular file
        Write, // creates the file or replaces it as a whole on Close
    };

    CStdioFileEx();
    ~CStdioFileEx();
    CStdioFileEx(const CStdioFileEx&) = delete;
    CStdioFileEx& operator=(const CStdioFileEx&) = delete;

    [[nodiscard]] bool Open(const std::filesystem::path& path, Mode mode);
    // Why the last Open for reading failed ("not a regular file", a system error text), and
    // whether it failed because nothing is at that path.
    [[nodiscard]] const std::string& OpenProblem() const { return openProblem_; }
    [[nodiscard]] bool OpenFoundNothing() const { return openFoundNothing_; }

    // Reads the next line without its LF. A line that is only an LF is returned as that one
    // character; a CR before the LF stays part of the line. False when the line is empty, which
    // only happens at the end of the file.
    [[nodiscard]] bool ReadString(std::u16string& line);

    // Writes the code units of `text` (which carries its own LFs); the first write of a file is
    // preceded by the mark FF FE. A failure makes Close return false.
    void WriteString(std::u16string_view text);

    // Ends reading, or puts the written file in place. False when writing failed at any point;
    // the file on disk is then exactly what it was before Open.
    [[nodiscard]] bool Close();

private:
    // Reads the next chunk of the file and decodes it into units_; false at the end of the file.
    [[nodiscard]] bool ReadChunk();

    std::FILE* input_ = nullptr;
    // The bytes of one chunk, and before them at most one byte kept from the chunk before: the
    // first half of a code unit (or of the mark).
    std::vector<unsigned char> chunk_;
    std::size_t keptBytes_ = 0;
    bool markSkipped_ = false;
    // The decoded code units not yet returned: units_[unitPos_, units_.size()).
    std::u16string units_;
    std::size_t unitPos_ = 0;
    std::string openProblem_;
    bool openFoundNothing_ = false;

    std::unique_ptr<AtomicFileWriter> output_;
    bool wroteAnything_ = false;
    // The bytes of the text being written; kept between writes for its capacity.
    std::string encoded_;
};

} // namespace tarvik
