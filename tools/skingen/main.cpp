// skingen: draws every skin picture and compiled-in image of the program from code.
//
//   skingen --skins <folder>         the skins folder (with its mouse sub-folder)
//   skingen --resources <folder>     bitmap/, png/ and icon/ for the compiled-in resources
//   skingen --contact-sheet <file>   one PNG showing every picture at scale 1.0, for review
//
// Options combine; the build runs it with QT_QPA_PLATFORM=offscreen.

#include "ContactSheet.h"
#include "PictureWriter.h"
#include "SkinCatalog.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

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
    parser.addOptions({skins, resources, sheet});
    parser.process(application);
    if (!parser.isSet(skins) && !parser.isSet(resources) && !parser.isSet(sheet)) {
        parser.showHelp(2);
    }

    using namespace tarvik::skingen;
    const PictureSet skinSet = skinPictures();
    const PictureSet resourceSet = resourcePictures();
    if (parser.isSet(skins) && !writePictures(skinSet, parser.value(skins))) {
        return 1;
    }
    if (parser.isSet(resources) && !writePictures(resourceSet, parser.value(resources))) {
        return 1;
    }
    if (parser.isSet(sheet) && !contactSheet({&resourceSet, &skinSet}).save(parser.value(sheet), "PNG")) {
        std::fprintf(stderr, "skingen: cannot write %s\n", qPrintable(parser.value(sheet)));
        return 1;
    }
    return 0;
}
