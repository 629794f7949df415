/*
 * Tests the log. SetLogOutput installs a line sink with a debug flag and returns the output it
 * replaces. Without debug, only errors are written, each cause once, where a cause is the area and
 * message whatever the detail. With debug, every error and note is written. Error lines read
 * "tarvik: area: error: message: detail" and notes leave out "error". Installing a new output
 * forgets the causes already written.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvik {
namespace {

// Collects what the log writes while a test runs.
class CapturedLog {
public:
    // The debug flag chooses between the quiet output and the full one.
    explicit CapturedLog(bool debug)
        : previous_(SetLogOutput({[this](std::string_view line) { lines.emplace_back(line); }, debug}))
    {
    }
    ~CapturedLog() { SetLogOutput(std::move(previous_)); }

    std::vector<std::string> lines;

private:
    LogOutput previous_;
};

TEST(Log, QuietByDefaultAnErrorIsWrittenOncePerCause)
{
    CapturedLog log(false);
    LogError(LogArea::Files, "rename: No space left on device (errno 28)", "/data/config/config.ini");
    // Same area and message as the line before, with only the detail differing, so it is not
    // written again.
    LogError(LogArea::Files, "rename: No space left on device (errno 28)", "/data/config/default0.psf");
    // The same message in another area is a new cause and is written.
    LogError(LogArea::Device, "rename: No space left on device (errno 28)", "the same words in another area");
    LogError(LogArea::Files, "rename: Permission denied (errno 13)", "/data/config/config.ini");
    // Notes are dropped when debugging is off.
    LogNote(LogArea::Ui, "a note");
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "tarvik: files: error: rename: No space left on device (errno 28): /data/config/config.ini\n",
                             "tarvik: device: error: rename: No space left on device (errno 28): the same words in another area\n",
                             "tarvik: files: error: rename: Permission denied (errno 13): /data/config/config.ini\n",
                         }));
}

TEST(Log, DebuggingWritesEveryErrorAndEveryNote)
{
    CapturedLog log(true);
    LogError(LogArea::Device, "HID open: Permission denied (errno 13)", "/dev/hidraw3");
    LogError(LogArea::Device, "HID open: Permission denied (errno 13)", "/dev/hidraw4");
    LogNote(LogArea::Ui, "single instance: listening");
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "tarvik: device: error: HID open: Permission denied (errno 13): /dev/hidraw3\n",
                             "tarvik: device: error: HID open: Permission denied (errno 13): /dev/hidraw4\n",
                             "tarvik: ui: single instance: listening\n",
                         }));
}

TEST(Log, ANewOutputStartsAfreshSoACauseSeenBeforeIsWrittenAgain)
{
    {
        CapturedLog first(false);
        LogError(LogArea::Files, "sync: Input/output error (errno 5)");
        EXPECT_EQ(first.lines.size(), 1u);
    }
    CapturedLog second(false);
    // The second output starts with no causes seen, so the same error is written once more.
    LogError(LogArea::Files, "sync: Input/output error (errno 5)");
    EXPECT_EQ(second.lines.size(), 1u);
}

TEST(Log, ErrnoTextNamesTheErrorAndItsNumber)
{
    // Gives the system's text for errno 13, followed by the number in parentheses.
    EXPECT_EQ(ErrnoText(13), "Permission denied (errno 13)");
}

} // namespace
} // namespace tarvik
