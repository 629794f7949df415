/*
 * A Shell for a Qt desktop that opens web addresses and the mouse settings, shows notifications
 * and fills the clipboard; it owns its notifications object for its whole life.
 */
#pragma once

#include "platform/Shell.h"
#include "platform/qt/DesktopIdentity.h"
#include "platform/qt/QtDesktopNotifications.h"

namespace tarvik {

class QtShell final : public Shell {
public:
    // The notifications carry the identity.
    explicit QtShell(const DesktopIdentity& identity);
    bool OpenUrl(const std::u16string& url) override;
    bool OpenMouseSettings() override;
    bool ShowNotification(const std::u16string& summary, const std::u16string& body, int timeoutMs) override;
    void CopyToClipboard(const std::u16string& text) override;

private:
    QtDesktopNotifications notifications_;
};

} // namespace tarvik
