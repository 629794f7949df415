// Build tool: turns a readable UTF-8 language source into the UTF-16LE file the program ships
// (mark FF FE, LF line ends), written through the same text-file class the program reads it with.

#include "textfile/CStdioFileEx.h"
#include "textfile/TextCodec.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

bool IsEscapedByte(char16_t unit)
{
    // Utf8ToUtf16 keeps bytes that are not UTF-8 as U+DC80..U+DCFF.
    return unit >= 0xDC80 && unit <= 0xDCFF;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source.utf8> <target>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::u16string text = tarvik::Utf8ToUtf16(bytes);
    for (char16_t unit : text) {
        if (unit == u'\r' || IsEscapedByte(unit)) {
            std::fprintf(stderr, "%s: carriage return or invalid UTF-8\n", argv[1]);
            return 1;
        }
    }
    if (text.empty() || text.back() != u'\n') {
        std::fprintf(stderr, "%s: the last line must end with a line feed\n", argv[1]);
        return 1;
    }
    tarvik::CStdioFileEx out;
    if (!out.Open(argv[2], tarvik::CStdioFileEx::Mode::Write)) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    out.WriteString(text);
    if (!out.Close()) {
        std::fprintf(stderr, "%s: write failed\n", argv[2]);
        return 1;
    }
    return 0;
}
