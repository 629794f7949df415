/*
 * Records shell calls instead of starting anything. OpenUrl always succeeds; the other two calls
 * report the presence flags the test set.
 */
#include "platform/headless/HeadlessShell.h"

namespace tarvik {

bool HeadlessShell::OpenUrl(const std::u16string& url)
{
    urls_.push_back(url);
    return true;
}

bool HeadlessShell::OpenMouseSettings()
{
    ++mouseSettings_;
    return mouseSettingsProgram_;
}

bool HeadlessShell::ShowNotification(const std::u16string& summary, const std::u16string& body, int timeoutMs)
{
    // With no service, the notification is not recorded at all.
    if (!notificationService_)
        return false;
    notifications_.push_back({summary, body, timeoutMs});
    return true;
}

} // namespace tarvik
