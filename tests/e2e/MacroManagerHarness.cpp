// The macro manager alone on the desktop backend, for the end-to-end tests: it edits the library
// file of a config folder with the English texts, and exits when the manager closes (status 0 when
// the library was written then). A library without any item gets one macro, "Recorded".
// usage: macro_manager_harness <folder of the executables> <config folder>

#include "dialogs/macros/CMacroManagerDlg.h"
#include "macros/MacroStores.h"
#include "platform/qt/QtPlatform.h"
#include "settings/LanguageFile.h"
#include "settings/ProfileSettings.h"
#include "settings/SettingsStores.h"
#include "ui/UiScale.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>

int main(int argc, char* argv[])
{
    using namespace tarvik;
    if (argc != 3) {
        std::fputs("usage: macro_manager_harness <folder of the executables> <config folder>\n", stderr);
        return 2;
    }
    const std::filesystem::path programFolder = argv[1];
    const std::filesystem::path configFolder = argv[2];
    QtPlatform::PrepareApplication();
    QApplication application(argc, argv);
    QtPlatform platform(QStringLiteral("tarvik-macro-manager-harness"),
                        {QStringLiteral("Tarvik macro manager harness"), QStringLiteral("io.github.tarvik.tarvik")});
    SetUiScale(1.0f);
    (void)ReadLanguageFile(programFolder / "lang" / "Lan_EN.txt", TheUiTexts(), UiScale());
    (void)LoadMacroLibraryFile(configFolder);
    if (TheMacroLibrary().VisibleRowCount() == 0) {
        MacroItemLocation root;
        (void)TheMacroLibrary().AddMacro(u"Recorded", root);
    }
    const ProfileSettings profile;
    CMacroManagerDlg manager(platform, kNoWindow, configFolder, profile);
    manager.DoModal();
    std::puts(manager.LibrarySaved() ? "library saved" : "library not saved");
    return manager.LibrarySaved() ? 0 : 1;
}
