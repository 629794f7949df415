// The battery gauge (the level fill, at least one row when empty, the charging fill with its mark,
// the full look) and the sleep-time fan (which wedge a release lands in, and its picture).

#include "ControlFixture.h"

#include "ui/ControlEvents.h"
#include "ui/UiScale.h"
#include "ui/controls/CBattery.h"
#include "ui/controls/CPowerManageButton.h"
#include "ui/controls/ControlConstants.h"

#include <QImage>

#include <string>

namespace tarvik::test {
namespace {

// The gauge's pictures are 30 × 61 with the fill band on rows 7 .. 56.
constexpr Size kBatteryPicture{30, 61};
constexpr ColorRef kFull = 0x00B000;
constexpr ColorRef kEmpty = 0x404040;
constexpr ColorRef kCharging = 0x00C0C0;
constexpr ColorRef kMark = 0xFFFFFF;
constexpr char kFullSkin[] = "skins/battery_full.png";
constexpr char kEmptySkin[] = "skins/battery_empty.png";
constexpr char kChargingSkin[] = "skins/battery_charging.png";
constexpr char kMarkSkin[] = "skins/battery_lighting.png";

struct BatteryFixture : ControlFixture {
    BatteryFixture()
    {
        WriteSolidPng(temp.Path() / kFullSkin, kBatteryPicture, kFull);
        WriteSolidPng(temp.Path() / kEmptySkin, kBatteryPicture, kEmpty);
        WriteSolidPng(temp.Path() / kChargingSkin, kBatteryPicture, kCharging);
        // The charge mark covers only the picture's top row; the rest is transparent.
        QImage mark(kBatteryPicture.width, kBatteryPicture.height, QImage::Format_ARGB32);
        mark.fill(Qt::transparent);
        for (int x = 0; x < mark.width(); ++x)
            mark.setPixelColor(x, 0, Qt::white);
        EXPECT_TRUE(mark.save(QString::fromStdString((temp.Path() / kMarkSkin).string()), "PNG"));
    }

    CBattery& AddBattery(const Rect& rect)
    {
        auto& battery = Add<CBattery>(rect);
        EXPECT_TRUE(battery.SetFullImage(kFullSkin));
        EXPECT_TRUE(battery.SetEmptyImage(kEmptySkin));
        EXPECT_TRUE(battery.SetChargingImage(kChargingSkin));
        EXPECT_TRUE(battery.SetChargeMarkImage(kMarkSkin));
        return battery;
    }

    // The first row of the gauge's middle column that shows `colour`; the bottom when none does.
    int FirstRowOf(CBattery& battery, ColorRef color)
    {
        const auto canvas = Drawn(battery);
        const Rect r = battery.GetRect();
        for (int y = r.top; y < r.bottom; ++y)
            if (canvas->Pixel({(r.left + r.right) / 2, y}) == color)
                return y;
        return r.bottom;
    }
};

constexpr Rect kGauge{20, 20, 50, 81};

TEST_F(BatteryFixture, IsLockedWithItsOwnId)
{
    auto& battery = AddBattery(kGauge);
    EXPECT_EQ(battery.Id(), ControlId::BatteryGauge);
    Click({30, 40});
    EXPECT_TRUE(TakeNotifications().empty());
    EXPECT_EQ(battery.State(), ButtonState::Normal);
}

TEST_F(BatteryFixture, LevelFillsTheBandFromTheBottomWithAtLeastOneRow)
{
    auto& battery = AddBattery(kGauge);
    struct Case {
        int level;
        int fillTop; // device row, rect top 20
    };
    // Fill rows = level × 50 / 100, at least 1, from row 57 of the picture upwards.
    const Case cases[] = {{0, 20 + 56}, {1, 20 + 56}, {4, 20 + 55}, {50, 20 + 32}, {100, 20 + 7}, {255, 20 + 7}};
    for (const Case& c : cases) {
        battery.level = std::uint8_t(c.level);
        EXPECT_EQ(FirstRowOf(battery, kFull), c.fillTop) << "level " << c.level;
        EXPECT_EQ(Drawn(battery)->Pixel({30, c.fillTop - 1}), kEmpty) << "level " << c.level;
    }
}

TEST_F(BatteryFixture, LevelFillAtAScaleAboveOneStartsOnAnEvenHeight)
{
    SetUiScale(1.5f);
    auto& battery = AddBattery(Rect{20, 20, 65, 112});
    // Level 6 fills 3 design rows: from int(54 × 1.5) = 81, an odd 11 rows above the bottom, so 80.
    battery.level = 6;
    EXPECT_EQ(FirstRowOf(battery, kFull), 20 + 80);
    // Level 0 fills 1 design row: from int(56 × 1.5) = 84, 8 rows above the bottom.
    battery.level = 0;
    EXPECT_EQ(FirstRowOf(battery, kFull), 20 + 84);
}

TEST_F(BatteryFixture, ChargingClimbsInQuartersUnderTheChargeMark)
{
    auto& battery = AddBattery(kGauge);
    battery.mode = BatteryMode::Charging;
    battery.level = 10;
    struct Case {
        int step;
        int fillTop;
    };
    const Case cases[] = {{25, 20 + 45}, {50, 20 + 32}, {75, 20 + 20}, {100, 20 + 7}};
    for (const Case& c : cases) {
        battery.chargeLevel = c.step;
        EXPECT_EQ(FirstRowOf(battery, kCharging), c.fillTop) << "step " << c.step;
        const auto canvas = Drawn(battery);
        EXPECT_EQ(canvas->Pixel({30, c.fillTop - 1}), kBackground) << "no empty picture behind the charge";
        EXPECT_EQ(canvas->Pixel({30, kGauge.top}), kMark) << "step " << c.step;
    }
}

TEST_F(BatteryFixture, FullShowsTheWholePictureAndTheMark)
{
    auto& battery = AddBattery(kGauge);
    battery.mode = BatteryMode::Full;
    battery.level = 0;
    const auto canvas = Drawn(battery);
    EXPECT_EQ(canvas->Pixel({30, kGauge.top}), kMark);
    EXPECT_TRUE(AllOfColor(*canvas, Rect{kGauge.left, kGauge.top + 1, kGauge.right, kGauge.bottom}, kFull));
}

TEST_F(BatteryFixture, UnknownModeDrawsNothing)
{
    auto& battery = AddBattery(kGauge);
    battery.mode = 3;
    EXPECT_TRUE(AllOfColor(*Drawn(battery), kGauge, kBackground));
}

// The fan at design size 140 × 84.
constexpr Rect kFan{100, 100, 240, 184};

struct FanFixture : ControlFixture {
    CPowerManageButton& fan = Add<CPowerManageButton>(kFan);

    Point At(int designX, int designY) const { return {kFan.left + designX, kFan.top + designY}; }
};

TEST_F(FanFixture, ReleaseInAWedgeSetsItsMinutes)
{
    struct Case {
        std::string name;
        Point design;
        int minutes;
    };
    // Points near each wedge's centroid, and points close to the centre where wedges meet.
    const Case cases[] = {
        {"leftmost wedge", {26, 64}, 3},  {"second wedge", {31, 51}, 4},       {"third wedge", {42, 38}, 5},
        {"fourth wedge", {60, 29}, 6},    {"fifth wedge", {80, 30}, 7},        {"sixth wedge", {97, 38}, 8},
        {"seventh wedge", {107, 51}, 9},  {"rightmost wedge", {111, 64}, 10},
        {"just above the centre", {70, 70}, 8}, {"just left of that", {69, 70}, 5},
    };
    for (const Case& c : cases) {
        fan.value = 0;
        Click(At(c.design.x, c.design.y));
        EXPECT_EQ(fan.value, c.minutes) << c.name;
        EXPECT_EQ(TakeNotifications(), (Notifications{{ControlId::SleepTimeFan, 0, ControlEvent::Press},
                                                      {ControlId::SleepTimeFan, 0, ControlEvent::Click}}))
            << c.name;
    }
}

TEST_F(FanFixture, ReleaseOnNoWedgeChangesNothing)
{
    struct Case {
        std::string name;
        Point design;
    };
    // The centre pixel lies below every wedge: each triangle's lowest edge is the centre's row.
    const Case cases[] = {{"the centre", {70, 71}}, {"a bottom corner", {1, 80}}, {"a top corner", {1, 1}}};
    for (const Case& c : cases) {
        fan.value = 6;
        Click(At(c.design.x, c.design.y));
        EXPECT_EQ(fan.value, 6) << c.name;
        EXPECT_EQ(TakeNotifications(), (Notifications{{ControlId::SleepTimeFan, 0, ControlEvent::Press}})) << c.name;
    }
}

TEST_F(FanFixture, WedgesFollowTheUiScale)
{
    SetUiScale(1.5f);
    EXPECT_EQ(fan.WedgeOf(3), (CPowerManageButton::Triangle{
                                  {{kFan.left + 4, kFan.top + 106}, {kFan.left + 10, kFan.top + 76}, {kFan.left + 105, kFan.top + 106}}}));
    EXPECT_EQ(fan.MinutesAt({kFan.left + 120, kFan.top + 45}), 7) << "the fifth wedge's centroid, scaled";
}

TEST_F(FanFixture, DrawsThePictureOfItsValue)
{
    ASSERT_TRUE(fan.SetValueImage(4, kNormalSkin));
    ASSERT_TRUE(fan.SetValueImage(10, kHoverSkin));
    EXPECT_FALSE(fan.SetValueImage(2, kDownSkin)) << "2 minutes is not offered";
    fan.value = 4;
    EXPECT_TRUE(AllOfColor(*Drawn(fan), kFan, kNormalSkinColor));
    fan.value = 10;
    EXPECT_TRUE(AllOfColor(*Drawn(fan), kFan, kHoverSkinColor));
    for (int value : {6, 1, 0, 11}) {
        fan.value = value;
        EXPECT_TRUE(AllOfColor(*Drawn(fan), kFan, kBackground)) << "no picture for " << value;
    }
}

TEST_F(FanFixture, LockedFanKeepsItsValue)
{
    fan.locked = 1;
    Click(At(26, 64));
    EXPECT_EQ(fan.value, kInitialSleepMinutes);
    EXPECT_TRUE(TakeNotifications().empty());
}

} // namespace
} // namespace tarvik::test
