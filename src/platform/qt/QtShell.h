#pragma once

#include "platform/Shell.h"

namespace tarvik {

class QtShell final : public Shell {
public:
    bool openUrl(const std::u16string& url) override;
    bool openMouseSettings() override;
};

} // namespace tarvik
