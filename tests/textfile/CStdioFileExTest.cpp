/*
 * Tests how CStdioFileEx reads and writes UTF-16LE text files. Reads go through ReadAllLines, and
 * parameterized cases pin down how lines, the first two bytes, odd byte counts and unusual units
 * come back. The write tests check that nothing reaches the target before Close. They also check
 * that a failed write or an unclosed file leaves the old file and no temporary file. Finally, they
 * show that permissions are kept and that a link at the target is replaced rather than followed.
 */
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "textfile/CStdioFileEx.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <iterator>
#include <sys/stat.h>
#include <vector>

namespace tarvik {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::Utf16File;
using test::WriteBytes;

std::vector<std::u16string> ReadAllLines(const std::filesystem::path& path)
{
    CStdioFileEx file;
    EXPECT_TRUE(file.Open(path, CStdioFileEx::Mode::Read));
    std::vector<std::u16string> lines;
    std::u16string line;
    // Lines come back without their line feed, but a blank line comes back as a lone line feed, as
    // BlankLineIsOneLineFeed expects.
    while (file.ReadString(line))
        lines.push_back(line);
    // After the last line, the false return leaves the output string empty.
    EXPECT_TRUE(line.empty());
    EXPECT_TRUE(file.Close());
    return lines;
}

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::u16string> expected;
};

class ReadStringCases : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadStringCases, ReturnsTheLinesOfTheFile)
{
    TempFolder folder;
    const auto path = folder.Path() / "file.txt";
    WriteBytes(path, GetParam().bytes);
    EXPECT_EQ(ReadAllLines(path), GetParam().expected);
}

// Utf16File adds FF FE, so most cases are full files as written to disk. The plain-string cases
// show that the first two bytes are skipped whatever they are, and that bytes are always taken as
// UTF-16LE units.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadStringCases,
    testing::Values(
        ReadCase{"TwoLines", Utf16File(u"[Setting]\nA=1\n"), {u"[Setting]", u"A=1"}},
        ReadCase{"LastLineWithoutLineFeed", Utf16File(u"[Setting]\nA=1"), {u"[Setting]", u"A=1"}},
        ReadCase{"BlankLineIsOneLineFeed", Utf16File(u"a\n\nb\n"), {u"a", u"\n", u"b"}},
        ReadCase{"CarriageReturnStays", Utf16File(u"[Setting]\r\nA=1\r\n"), {u"[Setting]\r", u"A=1\r"}},
        ReadCase{"AnyFirstTwoBytesAreSkipped", "AB" + Utf16File(u"x\n").substr(2), {u"x"}},
        ReadCase{"Utf8FileReadsAsGarbage", "[Setting]\n", {u"\u7465\u6974\u676e\u0a5d"}},
        ReadCase{"EmptyFile", "", {}},
        ReadCase{"OnlyOneByte", "\xFF", {}},
        ReadCase{"OnlyTheMark", "\xFF\xFE", {}},
        ReadCase{"OddTrailingByteIgnored", Utf16File(u"ab") + "c", {u"ab"}},
        ReadCase{"NulIsPartOfTheLine", Utf16File(std::u16string(u"a\0b\n", 4)), {std::u16string(u"a\0b", 3)}},
        ReadCase{"LoneSurrogateKept", Utf16File(u"\xD800x\n"), {u"\xD800x"}},
        ReadCase{"NonBmpPairKept", Utf16File(u"\U0001F600\n"), {u"\U0001F600"}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(CStdioFileEx, ReadsVeryLongLinesWhole)
{
    TempFolder folder;
    const auto path = folder.Path() / "long.txt";
    // 100000 units in a single line, which must come back joined whole.
    const std::u16string longLine(100000, u'7');
    WriteBytes(path, Utf16File(u"[Setting]\n" + longLine + u"\nend"));
    EXPECT_EQ(ReadAllLines(path), (std::vector<std::u16string>{u"[Setting]", longLine, u"end"}));
}

TEST(CStdioFileEx, ReadsLinesThatEndExactlyOnChunkBoundaries)
{
    TempFolder folder;
    const auto path = folder.Path() / "chunks.txt";
    std::vector<std::u16string> lines;
    std::u16string text;
    // Lengths one below, at and one above 128, 8192 and 32768 units, so line feeds land around
    // each of those sizes; the final 1 ends the file after the largest.
    for (std::size_t length : {127u, 128u, 129u, 8191u, 8192u, 8193u, 32767u, 32768u, 32769u, 1u}) {
        lines.emplace_back(length, u'x');
        text += lines.back() + u"\n";
    }
    WriteBytes(path, Utf16File(text));
    EXPECT_EQ(ReadAllLines(path), lines);
}

TEST(CStdioFileEx, OnlyExistingRegularFilesOpenForReading)
{
    TempFolder folder;
    const auto fifo = folder.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    CStdioFileEx file;
    EXPECT_FALSE(file.Open(folder.Path() / "missing.txt", CStdioFileEx::Mode::Read));
    // A folder exists but is not a regular file, so it must fail too.
    EXPECT_FALSE(file.Open(folder.Path(), CStdioFileEx::Mode::Read));
    // Opening a fifo for reading can block waiting for a writer; Open must reject it without
    // waiting.
    EXPECT_FALSE(file.Open(fifo, CStdioFileEx::Mode::Read)) << "and it must not block";
}

TEST(CStdioFileEx, WritesTheMarkOnceAndLittleEndianUnitsWithoutCarriageReturns)
{
    TempFolder folder;
    const auto path = folder.Path() / "out.txt";
    CStdioFileEx file;
    ASSERT_TRUE(file.Open(path, CStdioFileEx::Mode::Write));
    file.WriteString(u"[Setting]\n");
    file.WriteString(u"K=\u4E2D\n");
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(ReadBytes(path), Utf16File(u"[Setting]\nK=\u4E2D\n"));
    // 0D 00 is a UTF-16LE carriage return; none may appear in the output.
    EXPECT_EQ(ReadBytes(path).find(std::string("\x0D\x00", 2)), std::string::npos);
}

TEST(CStdioFileEx, NothingChangesOnDiskBeforeClose)
{
    TempFolder folder;
    const auto path = folder.Path() / "out.txt";
    WriteBytes(path, "old");
    {
        CStdioFileEx file;
        ASSERT_TRUE(file.Open(path, CStdioFileEx::Mode::Write));
        file.WriteString(u"new\n");
        // While the file is open, the target still holds its old bytes.
        EXPECT_EQ(ReadBytes(path), "old");
        // Destroyed without Close: the write is abandoned.
    }
    EXPECT_EQ(ReadBytes(path), "old");
    // A single entry: nothing is left from the abandoned write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(CStdioFileEx, WritingIntoAMissingFolderFails)
{
    TempFolder folder;
    CStdioFileEx file;
    EXPECT_FALSE(file.Open(folder.Path() / "no-such-folder" / "out.txt", CStdioFileEx::Mode::Write));
}

// Limits the size of any file this process writes, so a write fails part way as on a full disk.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored so that going over the limit makes the write fail instead of killing the
    // process. The old handler and limit are saved for the destructor.
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        // Only the soft limit changes, so the destructor can raise it back.
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(CStdioFileEx, AWriteThatFailsHalfWayLeavesTheOldFileIntact)
{
    TempFolder folder;
    const auto path = folder.Path() / "config.ini";
    const std::string old = Utf16File(u"[Setting]\nNeedPassword=1\n");
    WriteBytes(path, old);

    bool closed = true;
    {
        // 1000 bytes is far below the roughly 400000 bytes of the 200000 units written, so the
        // write fails part way.
        FileSizeLimit limit(1000);
        CStdioFileEx file;
        ASSERT_TRUE(file.Open(path, CStdioFileEx::Mode::Write));
        file.WriteString(std::u16string(200000, u'x'));
        // Close reports the failed write. Leaving the scope restores the limit before the checks
        // read the file.
        closed = file.Close();
    }
    EXPECT_FALSE(closed);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
        << "the temporary file was not removed";
}

TEST(CStdioFileEx, ReplacingAFileKeepsItsPermissions)
{
    TempFolder folder;
    const auto path = folder.Path() / "private.ini";
    WriteBytes(path, "old");
    // 0600 on the old file; the replacement must end up with the same mode.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    CStdioFileEx file;
    ASSERT_TRUE(file.Open(path, CStdioFileEx::Mode::Write));
    file.WriteString(u"new\n");
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The program's files stay in its folders: a link in a file's place is replaced by the file, and
// whatever it pointed to keeps its bytes.
TEST(CStdioFileEx, WritingToASymbolicLinkReplacesTheLinkNotTheFileItPointsTo)
{
    TempFolder folder;
    TempFolder elsewhere;
    const auto real = elsewhere.Path() / "real.ini";
    const auto link = folder.Path() / "link.ini";
    WriteBytes(real, "old");
    std::filesystem::create_symlink(real, link);
    CStdioFileEx file;
    ASSERT_TRUE(file.Open(link, CStdioFileEx::Mode::Write));
    file.WriteString(u"new\n");
    ASSERT_TRUE(file.Close());
    // The link itself is gone, and a regular file in its place holds the new text.
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(link), Utf16File(u"new\n"));
    EXPECT_EQ(ReadBytes(real), "old");
    // Only real.ini remains in the other folder, so nothing was written beside the link's target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.Path()), {}), 1)
        << "no file left beside the target";
}

} // namespace
} // namespace tarvik
