#include "platform/qt/QtStandardInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unistd.h>

namespace tarvik {
namespace {

// Standard input replaced by a pipe the test writes to, for the life of the object.
class PipedStandardInput {
public:
    PipedStandardInput()
    {
        int ends[2] = {-1, -1};
        EXPECT_EQ(::pipe(ends), 0);
        saved_ = ::dup(STDIN_FILENO);
        ::dup2(ends[0], STDIN_FILENO);
        ::close(ends[0]);
        writer_ = ends[1];
    }
    ~PipedStandardInput()
    {
        CloseWriter();
        ::dup2(saved_, STDIN_FILENO);
        ::close(saved_);
    }
    PipedStandardInput(const PipedStandardInput&) = delete;
    PipedStandardInput& operator=(const PipedStandardInput&) = delete;

    void Write(const std::string& text) { EXPECT_EQ(::write(writer_, text.data(), text.size()), ssize_t(text.size())); }
    void CloseWriter()
    {
        if (writer_ >= 0)
            ::close(writer_);
        writer_ = -1;
    }

private:
    int saved_ = -1;
    int writer_ = -1;
};

// Runs the event loop until the condition holds; gives up after a generous bound so a fault
// fails the test instead of hanging it.
bool ProcessEventsUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer bound(10000);
    while (!condition() && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return condition();
}

TEST(QtStandardInput, HandsOverWhatArrivesAsItComesAndStopsAtTheEnd)
{
    PipedStandardInput input;
    std::string received;
    QtStandardInput reader([&](std::string_view piece) { received += piece; });

    input.Write("dpi-button\nbatt");
    ASSERT_TRUE(ProcessEventsUntil([&] { return received.size() == 15; }));
    input.Write("ery 5\n");
    ASSERT_TRUE(ProcessEventsUntil([&] { return received.size() == 21; }));
    EXPECT_EQ(received, "dpi-button\nbattery 5\n");
    EXPECT_TRUE(reader.Reading());

    input.CloseWriter();
    EXPECT_TRUE(ProcessEventsUntil([&] { return !reader.Reading(); }));
    EXPECT_EQ(received, "dpi-button\nbattery 5\n");
}

} // namespace
} // namespace tarvik
