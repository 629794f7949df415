#pragma once

#include "platform/Shell.h"
#include "platform/qt/QtDesktopNotifications.h"

namespace tarvik {

class QtShell final : public Shell {
public:
    // Construct it after the application's name and desktop file name are set: the
    // notifications carry them.
    QtShell();
    bool openUrl(const std::u16string& url) override;
    bool openMouseSettings() override;
    bool showNotification(const std::u16string& summary, const std::u16string& body, int timeoutMs) override;
    void copyToClipboard(const std::u16string& text) override;

private:
    QtDesktopNotifications notifications_;
};

} // namespace tarvik
