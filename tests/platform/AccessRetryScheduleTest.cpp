/*
 * Tests for AccessRetrySchedule, which decides when a device node that was refused soon after it
 * arrived should be looked at again. Arrived records a node's arrival time, and Refused records a
 * failed open. NextDue gives the earliest pending look, and TakeDue reports whether a look is due
 * at a given time and consumes it. Removed forgets a node. The first test replays the program's
 * cycle: each look causes an enumeration, which opens the node again and, while access is still
 * denied, reports another refusal.
 */
#include "platform/linux/AccessRetrySchedule.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tarvik {
namespace {

using TimePoint = AccessRetrySchedule::TimePoint;
using std::chrono::milliseconds;

constexpr char kNode[] = "/dev/hidraw3";
constexpr char kOtherNode[] = "/dev/hidraw4";

// Times are millisecond offsets from the clock's epoch, so expected due times can be written as
// plain integers.
TimePoint At(int ms) { return TimePoint{} + milliseconds(ms); }

// The "never granted" case shows the spacing: each look comes 100 ms after the refusal before it
// (105, 205, 305), and after three looks no further one is scheduled. Refusals with no recorded
// arrival, or 1500 ms after it, schedule nothing.
TEST(AccessRetrySchedule, ANodeRefusedJustAfterItArrivedIsLookedAtAgainUntilItOpensOrTheTriesAreSpent)
{
    struct Case {
        const char* name;
        std::optional<int> arrivedAtMs; // none: present when the program started
        int firstOpenAtMs;
        std::optional<int> grantedAtMs; // none: never
        std::vector<int> looksAtMs;     // when an arrival is reported again
    } const cases[] = {
        {"granted between the first and second look", 0, 0, 150, {100, 200}},
        {"never granted", 0, 5, std::nullopt, {105, 205, 305}},
        {"granted before the first open", 0, 5, 0, {}},
        {"present at start", std::nullopt, 0, std::nullopt, {}},
        {"first opened long after it arrived", 0, 1500, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccessRetrySchedule schedule;
        if (c.arrivedAtMs)
            schedule.Arrived(kNode, At(*c.arrivedAtMs));
        // The program opens the node on each enumeration; an arrival report makes it enumerate.
        const auto open = [&](int ms) {
            if (!c.grantedAtMs || ms < *c.grantedAtMs)
                schedule.Refused(kNode, At(ms));
        };
        open(c.firstOpenAtMs);
        std::vector<int> looks;
        // A look must not be taken 1 ms before its due time and must be taken exactly at it. The
        // opens that follow decide whether another look is due.
        while (const std::optional<TimePoint> due = schedule.NextDue()) {
            const int ms = int(std::chrono::duration_cast<milliseconds>(*due - TimePoint{}).count());
            ASSERT_LT(looks.size(), 10u) << "looks without end";
            EXPECT_FALSE(schedule.TakeDue(At(ms - 1)));
            EXPECT_TRUE(schedule.TakeDue(At(ms)));
            looks.push_back(ms);
            open(ms);
        }
        EXPECT_EQ(looks, c.looksAtMs);
    }
}

TEST(AccessRetrySchedule, RefusalsBeforeTheLookCountOnce)
{
    AccessRetrySchedule schedule;
    schedule.Arrived(kNode, At(0));
    schedule.Refused(kNode, At(0));
    // The second refusal does not move the look. It stays at 100 ms after the first refusal, and
    // once taken nothing more is due.
    schedule.Refused(kNode, At(50)); // the input and the feature interface of one node
    EXPECT_EQ(schedule.NextDue(), At(100));
    EXPECT_TRUE(schedule.TakeDue(At(100)));
    EXPECT_EQ(schedule.NextDue(), std::nullopt);
}

TEST(AccessRetrySchedule, ARemovedNodeIsNotLookedAt)
{
    AccessRetrySchedule schedule;
    schedule.Arrived(kNode, At(0));
    schedule.Refused(kNode, At(0));
    schedule.Removed(kNode);
    EXPECT_EQ(schedule.NextDue(), std::nullopt);
    EXPECT_FALSE(schedule.TakeDue(At(1000)));
}

TEST(AccessRetrySchedule, OneLookServesEveryNodeDueByThen)
{
    AccessRetrySchedule schedule;
    schedule.Arrived(kNode, At(0));
    schedule.Arrived(kOtherNode, At(30));
    schedule.Refused(kOtherNode, At(30));
    schedule.Refused(kNode, At(40));
    // kOtherNode is due at 130 and kNode at 140. Taking at 140 consumes both, so a single
    // enumeration serves the two nodes.
    EXPECT_EQ(schedule.NextDue(), At(130)); // the earliest
    EXPECT_TRUE(schedule.TakeDue(At(140)));
    EXPECT_EQ(schedule.NextDue(), std::nullopt);
}

} // namespace
} // namespace tarvik
