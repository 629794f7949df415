#include "platform/qt/QtFileDialogs.h"

#include "platform/qt/QtWindowHost.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace tarvik {

namespace {

QString startPath(const FileDialogRequest& request)
{
    const QString folder = QFile::decodeName(request.initialFolder.c_str());
    const QString name = QString::fromStdU16String(request.initialName);
    if (folder.isEmpty())
        return name;
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

std::optional<std::filesystem::path> toPath(const QString& chosen)
{
    if (chosen.isEmpty())
        return std::nullopt;
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

} // namespace

std::optional<std::filesystem::path> QtFileDialogs::openFile(WindowId owner, const FileDialogRequest& request)
{
    return toPath(QFileDialog::getOpenFileName(host_.widget(owner), QString::fromStdU16String(request.title),
                                               startPath(request), QString::fromStdU16String(request.filter)));
}

std::optional<std::filesystem::path> QtFileDialogs::saveFile(WindowId owner, const FileDialogRequest& request)
{
    QFileDialog dialog(host_.widget(owner), QString::fromStdU16String(request.title), startPath(request),
                       QString::fromStdU16String(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromStdU16String(request.defaultExtension));
    if (!request.initialName.empty())
        dialog.selectFile(QString::fromStdU16String(request.initialName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const auto chosen = toPath(dialog.selectedFiles().constFirst());
    if (!chosen)
        return std::nullopt;
    return WithDefaultExtension(*chosen, request.defaultExtension);
}

} // namespace tarvik
