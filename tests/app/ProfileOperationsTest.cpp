/*
 * Drives the main window's profile list and profile menu with sent messages, then checks the
 * settings, the files on disk and the frames the virtual mouse received. Menu operations run from
 * a timer rather than from the message itself, so ProfileMenu sends the choice and then advances
 * that timer's delay. Every modal answer is queued beforehand with ExpectModal or ExpectAttention,
 * and UnplayedModalScripts confirms that each queued script was used. File dialogs are answered in
 * advance with Answer. Each test runs inside Play with the fixture's host, platform and mouse.
 */
#include "MainWindowFixture.h"

#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessEditField.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupResult.h"

#include <fstream>

namespace tarvik {
namespace {

using namespace MainControl;

// Row codes of the profile list: visible profile n is code n + 2; the add row is code 7.
constexpr LParam kFirstProfileRow = 2;
constexpr LParam kAddRow = 7;

struct ProfileOperationsTest : test::MainWindowFixture {
    // Chooses an operation of the profile menu for a slot and lets its timer run it.
    void ProfileMenu(CTarvikDlg& dialog, int operation, int slot)
    {
        // The operation travels in the first of the result's three bytes, with empty text.
        const PopupResult chosen{u"", {std::uint8_t(operation), 0, 0}};
        // The slot is carried as an offset from FirstProfileTab, so slot 2 is sent as
        // FirstProfileTab + 2.
        host->Send(dialog.Window(), MainMessage::ProfileMenuChosen, FirstProfileTab + unsigned(slot),
                   ResultParam(chosen));
        // Without this advance the chosen operation would not have run yet when the caller checks
        // its effects.
        host->Advance(AppTimer::ProfileOperationDelayMs);
    }
};

TEST_F(ProfileOperationsTest, ChoosingAProfileInTheListMakesItCurrent)
{
    Play([&](CTarvikDlg& dialog) {
        SetProfileName(*TheSettings().Profiles().Profile(1), u"Second");
        // Rate index 0 differs from the default rate, so switching to slot 1 must send exactly one
        // polling rate frame.
        TheSettings().Profiles().Profile(1)->PollingRateValue = {0, 0, 0};
        // Row 3 is visible profile 1, and the assertions show that the default list maps it to
        // slot 1.
        host->Send(dialog.Window(), MainMessage::ProfileListChosen, ProfileListReport::Click, kFirstProfileRow + 1);
        EXPECT_EQ(TheSettings().CurrentProfileSlot(), 1);
        EXPECT_EQ(TheSettings().Config().Decimal(ConfigKey::CurrentProfile), 1);
        host->Advance(AppTimer::ApplyPassDelayMs);
        EXPECT_EQ(FramesOf(Command::kPollingRate).size(), 1u) << "the new profile's settings go to the mouse";
        // One command's pacing and then the deferred save, after which the config file holds the
        // new current slot.
        host->Advance(Pacing::kAfterCommandMs + AppTimer::DeferredSaveDelayMs);
        EXPECT_NE(FileText(ConfigFile()).find(u"CurrentProfile=1"), std::u16string::npos);
    });
}

TEST_F(ProfileOperationsTest, DeletingHidesTheProfileButNeverTheCurrentOne)
{
    Play([&](CTarvikDlg& dialog) {
        // Slot 0 is current, so deleting it raises only the notice and all three profiles stay
        // visible.
        ExpectAttention(AppText::CurrentProfileNotDeleted);
        ProfileMenu(dialog, ProfileOperation::Delete, 0);
        EXPECT_EQ(TheSettings().ProfileShowCount(), 3);
        EXPECT_EQ(host->UnplayedModalScripts(), 0u);

        // Asked first, naming the profile; Cancel and the close button keep it.
        SetProfileName(*TheSettings().Profiles().Profile(1), u"Second");
        // Ok comes last: each declined answer must leave three profiles, and only Ok removes slot
        // 1, which is why the count afterwards is 2.
        for (const unsigned declined : {DialogControlId::Cancel, DialogControlId::Close, DialogControlId::Ok}) {
            host->ExpectModal([&, declined](WindowId window) {
                const auto* question = dynamic_cast<const CAttentionDlg*>(host->HandlerOf(window));
                ASSERT_NE(question, nullptr);
                // The question names the profile on a second line after the question text.
                EXPECT_EQ(question->Message(), UiText(AppText::DeleteProfileQuestion) + u"\nSecond");
                const CControlBase* button = question->FindControl(declined);
                ASSERT_NE(button, nullptr);
                const Rect r = button->GetRect();
                // Clicks the button's centre, so a rectangle from 10 to 90 across gives x = 50.
                host->Click(window, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            });
            ProfileMenu(dialog, ProfileOperation::Delete, 1);
            EXPECT_EQ(host->UnplayedModalScripts(), 0u);
            if (declined != DialogControlId::Ok) {
                EXPECT_EQ(TheSettings().ProfileShowCount(), 3) << "declined: the profile stays";
            }
        }
        EXPECT_EQ(TheSettings().ProfileShowCount(), 2);
        // After the deletion the visible order is slots 0 and 2, and slot 1 is parked at the last
        // position, 4.
        EXPECT_EQ(TheSettings().ProfileShowList(0), 0);
        EXPECT_EQ(TheSettings().ProfileShowList(1), 2);
        EXPECT_EQ(TheSettings().ProfileShowList(4), 1) << "the deleted slot moves to the end";
        EXPECT_NE(FileText(ConfigFile()).find(u"ProfileShowCount=2"), std::u16string::npos) << "saved at once";
    });
}

TEST_F(ProfileOperationsTest, ExportThenImportCopiesAProfile)
{
    const auto exported = temp.Path() / "exported.psf";
    Play([&](CTarvikDlg& dialog) {
        SetProfileName(TheSettings().CurrentProfile(), u"Shared");
        TheSettings().CurrentProfile().PollingRateValue = {1, 0, 0};
        // Answers are queued before the menu opens the file dialog, and the same path serves both
        // the export and the import.
        platform->GetFileDialogs().Answer(exported);
        ProfileMenu(dialog, ProfileOperation::Export, 0);
        ASSERT_TRUE(std::filesystem::exists(exported));
        EXPECT_EQ(platform->GetFileDialogs().Requests().back().title, UiText(AppText::ExportProfileTitle));
        EXPECT_EQ(platform->GetFileDialogs().Requests().back().defaultExtension, u"psf");

        platform->GetFileDialogs().Answer(exported);
        // Slot 2 is not the current slot, so the import only writes its file and sends nothing to
        // the mouse.
        ProfileMenu(dialog, ProfileOperation::Import, 2);
        const ProfileSettings& imported = *TheSettings().Profiles().Profile(2);
        EXPECT_EQ(ProfileName(imported), u"Shared");
        EXPECT_EQ(imported.PollingRateValue[0], 1);
        EXPECT_NE(ProfileFileText(2).find(u"Shared"), std::u16string::npos) << "written at once";
        EXPECT_TRUE(mouse->Frames().empty()) << "an import into another slot sends nothing";
    });
}

// The mouse holds the current profile: what takes its place goes to the mouse, every group of it,
// power saving and motion wake-up after the DPI and lighting group, each only where it differs.
TEST_F(ProfileOperationsTest, ASwitchAndAnImportIntoTheCurrentSlotSendWhatDiffers)
{
    const auto exported = temp.Path() / "other.psf";
    Play([&](CTarvikDlg& dialog) {
        // Slots 1 and 2 differ from the defaults in rate, sleep time and wake-up, and differ from
        // each other only in sleep time (8 against 9).
        for (int slot : {1, 2}) {
            ProfileSettings& other = *TheSettings().Profiles().Profile(slot);
            other.PollingRateValue = {0, 0, 0};
            SetGeneralNumber(other, GeneralField::PowerDownTime, 7 + slot);
            SetGeneralNumber(other, GeneralField::MotionWakeup, 0);
        }
        host->Send(dialog.Window(), MainMessage::ProfileListChosen, ProfileListReport::Click, kFirstProfileRow + 1);
        // The apply pass plus one paced command for each of the three groups that differ.
        host->Advance(AppTimer::ApplyPassDelayMs + 3 * Pacing::kAfterCommandMs);
        const std::vector<std::uint8_t> switched{Command::kPollingRate, Command::kPowerSaving, Command::kMotionWakeup};
        std::vector<std::uint8_t> codes;
        for (const ReceivedFrame& frame : mouse->Frames())
            codes.push_back(frame.bytes[Frame::kCommandAt]);
        EXPECT_EQ(codes, switched);
        // Slot 1's sleep time is 7 + 1 = 8.
        EXPECT_EQ(FramesOf(Command::kPowerSaving).at(0).bytes[Frame::kPayloadAt], 8);

        // Slot 2 written to a file and read back into the current slot: only the sleep time differs.
        platform->GetFileDialogs().Answer(exported);
        ProfileMenu(dialog, ProfileOperation::Export, 2);
        mouse->ClearFrames();
        platform->GetFileDialogs().Answer(exported);
        // Slot 1 is now current, so the import is compared with the profile the mouse holds, and
        // only the sleep time of 9 goes out.
        ProfileMenu(dialog, ProfileOperation::Import, 1);
        host->Advance(AppTimer::ApplyPassDelayMs + Pacing::kAfterCommandMs);
        const auto power = FramesOf(Command::kPowerSaving);
        ASSERT_EQ(mouse->Frames().size(), 1u);
        ASSERT_EQ(power.size(), 1u);
        EXPECT_EQ(power[0].bytes[Frame::kPayloadAt], 9);
        // Nothing is left waiting to be applied once the single frame has been sent.
        EXPECT_FALSE(dialog.ChangesWaiting());
    });
}

TEST_F(ProfileOperationsTest, AFileThatIsNotAProfileChangesNothing)
{
    const auto garbage = temp.Path() / "garbage.psf";
    {
        // A fixed byte pattern that is the same on every run; it is not meant to parse as a
        // profile.
        std::ofstream out(garbage, std::ios::binary);
        for (int i = 0; i < 4096; ++i)
            out.put(char((i * 7919) % 251));
    }
    // Three ways an import can fail: unreadable content, a directory and a path that does not
    // exist.
    struct Case {
        const char* name;
        std::filesystem::path file;
    } const cases[] = {
        {"random bytes", garbage},
        {"a folder", temp.Path()},
        {"a missing file", temp.Path() / "missing.psf"},
    };
    Play([&](CTarvikDlg& dialog) {
        // A copy of slot 1 and the text of its file, so each failed import can be compared against
        // them.
        const ProfileSettings before = *TheSettings().Profiles().Profile(1);
        const std::u16string fileBefore = ProfileFileText(1);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            platform->GetFileDialogs().Answer(c.file);
            ExpectAttention(AppText::ProfileNotImported);
            ProfileMenu(dialog, ProfileOperation::Import, 1);
            EXPECT_EQ(host->UnplayedModalScripts(), 0u);
            // Compared through ProfileSettings' equality operator, and the file must be unchanged
            // too.
            EXPECT_TRUE(*TheSettings().Profiles().Profile(1) == before);
            EXPECT_EQ(ProfileFileText(1), fileBefore);
        }
    });
}

TEST_F(ProfileOperationsTest, TheAddRowSaysSoWhenAllFiveAreInUse)
{
    Play([&](CTarvikDlg& dialog) {
        // Written straight into the configuration, so all five slots count as visible and the add
        // row can only answer with the notice.
        TheSettings().Config().SetDecimal(ConfigKey::ProfileShowCount, 5);
        ExpectAttention(AppText::NoMoreProfiles);
        host->Send(dialog.Window(), MainMessage::ProfileListChosen, ProfileListReport::Click, kAddRow);
        host->Advance(AppTimer::ProfileOperationDelayMs);
        EXPECT_EQ(host->UnplayedModalScripts(), 0u);
    });
}

TEST_F(ProfileOperationsTest, AddingAndRenamingGoThroughTheNameDialogsAndAreSavedAtOnce)
{
    Play([&](CTarvikDlg& dialog) {
        // Queues a name-dialog script: it empties the first edit field so only the typed name
        // remains, types the name and presses Return.
        const auto typeName = [this](const std::u16string& name) {
            host->ExpectModal([this, name](WindowId window) {
                HeadlessEditField& field = *platform->EditFields(window).at(0);
                field.SetText(u"");
                field.Type(name);
                host->KeyDown(window, VirtualKey::Return);
            });
        };
        typeName(u"Work");
        host->Send(dialog.Window(), MainMessage::ProfileListChosen, ProfileListReport::Click, kAddRow);
        host->Advance(AppTimer::ProfileOperationDelayMs);
        EXPECT_EQ(TheSettings().ProfileShowCount(), 4);
        // The new profile takes the fourth visible position, index 3.
        const int added = TheSettings().ProfileShowList(3);
        EXPECT_EQ(ProfileName(*TheSettings().Profiles().Profile(added)), u"Work");
        EXPECT_NE(FileText(ConfigFile()).find(u"ProfileShowCount=4"), std::u16string::npos);

        typeName(u"Play");
        // The rename targets the slot that was just added, found through the visible list.
        ProfileMenu(dialog, ProfileOperation::Rename, added);
        EXPECT_EQ(ProfileName(*TheSettings().Profiles().Profile(added)), u"Play");
        EXPECT_NE(ProfileFileText(added).find(u"Play"), std::u16string::npos);
        EXPECT_EQ(host->UnplayedModalScripts(), 0u);
    });
}

} // namespace
} // namespace tarvik
