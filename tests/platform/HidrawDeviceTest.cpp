/*
 * Tests the Linux hidraw device by having it read from the read end of a pipe while the fixture
 * writes reports into the other end. A background read runs on a std::async thread, so a test can
 * cancel it or close the write end while it blocks, then check the -1 it returns. It also checks
 * that feature reports and attributes fail on a node that is not HID, and that the transport
 * reports a missing node as NotFound.
 */
#include "platform/linux/HidrawDevice.h"
#include "platform/linux/HidrawTransport.h"

#include <gtest/gtest.h>

#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <future>
#include <stdexcept>

namespace tarvik {
namespace {

// A hidraw device whose node is the read end of a pipe the test writes to.
class HidrawDeviceOnAPipe : public testing::Test {
protected:
    HidrawDeviceOnAPipe()
    {
        int ends[2];
        if (::pipe(ends) != 0)
            throw std::runtime_error("pipe");
        // Only the write end stays with the fixture; the read end and a fresh nonblocking,
        // close-on-exec eventfd are handed to the device.
        writeEnd_ = ends[1];
        device_ = std::make_unique<HidrawDevice>(ends[0], ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    }
    ~HidrawDeviceOnAPipe() override
    {
        if (writeEnd_ >= 0)
            ::close(writeEnd_);
    }

    void Write(std::initializer_list<std::uint8_t> bytes)
    {
        const std::vector<std::uint8_t> data(bytes);
        // ASSERT_EQ inside a void helper returns only from Write, so a short write fails the test
        // but the calling test body carries on.
        ASSERT_EQ(::write(writeEnd_, data.data(), data.size()), static_cast<ssize_t>(data.size()));
    }
    void CloseNode()
    {
        ::close(writeEnd_);
        // Marks the end as closed so the destructor does not close the descriptor a second time.
        writeEnd_ = -1;
    }
    [[nodiscard]] std::future<int> ReadInBackground()
    {
        // A future from std::async with launch::async waits for its thread when destroyed, so a
        // test leaving scope waits for the read to finish.
        return std::async(std::launch::async, [this] { return device_->ReadInputReport(buffer_); });
    }

    int writeEnd_ = -1;
    std::unique_ptr<HidrawDevice> device_;
    std::array<std::uint8_t, 33> buffer_{};
};

TEST_F(HidrawDeviceOnAPipe, AReadReturnsTheReportThatArrived)
{
    Write({5, 6, 0, 1, 3});

    // The result is the number of bytes the pipe held, five here, not the 33 the buffer could
    // take.
    EXPECT_EQ(device_->ReadInputReport(buffer_), 5);
    EXPECT_EQ(buffer_[4], 3);
}

TEST_F(HidrawDeviceOnAPipe, CancellingReleasesABlockedReadAndEveryLaterOne)
{
    std::future<int> read = ReadInBackground();

    // The cancel comes before any data, so it must release the blocked read; the write afterwards
    // shows a cancel lasts, since even a waiting report is no longer read.
    device_->CancelRead();

    EXPECT_EQ(read.get(), -1);
    Write({5, 6, 0, 1, 3});
    EXPECT_EQ(device_->ReadInputReport(buffer_), -1);
}

TEST_F(HidrawDeviceOnAPipe, ANodeThatGoesAwayFailsTheRead)
{
    std::future<int> read = ReadInBackground();

    // Closing the only write end gives the pipe end-of-file, which the device reports as -1.
    CloseNode();

    EXPECT_EQ(read.get(), -1);
}

TEST_F(HidrawDeviceOnAPipe, FeatureReportsAndAttributesFailOnANodeThatIsNotHid)
{
    std::array<std::uint8_t, 33> report{0x0C};

    // Neither feature-report request can succeed on a pipe, and Attributes gives a vendor id of
    // zero.
    EXPECT_FALSE(device_->SendFeatureReport(report));
    EXPECT_FALSE(device_->GetFeatureReport(report));
    EXPECT_EQ(device_->Attributes().vendorId, 0);
}

TEST(HidrawTransport, OpeningAMissingNodeSaysItIsNotThere)
{
    HidrawTransport transport;
    const HidOpenResult opened = transport.Open("/dev/hidraw-that-does-not-exist");
    EXPECT_EQ(opened.device, nullptr);
    EXPECT_EQ(opened.error, HidOpenError::NotFound);
}

} // namespace
} // namespace tarvik
