#include "platform/qt/QtFileDialogs.h"

#include "platform/qt/QtProgramFilter.h"
#include "platform/qt/QtWindowHost.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

namespace tarvik {

namespace {

QString toQString(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

std::filesystem::path toPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Only the dialog drawn by Qt itself can narrow its list to programs; a desktop's own dialog would
// show every file under "Programs".
void offerPrograms(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* programs = new QtProgramFilter(&dialog);
    dialog.setProxyModel(programs);
    const QString programFilter = dialog.nameFilters().value(0);
    programs->setProgramsOnly(true);
    QObject::connect(&dialog, &QFileDialog::filterSelected, programs, [programs, programFilter](const QString& filter) {
        programs->setProgramsOnly(filter == programFilter);
    });
}

} // namespace

QString QtFileDialogs::startPath(const FileDialogRequest& request) const
{
    const QString folder = toQString(folder_.StartFolder(request.initialFolder, toPath(QDir::homePath())));
    const QString name = QString::fromStdU16String(request.initialName);
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

std::optional<std::filesystem::path> QtFileDialogs::run(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty())
        return std::nullopt;
    std::filesystem::path path = toPath(chosen);
    folder_.Remember(path);
    return path;
}

std::optional<std::filesystem::path> QtFileDialogs::openFile(WindowId owner, const FileDialogRequest& request)
{
    QFileDialog dialog(host_.widget(owner), QString::fromStdU16String(request.title), startPath(request),
                       QString::fromStdU16String(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (request.firstFilterPrograms)
        offerPrograms(dialog);
    return run(dialog);
}

std::optional<std::filesystem::path> QtFileDialogs::saveFile(WindowId owner, const FileDialogRequest& request)
{
    QFileDialog dialog(host_.widget(owner), QString::fromStdU16String(request.title), startPath(request),
                       QString::fromStdU16String(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromStdU16String(request.defaultExtension));
    if (!request.initialName.empty())
        dialog.selectFile(QString::fromStdU16String(request.initialName));
    return run(dialog);
}

} // namespace tarvik
