#include "platform/headless/HeadlessPlatform.h"

namespace tarvik {

HeadlessPlatform::HeadlessPlatform(HeadlessInstanceRegistry& registry, std::filesystem::path applicationFolder,
                                   std::filesystem::path userDataBase)
    : singleInstance_(registry, host_), paths_(std::move(applicationFolder), std::move(userDataBase))
{
}

std::unique_ptr<EditField> HeadlessPlatform::createEditField(WindowId window, const Rect& clientRect)
{
    return std::make_unique<HeadlessEditField>(editFields_, window, clientRect);
}

} // namespace tarvik
