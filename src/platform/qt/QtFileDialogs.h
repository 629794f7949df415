#pragma once

#include "platform/FileDialogFolder.h"
#include "platform/FileDialogs.h"

#include <QString>

class QFileDialog;

namespace tarvik {

class QtWindowHost;

// The desktop's file dialogs. A request without a folder starts where the user last chose a file
// in this run, else in the home folder.
class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QtWindowHost& host) : host_(host) {}
    std::optional<std::filesystem::path> openFile(WindowId owner, const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> saveFile(WindowId owner, const FileDialogRequest& request) override;

private:
    QString startPath(const FileDialogRequest& request) const;
    // Runs the dialog; the chosen file, whose folder is remembered.
    std::optional<std::filesystem::path> run(QFileDialog& dialog);

    QtWindowHost& host_;
    FileDialogFolder folder_;
};

} // namespace tarvik
