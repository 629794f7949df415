// skingen: draws every skin picture and compiled-in image of the program from code.
//
//   skingen --skins <folder>         the skins folder (with its mouse sub-folder)
//   skingen --resources <folder>     bitmap/, png/ and icon/ for the compiled-in resources
//   skingen --contact-sheet <file>   one PNG showing every picture at scale 1.0, for review
//   skingen --icons <folder>         the application icon for the icon theme, as
//                                    <folder>/<N>x<N>/apps/<--icon-name>.png at each size,
//                                    <folder>/scalable/apps/<--icon-name>.svg (their source) and
//                                    <folder>/symbolic/apps/<--icon-name>-symbolic.svg
//
//   skingen --font <file> ...        the files of the skin font (DejaVu Sans), required to draw
//
// Options combine; the build runs it with QT_QPA_PLATFORM=offscreen.

#include "AppIconArt.h"
#include "ContactSheet.h"
#include "PictureWriter.h"
#include "SkinCatalog.h"

#include "SkinCanvas.h"

#include <QCommandLineParser>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Loads the skin font from the given files: true when every file loads and the family is among
// them, so that pictures never depend on which fonts the machine has.
bool LoadSkinFont(const QStringList& files)
{
    QStringList families;
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) {
            std::fprintf(stderr, "skingen: cannot load the font file %s\n", qPrintable(file));
            return false;
        }
        families += QFontDatabase::applicationFontFamilies(id);
    }
    if (!families.contains(QString::fromLatin1(tarvik::skingen::kSkinFontFamily))) {
        std::fprintf(stderr, "skingen: no font file of the family %s was given (--font); install fonts-dejavu-core\n",
                     tarvik::skingen::kSkinFontFamily);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the skin pictures and compiled-in images."));
    parser.addHelpOption();
    const QCommandLineOption skins(QStringLiteral("skins"), QStringLiteral("Write the skins folder."),
                                   QStringLiteral("folder"));
    const QCommandLineOption resources(QStringLiteral("resources"),
                                       QStringLiteral("Write the compiled-in images."), QStringLiteral("folder"));
    const QCommandLineOption sheet(QStringLiteral("contact-sheet"),
                                   QStringLiteral("Write a contact sheet of every picture."), QStringLiteral("file"));
    const QCommandLineOption icons(QStringLiteral("icons"), QStringLiteral("Write the icon theme's icons."),
                                   QStringLiteral("folder"));
    const QCommandLineOption iconName(QStringLiteral("icon-name"), QStringLiteral("The icon files' name."),
                                      QStringLiteral("name"), QStringLiteral("tarvik"));
    const QCommandLineOption font(QStringLiteral("font"), QStringLiteral("A file of the skin font."),
                                  QStringLiteral("file"));
    parser.addOptions({skins, resources, sheet, icons, iconName, font});
    parser.process(application);
    if (!LoadSkinFont(parser.values(font))) {
        return 1;
    }
    if (!parser.isSet(skins) && !parser.isSet(resources) && !parser.isSet(sheet) && !parser.isSet(icons)) {
        parser.showHelp(2);
    }

    using namespace tarvik::skingen;
    const PictureSet skinSet = SkinPictures();
    const PictureSet resourceSet = ResourcePictures();
    if (parser.isSet(skins) && !WritePictures(skinSet, parser.value(skins))) {
        return 1;
    }
    if (parser.isSet(resources) && !WritePictures(resourceSet, parser.value(resources))) {
        return 1;
    }
    if (parser.isSet(icons) && !WriteThemeIcons(parser.value(icons), parser.value(iconName))) {
        std::fprintf(stderr, "skingen: cannot write the icons to %s\n", qPrintable(parser.value(icons)));
        return 1;
    }
    if (parser.isSet(sheet) && !ContactSheet({&resourceSet, &skinSet}).save(parser.value(sheet), "PNG")) {
        std::fprintf(stderr, "skingen: cannot write %s\n", qPrintable(parser.value(sheet)));
        return 1;
    }
    return 0;
}
