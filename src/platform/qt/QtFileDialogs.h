#pragma once

#include "platform/FileDialogFolder.h"
#include "platform/FileDialogs.h"
#include "platform/qt/QtPortalFileChooser.h"

#include <QString>

class QFileDialog;

namespace tarvik {

class QtWindowHost;

// The desktop's file dialogs: the desktop portal's where one runs (except for a list of programs,
// which only Qt's own dialog can narrow down), else Qt's, made as large as the program's UI scale
// makes its windows. A request without a folder starts where the user last chose a file in this
// run, else in the home folder.
class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QtWindowHost& host) : host_(host) {}
    std::optional<std::filesystem::path> OpenFile(WindowId owner, const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> SaveFile(WindowId owner, const FileDialogRequest& request) override;
    void SetUiScale(float scale) { uiScale_ = scale; }

private:
    std::filesystem::path StartFolder(const FileDialogRequest& request) const;
    QString StartPath(const FileDialogRequest& request) const;
    bool PortalSuits(const FileDialogRequest& request);
    // The portal's choice: a chosen file, whose folder is remembered, or nullopt.
    std::optional<std::filesystem::path> Take(const QtPortalFileChooser::Result& result);
    // Sizes Qt's dialog and its text to the UI scale.
    void Scale(QFileDialog& dialog) const;
    // Runs the dialog; the chosen file, whose folder is remembered.
    std::optional<std::filesystem::path> Run(QFileDialog& dialog);

    QtWindowHost& host_;
    FileDialogFolder folder_;
    QtPortalFileChooser portal_;
    float uiScale_ = 1.0f;
};

} // namespace tarvik
