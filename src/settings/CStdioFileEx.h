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
    [[nodiscard]] bool NextUnit(char16_t& unit);
    [[nodiscard]] bool FillBuffer();

    std::FILE* input_ = nullptr;
    std::vector<unsigned char> buffer_;
    std::size_t bufferPos_ = 0;
    bool markSkipped_ = false;
    std::string openProblem_;
    bool openFoundNothing_ = false;

    std::unique_ptr<AtomicFileWriter> output_;
    bool wroteAnything_ = false;
};

} // namespace tarvik
