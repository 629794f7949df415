/*
 * Checks the text form of a logged frame. Also checks that FrameLog appends to a file each frame a
 * VirtualMouse receives, timed from when the log was opened. The mouse's frame hook is the only
 * link, so every received frame goes through it, valid or not.
 */
#include "device/virtual/FrameLog.h"

#include "device/CommandBuilder.h"
#include "device/virtual/VirtualMouse.h"
#include "platform/headless/HeadlessWindowHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <sstream>

namespace tarvik {
namespace {

// Reads the file back one entry per line, with the line breaks removed.
std::vector<std::string> Lines(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(FrameLogLine, IsTheTimeAndEveryByteInUpperCaseHex)
{
    FeatureReport frame{};
    std::iota(frame.begin(), frame.end(), std::uint8_t(0xE0)); // E0 .. FF, then 00 ..
    EXPECT_EQ(FrameLogLine(1234, frame), "1234 E0 E1 E2 E3 E4 E5 E6 E7 E8 E9 EA EB EC ED EE EF F0 F1 F2 F3 F4 F5 "
                                         "F6 F7 F8 F9 FA FB FC FD FE FF 00");
    // An all-zero frame at time 0 gives one digit plus 33 bytes of three characters each (a space
    // and two hex digits): 1 + 99 = 100.
    EXPECT_EQ(FrameLogLine(0, FeatureReport{}).size(), 1 + 33 * 3u);
}

TEST(FrameLog, AppendsEveryFrameTheMouseReceivesTimedFromTheStart)
{
    test::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "frames.log";
    // This text must survive, because the log appends rather than replacing the file.
    std::ofstream(file) << "an earlier run\n";
    HeadlessWindowHost host;
    host.Advance(5000);
    // The host clock already reads 5000 here, and log times count from this moment, so the sends
    // below log as 120 and 180.
    std::optional<FrameLog> log = FrameLog::Open(file, host.Now());
    ASSERT_TRUE(log.has_value());
    VirtualMouse mouse(host);
    mouse.SetFrameHook([&](const ReceivedFrame& frame) { log->Write(frame); });
    mouse.Plug(DeviceIdentity::Cable);
    auto feature = mouse.Open(mouse.FeaturePath(DeviceIdentity::Cable)).device;
    CommandBuilder commands;
    const FeatureReport polling = commands.Build(Command::kPollingRate, std::vector<std::uint8_t>{2});
    FeatureReport garbage{};
    garbage.fill(0x5A);

    host.Advance(120);
    ASSERT_TRUE(feature->SendFeatureReport(polling));
    host.Advance(60);
    ASSERT_TRUE(feature->SendFeatureReport(garbage)); // the mouse ignores it, the log keeps it

    EXPECT_EQ(Lines(file), (std::vector<std::string>{"an earlier run", FrameLogLine(120, polling),
                                                     FrameLogLine(180, garbage)}));
}

TEST(FrameLog, CannotOpenAFolder)
{
    test::TempFolder folder;
    // Open returns an empty optional when the path is a folder.
    EXPECT_FALSE(FrameLog::Open(folder.Path(), 0).has_value());
}

} // namespace
} // namespace tarvik
