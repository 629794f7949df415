#include "platform/headless/HeadlessShell.h"

namespace tarvik {

bool HeadlessShell::openUrl(const std::u16string& url)
{
    urls_.push_back(url);
    return true;
}

bool HeadlessShell::openMouseSettings()
{
    ++mouseSettings_;
    return true;
}

} // namespace tarvik
