/*
 * Checks the add-profile and rename dialogs against a real Settings loaded from an empty temporary
 * data folder with three profiles shown. The tests cover the name field's layout and focus, what
 * name is stored, the refusal of an empty name, Cancel and close, the full-slots case, and
 * keyboard-only use. Both dialogs share the CProfileNameDlg base, so one refusal test runs the
 * same script on each of them.
 */
#include "dialogs/CAddProfileDlg.h"
#include "dialogs/CEditProfileDlg.h"

#include "DialogFixture.h"

#include "platform/VirtualKeys.h"
#include "settings/Settings.h"
#include "settings/SettingsConstants.h"
#include "settings/SettingsStores.h"
#include "support/TempFolder.h"
#include "ui/DialogResult.h"
#include "ui/OpenDialogTable.h"
#include "ui/UiFonts.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarvik::test {
namespace {

constexpr Rect kOk{260, 110, 329, 130};
constexpr Rect kCancel{350, 110, 419, 130};
constexpr Rect kClose{405, 4, 420, 19};

// Three profiles in use, on default settings in a fresh data folder.
struct ProfileNameDlgTest : DialogFixture {
    TempFolder data;
    // Built from the shared UI texts, so the refusal notice uses the text 147 that the constructor
    // sets.
    Settings settings{TheUiTexts()};
    std::vector<std::u16string> notices;
    std::vector<std::u16string> captions;

    ProfileNameDlgTest()
    {
        TheUiTexts().SetText(147, u"The name cannot be empty.");
        std::filesystem::create_directories(data.Path() / "config");
        (void)settings.LoadConfiguration(data.Path());
        settings.Config().SetDecimal(ConfigKey::ProfileShowCount, 3);
    }

    // Returns a reference to the profile in slot n, so tests can change a slot in place or compare
    // it afterwards.
    ProfileSettings& Slot(int n) { return *settings.Profiles().Profile(n); }
};

// Adding takes the slot listed fourth, raises the shown count from 3 to 4, names the profile and
// resets the slot, so the stale 0x77 does not survive.
TEST_F(ProfileNameDlgTest, AddingWorkGivesFourProfilesWithTheFourthResetAndNamed)
{
    Slot(3).XYSetting[0] = 0x77; // left from an earlier use of the slot
    // The slot number is read before the dialog runs, since the list changes once the profile is
    // added.
    const int fourth = settings.ProfileShowList(3);
    CAddProfileDlg dialog(platform, kNoWindow, settings);
    const int result = Play(dialog, [&](WindowId w) {
        EXPECT_EQ(OpenDialogs().At(0), w);
        HeadlessEditField& name = Field(w);
        EXPECT_EQ(name.Text(), u"");
        EXPECT_TRUE(name.Focused());
        EXPECT_TRUE(name.Centred());
        EXPECT_EQ(name.GetRect(), (Rect{15, 65, 415, 87}));
        EXPECT_EQ(name.Font(), EditFieldFont(TheUiTexts().Font()));
        name.Type(u"Work");
        ClickAt(w, kOk);
    });
    EXPECT_EQ(result, DialogResult::Ok);
    EXPECT_EQ(settings.ProfileShowCount(), 4);
    EXPECT_EQ(dialog.Slot(), fourth);
    EXPECT_EQ(ProfileName(Slot(fourth)), u"Work");
    EXPECT_NE(Slot(fourth).XYSetting[0], 0x77);
    EXPECT_EQ(OpenDialogs().Count(), 0);
}

// Only line breaks are removed: spaces are kept, nothing is trimmed, and 10 000 characters or
// non-Latin text pass unchanged. Each case renames slot 1 again and confirms with Return, which
// the dialog takes.
TEST_F(ProfileNameDlgTest, TheNameIsKeptAsTypedLessLineBreaks)
{
    const std::u16string longName(10000, u'n');
    struct Case {
        const char* name;
        std::u16string typed;
        std::u16string stored;
    } const cases[] = {
        {"one space", u" ", u" "},
        {"spaces around", u"  Work  ", u"  Work  "},
        {"pasted line breaks", u"Wo\r\nrk\n", u"Work"},
        {"10 000 characters", longName, longName},
        {"not Latin", u"档案 1", u"档案 1"},
    };
    for (const Case& c : cases) {
        ProfileSettings& profile = Slot(1);
        CEditProfileDlg dialog(platform, kNoWindow, profile);
        const int result = Play(dialog, [&](WindowId w) {
            Field(w).SetText(c.typed);
            EXPECT_TRUE(host.KeyDown(w, VirtualKey::Return));
        });
        EXPECT_EQ(result, DialogResult::Ok) << c.name;
        EXPECT_EQ(ProfileName(profile), c.stored) << c.name;
        EXPECT_EQ(dialog.Name(), c.stored) << c.name;
    }
}

// An empty name, or one that is empty once line breaks are removed, raises text 147 under a fixed
// caption, keeps the dialog open with the text as typed and changes nothing. Escape is taken
// without ending the dialog, so Cancel ends it.
TEST_F(ProfileNameDlgTest, AnEmptyNameIsRefusedWithItsTextAndChangesNothing)
{
    const ProfileSettings before = Slot(1);
    struct Case {
        const char* name;
        std::u16string typed;
        std::function<void(ProfileNameDlgTest&, WindowId)> confirm;
    } const cases[] = {
        {"OK, empty", u"", [](ProfileNameDlgTest& t, WindowId w) { t.ClickAt(w, kOk); }},
        {"Enter, empty", u"",
         [](ProfileNameDlgTest& t, WindowId w) { EXPECT_TRUE(t.host.KeyDown(w, VirtualKey::Return)); }},
        {"only line breaks", u"\r\n", [](ProfileNameDlgTest& t, WindowId w) { t.ClickAt(w, kOk); }},
    };
    for (const Case& c : cases) {
        notices.clear();
        captions.clear();
        // Runs the same script on the add dialog and then on the rename dialog, which is why each
        // case expects two notices and two captions.
        for (const bool adding : {true, false}) {
            std::unique_ptr<CProfileNameDlg> dialog;
            if (adding)
                dialog = std::make_unique<CAddProfileDlg>(platform, kNoWindow, settings);
            else
                dialog = std::make_unique<CEditProfileDlg>(platform, kNoWindow, Slot(1));
            const int result = Play(*dialog, [&](WindowId w) {
                Field(w).SetText(c.typed);
                // Arms the notice for this run and also records its caption.
                ExpectAttention(notices, &captions);
                c.confirm(*this, w);
                EXPECT_EQ(host.ActiveModalRuns(), 1) << c.name << ": the dialog stays";
                EXPECT_EQ(Field(w).Text(), c.typed) << c.name;
                EXPECT_TRUE(host.KeyDown(w, VirtualKey::Escape));
                EXPECT_EQ(host.ActiveModalRuns(), 1) << c.name << ": Escape does nothing";
                ClickAt(w, kCancel);
            });
            EXPECT_EQ(result, DialogResult::Cancel) << c.name;
        }
        EXPECT_EQ(notices, (std::vector<std::u16string>{u"The name cannot be empty.", u"The name cannot be empty."}))
            << c.name;
        EXPECT_EQ(captions, (std::vector<std::u16string>{u"警告!", u"警告!"})) << c.name;
        EXPECT_EQ(settings.ProfileShowCount(), 3) << c.name;
        // ProfileSettings equality compares the whole slot, so any partial write from the refused
        // OK would show here.
        EXPECT_EQ(Slot(1), before) << c.name;
    }
}

// Either button returns Cancel with no slot, even after a name was typed, and leaves the count and
// slot 3 as they were.
TEST_F(ProfileNameDlgTest, CancelAndCloseLeaveEverythingAsItWas)
{
    const ProfileSettings before = Slot(3);
    for (const Rect button : {kCancel, kClose}) {
        CAddProfileDlg dialog(platform, kNoWindow, settings);
        const int result = Play(dialog, [&](WindowId w) {
            Field(w).Type(u"Work");
            ClickAt(w, button);
        });
        EXPECT_EQ(result, DialogResult::Cancel);
        EXPECT_FALSE(dialog.Slot());
    }
    EXPECT_EQ(settings.ProfileShowCount(), 3);
    EXPECT_EQ(Slot(3), before);
}

// The rename dialog shows the current name in a field laid out differently from the add dialog's.
// OK changes only the name, checked by comparing the whole profile with a copy renamed "New".
TEST_F(ProfileNameDlgTest, RenamingKeepsEveryOtherSetting)
{
    ProfileSettings& profile = Slot(0);
    SetProfileName(profile, u"Old");
    profile.XYSetting[2] = 0x21;
    profile.DPILevelIndication[1] = 0x123456;
    ProfileSettings expected = profile;
    SetProfileName(expected, u"New");
    CEditProfileDlg dialog(platform, kNoWindow, profile);
    Play(dialog, [&](WindowId w) {
        HeadlessEditField& name = Field(w);
        EXPECT_EQ(name.Text(), u"Old");
        EXPECT_EQ(name.GetRect(), (Rect{11, 40, 306, 62}));
        name.SetText(u"New");
        ClickAt(w, kOk);
    });
    EXPECT_EQ(profile, expected);
    EXPECT_EQ(settings.ProfileShowCount(), 3);
}

// With every slot shown, OK ends with Cancel and no slot, and no profile changes, checked by
// comparing each one with a copy taken before.
TEST_F(ProfileNameDlgTest, WithAllFiveInUseNothingIsAdded)
{
    settings.Config().SetDecimal(ConfigKey::ProfileShowCount, kProfileSlotCount);
    const ProfileStore before = settings.Profiles();
    CAddProfileDlg dialog(platform, kNoWindow, settings);
    const int result = Play(dialog, [&](WindowId w) {
        Field(w).Type(u"Sixth");
        ClickAt(w, kOk);
    });
    EXPECT_EQ(result, DialogResult::Cancel);
    EXPECT_FALSE(dialog.Slot());
    EXPECT_EQ(settings.ProfileShowCount(), kProfileSlotCount);
    for (int n = 0; n < kProfileSlotCount; ++n)
        EXPECT_EQ(*settings.Profiles().Profile(n), *before.Profile(n));
}

// Without a pointer: Tab goes from the name field to the buttons (the field gives up the keyboard
// as it goes), Space in the field is a space of the name, Space on a button clicks it.
TEST_F(ProfileNameDlgTest, WithTheKeyboardOnlyTheNameIsTypedAndTheButtonsArePressed)
{
    // Return in the field confirms, and Space on a focused button presses it. FocusedControl is
    // null while the field holds the keyboard, and Space there is left to the field.
    struct Case {
        const char* name;
        unsigned button; // the button Space presses; 0: Return in the field
        int result;
    } const cases[] = {
        {"Return in the field", 0, DialogResult::Ok},
        {"Space on OK", DialogControlId::Ok, DialogResult::Ok},
        {"Space on Cancel", DialogControlId::Cancel, DialogResult::Cancel},
    };
    for (const Case& c : cases) {
        CAddProfileDlg dialog(platform, kNoWindow, settings);
        const int result = Play(dialog, [&](WindowId w) {
            // Round the stops until the field has the keyboard.
            for (int step = 0; step < 8 && !Field(w).HasFocus(); ++step)
                EXPECT_TRUE(host.KeyDown(w, VirtualKey::Tab));
            ASSERT_TRUE(Field(w).HasFocus()) << c.name;
            EXPECT_EQ(dialog.FocusedControl(), nullptr);
            EXPECT_FALSE(host.KeyDown(w, VirtualKey::Space)) << "the field's own key";
            Field(w).Type(u"Work");
            if (c.button == 0) {
                EXPECT_TRUE(host.KeyDown(w, VirtualKey::Return));
                // Return ends the dialog, so the script stops here and skips the button steps.
                return;
            }
            for (int step = 0; step < 8 && !(dialog.FocusedControl() && dialog.FocusedControl()->Id() == c.button); ++step)
                EXPECT_TRUE(host.KeyDown(w, VirtualKey::Tab));
            ASSERT_NE(dialog.FocusedControl(), nullptr) << c.name;
            EXPECT_FALSE(Field(w).HasFocus());
            EXPECT_TRUE(host.KeyDown(w, VirtualKey::Space));
        });
        EXPECT_EQ(result, c.result) << c.name;
        // A slot is given only when the dialog ended with Ok, so the Cancel case must leave Slot
        // empty.
        EXPECT_EQ(dialog.Slot().has_value(), c.result == DialogResult::Ok) << c.name;
        if (dialog.Slot()) {
            EXPECT_EQ(ProfileName(Slot(*dialog.Slot())), u"Work") << c.name;
        }
        // An added profile raises the count to 4, so it is set back to 3 so that each case adds to
        // three profiles.
        settings.Config().SetDecimal(ConfigKey::ProfileShowCount, 3);
    }
}

} // namespace
} // namespace tarvik::test
