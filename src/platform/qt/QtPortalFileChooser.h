#pragma once

#include "platform/FileDialogs.h"

#include <QString>
#include <QVariantMap>

#include <filesystem>
#include <optional>

class QWidget;

namespace tarvik {

// The file chooser of the desktop portal (org.freedesktop.portal.FileChooser on the session
// bus): the desktop's own open and save dialogs, drawn at the desktop's own scale. A call returns
// when the user has chosen or cancelled; meanwhile the owner window takes no input, while
// timers and messages go on as in any modal dialog.
class QtPortalFileChooser {
public:
    enum class Outcome {
        Chosen,
        Cancelled,
        Failed, // the portal could not show a dialog: another kind of dialog should be shown
    };
    struct Result {
        Outcome outcome = Outcome::Failed;
        std::filesystem::path path;
    };

    // Whether a portal with a file chooser answers on the session bus; asked once, then
    // remembered for the run.
    [[nodiscard]] bool Available();
    [[nodiscard]] Result OpenFile(QWidget* owner, const FileDialogRequest& request,
                                  const std::filesystem::path& folder);
    [[nodiscard]] Result SaveFile(QWidget* owner, const FileDialogRequest& request, const std::filesystem::path& folder);

private:
    Result Run(QWidget* owner, const QString& method, const QString& title, QVariantMap options);

    std::optional<bool> available_;
};

} // namespace tarvik
