/*
 * Bounds-checked access to the fixed array of texts: a read outside 0..499 returns one shared
 * empty string, and a write outside it is dropped.
 */
#include "UiTextTable.h"

namespace tarvik {
namespace {

bool InRange(int number)
{
    return number >= 0 && number < kUiTextCount;
}

const std::u16string kNoText;

} // namespace

const std::u16string& UiTextTable::Text(int number) const
{
    return InRange(number) ? texts_[static_cast<std::size_t>(number)] : kNoText;
}

void UiTextTable::SetText(int number, std::u16string text)
{
    if (InRange(number))
        texts_[static_cast<std::size_t>(number)] = std::move(text);
}

void UiTextTable::Clear()
{
    for (std::u16string& text : texts_)
        text.clear();
    // The default UiFont is the Chinese face and height.
    font_ = UiFont{};
}

} // namespace tarvik
