/*
 * Checks three device-free decisions, each table-driven so a new case is one more value. The first
 * turns a notification's interval and level bytes into a polling index, a rate name and a DPI
 * ordinal. The second tells the DPI-and-polling notification apart from other input reports. The
 * third picks the window action from the shown, linked, auto-shown and link-shows-window flags.
 */
#include "device/DpiPollingNotification.h"
#include "device/LinkWindowAction.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvik {
namespace {

struct IntervalCase {
    std::uint8_t intervalMs;
    std::uint8_t index;
    std::u16string_view name;
};

class PollingFromInterval : public testing::TestWithParam<IntervalCase> {};

TEST_P(PollingFromInterval, GivesThePollingIndexAndItsName)
{
    // The level is fixed at 1, a valid value, so only the interval decides the outcome.
    const std::optional<DpiPollingChange> change = DecodeDpiPollingChange(GetParam().intervalMs, 1);
    ASSERT_TRUE(change.has_value());
    EXPECT_EQ(change->pollingIndex, GetParam().index);
    EXPECT_EQ(change->pollingRateName, GetParam().name);
}

// Intervals of 8, 4, 2 and 1 ms give indexes 0 to 3. Any other interval, such as 0, 16 or 255,
// falls back to index 3 and 1000Hz.
INSTANTIATE_TEST_SUITE_P(Intervals, PollingFromInterval,
                         testing::Values(IntervalCase{8, 0, u"125Hz"}, IntervalCase{4, 1, u"250Hz"},
                                         IntervalCase{2, 2, u"500Hz"}, IntervalCase{1, 3, u"1000Hz"},
                                         IntervalCase{0, 3, u"1000Hz"}, IntervalCase{16, 3, u"1000Hz"},
                                         IntervalCase{255, 3, u"1000Hz"}));

TEST(DpiPollingChange, IntervalOneAndLevelThreeAreAThousandHertzAtOrdinalTwo)
{
    const std::optional<DpiPollingChange> change = DecodeDpiPollingChange(1, 3);
    ASSERT_TRUE(change.has_value());
    // The ordinal is the level byte minus one, so 3 gives 2.
    EXPECT_EQ(change->dpiLevelOrdinal, 2);
    EXPECT_EQ(change->pollingIndex, 3);
    EXPECT_EQ(change->pollingRateName, u"1000Hz");
}

TEST(DpiPollingChange, LevelBytesOutsideOneToEightAreRefused)
{
    // Every byte value is tried with a valid interval of 8, so any level outside 1 to 8 must yield
    // no change.
    for (int level = 0; level < 256; ++level)
        EXPECT_EQ(DecodeDpiPollingChange(8, static_cast<std::uint8_t>(level)).has_value(), level >= 1 && level <= 8)
            << level;
}

struct ReportCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool accepted;
};

class NotificationFilter : public testing::TestWithParam<ReportCase> {};

TEST_P(NotificationFilter, AcceptsOnlyTypeSixOfReportFive)
{
    EXPECT_EQ(IsDpiPollingNotification(GetParam().bytes), GetParam().accepted);
}

// A report is accepted only with report id 5 first, type 6 second and at least five bytes. Four
// bytes are too short because the level is missing, and a full 33-byte report is also refused.
INSTANTIATE_TEST_SUITE_P(Reports, NotificationFilter,
                         testing::Values(ReportCase{"DpiPolling", {5, 6, 0, 1, 3}, true},
                                         ReportCase{"FullReport", std::vector<std::uint8_t>(33, 0xFF), false},
                                         ReportCase{"OtherType", {5, 7, 0, 1, 3}, false},
                                         ReportCase{"OtherReportId", {1, 6, 0, 1, 3}, false},
                                         ReportCase{"TooShortForTheLevel", {5, 6, 0, 1}, false},
                                         ReportCase{"Empty", {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct VisibilityCase {
    bool shown;
    bool linked;
    bool autoShown;
    bool linkShowsWindow;
    LinkWindowAction action;
};

class LinkVisibility : public testing::TestWithParam<VisibilityCase> {};

TEST_P(LinkVisibility, ShowsAHiddenWindowOnLinkAndMinimisesOnlyWhatTheLinkBroughtUp)
{
    const VisibilityCase& c = GetParam();
    EXPECT_EQ(DecideLinkWindowAction(c.shown, c.linked, c.autoShown, c.linkShowsWindow), c.action);
}

// A hidden window is shown only when linked and the link may show windows, whatever autoShown
// says. A shown window is minimised only when the link is lost and autoShown is set, whatever
// linkShowsWindow says. All other combinations do nothing.
INSTANTIATE_TEST_SUITE_P(AllFlags, LinkVisibility,
                         testing::Values(VisibilityCase{false, true, false, true, LinkWindowAction::ShowForLink},
                                         VisibilityCase{false, true, true, true, LinkWindowAction::ShowForLink},
                                         VisibilityCase{false, true, false, false, LinkWindowAction::None},
                                         VisibilityCase{false, false, false, true, LinkWindowAction::None},
                                         VisibilityCase{false, false, true, true, LinkWindowAction::None},
                                         VisibilityCase{true, true, false, true, LinkWindowAction::None},
                                         VisibilityCase{true, true, true, true, LinkWindowAction::None},
                                         VisibilityCase{true, false, false, true, LinkWindowAction::None},
                                         VisibilityCase{true, false, true, true, LinkWindowAction::MinimiseForLostLink},
                                         VisibilityCase{true, false, true, false, LinkWindowAction::MinimiseForLostLink}));

} // namespace
} // namespace tarvik
