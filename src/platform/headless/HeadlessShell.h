#pragma once

#include "platform/Shell.h"

#include <vector>

namespace tarvik {

// Records what would have been started.
class HeadlessShell final : public Shell {
public:
    bool openUrl(const std::u16string& url) override;
    bool openMouseSettings() override;

    const std::vector<std::u16string>& openedUrls() const { return urls_; }
    int mouseSettingsOpened() const { return mouseSettings_; }

private:
    std::vector<std::u16string> urls_;
    int mouseSettings_ = 0;
};

} // namespace tarvik
