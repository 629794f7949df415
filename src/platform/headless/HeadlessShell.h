#pragma once

#include "platform/Shell.h"

#include <vector>

namespace tarvik {

struct HeadlessNotification {
    std::u16string summary;
    std::u16string body;
    int timeoutMs = 0;
    friend bool operator==(const HeadlessNotification&, const HeadlessNotification&) = default;
};

// Records what would have been started.
class HeadlessShell final : public Shell {
public:
    bool OpenUrl(const std::u16string& url) override;
    bool OpenMouseSettings() override;
    // Recorded; the last one replaced the one before, as on a desktop.
    bool ShowNotification(const std::u16string& summary, const std::u16string& body, int timeoutMs) override;
    void CopyToClipboard(const std::u16string& text) override { clipboard_ = text; }

    const std::vector<std::u16string>& OpenedUrls() const { return urls_; }
    int MouseSettingsOpened() const { return mouseSettings_; }
    const std::u16string& Clipboard() const { return clipboard_; }
    const std::vector<HeadlessNotification>& Notifications() const { return notifications_; }
    // Without a notification service, showNotification fails.
    void SetNotificationService(bool present) { notificationService_ = present; }
    // Without a mouse settings program, openMouseSettings fails (the attempt still counts).
    void SetMouseSettingsProgram(bool present) { mouseSettingsProgram_ = present; }

private:
    std::vector<std::u16string> urls_;
    int mouseSettings_ = 0;
    std::vector<HeadlessNotification> notifications_;
    bool notificationService_ = true;
    bool mouseSettingsProgram_ = true;
    std::u16string clipboard_;
};

} // namespace tarvik
