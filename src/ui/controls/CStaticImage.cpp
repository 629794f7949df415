/*
 * Holds one picture in the normal slot, loaded by SetImage, and Draw paints that slot through the
 * base class's DrawImage on every paint.
 */
#include "ui/controls/CStaticImage.h"

namespace tarvik {

CStaticImage::CStaticImage(CDlgBase& parent, unsigned id, const Rect& rect, std::u16string text, int visible,
                           int enabled, int locked)
    : CButtonBase(parent, id, rect, std::move(text), visible, enabled, locked)
{
}

bool CStaticImage::SetImage(const std::filesystem::path& relativeName)
{
    return LoadImage(Slot::Normal, relativeName);
}

void CStaticImage::Draw(Canvas& canvas, const Rect&)
{
    DrawImage(canvas, Slot::Normal);
}


} // namespace tarvik
