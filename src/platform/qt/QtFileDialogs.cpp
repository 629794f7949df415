/*
 * Shows open and save dialogs, trying the desktop portal first and falling back to Qt's own
 * dialog. Both paths remember the chosen file's folder in folder_, so the next request without a
 * folder starts there. Qt's dialog is scaled to the UI scale before it runs; a save result gets
 * the request's default extension whichever dialog produced it.
 */
#include "platform/qt/QtFileDialogs.h"

#include "platform/qt/QtProgramFilter.h"
#include "platform/qt/QtWidgetScale.h"
#include "platform/qt/QtWindowHost.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScreen>

namespace tarvik {

namespace {

// The icons in the dialog's lists at the desktop's own size.
constexpr int kListIconSize = 16;

// Paths go through the local 8-bit file name encoding, so names that are not valid UTF-8 keep
// their bytes.
QString ToQString(const std::filesystem::path& path)
{
    return QFile::decodeName(path.c_str());
}

std::filesystem::path ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Only the dialog drawn by Qt itself can narrow its list to programs; a desktop's own dialog would
// show every file under "Programs".
void OfferPrograms(QFileDialog& dialog)
{
    // The proxy model below works only on Qt's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog owns the filter and deletes it with itself.
    auto* programs = new QtProgramFilter(&dialog);
    dialog.setProxyModel(programs);
    // The first name filter is taken to be the programs one; the list starts narrowed to programs
    // and widens when the user selects any other filter.
    const QString programFilter = dialog.nameFilters().value(0);
    programs->SetProgramsOnly(true);
    QObject::connect(&dialog, &QFileDialog::filterSelected, programs, [programs, programFilter](const QString& filter) {
        programs->SetProgramsOnly(filter == programFilter);
    });
}

} // namespace

std::filesystem::path QtFileDialogs::StartFolder(const FileDialogRequest& request) const
{
    return folder_.StartFolder(request.initialFolder, ToPath(QDir::homePath()));
}

QString QtFileDialogs::StartPath(const FileDialogRequest& request) const
{
    const QString folder = ToQString(StartFolder(request));
    const QString name = QString::fromStdU16String(request.initialName);
    // For example folder "/home/u" and name "a.txt" give "/home/u/a.txt"; without a name the
    // dialog opens on the folder alone.
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

bool QtFileDialogs::PortalSuits(const FileDialogRequest& request)
{
    return !request.firstFilterPrograms && portal_.Available();
}

std::optional<std::filesystem::path> QtFileDialogs::Take(const QtPortalFileChooser::Result& result)
{
    // A cancelled portal dialog gives nullopt without changing the remembered folder.
    if (result.outcome != QtPortalFileChooser::Outcome::Chosen)
        return std::nullopt;
    folder_.Remember(result.path);
    return result.path;
}

void QtFileDialogs::Scale(QFileDialog& dialog) const
{
    // At a factor of exactly 1.0 the dialog stays as Qt made it.
    const double factor = WidgetScaleFactor(uiScale_, dialog.logicalDpiX());
    if (factor == 1.0)
        return;
    // Its size as Qt made it for the desktop's own text, grown as much as the text grows.
    const QSize natural = dialog.size();
    ScaleWidgetFont(dialog, factor);
    // For example a factor of 1.5 gives icons of qRound(16 * 1.5) = 24 pixels.
    const int iconSize = qRound(kListIconSize * factor);
    for (QAbstractItemView* list : dialog.findChildren<QAbstractItemView*>())
        list->setIconSize(QSize(iconSize, iconSize));
    QSize size = natural * factor;
    // The grown size is capped at the screen's available area, so a large scale cannot push the
    // dialog past its screen.
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size());
    dialog.resize(size);
}

std::optional<std::filesystem::path> QtFileDialogs::Run(QFileDialog& dialog)
{
    Scale(dialog);
    // A rejected dialog and one with no selection both give nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty())
        return std::nullopt;
    std::filesystem::path path = ToPath(chosen);
    folder_.Remember(path);
    return path;
}

std::optional<std::filesystem::path> QtFileDialogs::OpenFile(WindowId owner, const FileDialogRequest& request)
{
    if (PortalSuits(request)) {
        const QtPortalFileChooser::Result result = portal_.OpenFile(host_.Widget(owner), request, StartFolder(request));
        // Only a failed portal falls through to Qt's dialog; a cancelled portal returns nullopt
        // without showing a second dialog.
        if (result.outcome != QtPortalFileChooser::Outcome::Failed)
            return Take(result);
    }
    QFileDialog dialog(host_.Widget(owner), QString::fromStdU16String(request.title), StartPath(request),
                       QString::fromStdU16String(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (request.firstFilterPrograms)
        OfferPrograms(dialog);
    return Run(dialog);
}

std::optional<std::filesystem::path> QtFileDialogs::SaveFile(WindowId owner, const FileDialogRequest& request)
{
    std::optional<std::filesystem::path> chosen;
    // When the portal does not suit, a default-constructed Result stands in; Qt's dialog runs
    // below only when the outcome is Failed.
    const QtPortalFileChooser::Result result = PortalSuits(request)
        ? portal_.SaveFile(host_.Widget(owner), request, StartFolder(request))
        : QtPortalFileChooser::Result{};
    if (result.outcome != QtPortalFileChooser::Outcome::Failed) {
        chosen = Take(result);
    } else {
        QFileDialog dialog(host_.Widget(owner), QString::fromStdU16String(request.title), StartPath(request),
                           QString::fromStdU16String(request.filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromStdU16String(request.defaultExtension));
        if (!request.initialName.empty())
            dialog.selectFile(QString::fromStdU16String(request.initialName));
        chosen = Run(dialog);
    }
    if (!chosen)
        return std::nullopt;
    // Applied to both the portal's and Qt's choice, so the caller gets the default extension
    // whichever dialog ran.
    return WithDefaultExtension(*chosen, request.defaultExtension);
}

} // namespace tarvik
