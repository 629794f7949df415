#include "platform/headless/HeadlessPlatform.h"

#include "platform/qt/QtFonts.h"

namespace tarvik {

HeadlessPlatform::HeadlessPlatform(HeadlessInstanceRegistry& registry, std::filesystem::path applicationFolder,
                                   std::filesystem::path userDataBase)
    : singleInstance_(registry, host_), paths_(std::move(applicationFolder), std::move(userDataBase))
{
    // Text is measured and drawn with the faces the desktop program uses.
    RegisterFallbackFonts();
}

std::unique_ptr<EditField> HeadlessPlatform::CreateEditField(WindowId window, const Rect& clientRect)
{
    return std::make_unique<HeadlessEditField>(editFields_, window, clientRect);
}

} // namespace tarvik
