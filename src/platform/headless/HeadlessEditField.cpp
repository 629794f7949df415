/*
 * Keeps a test registry of edit fields by window and plays typing and pasting into them. Each
 * field adds itself when built and removes itself when destroyed, so the registry lists only live
 * fields.
 */
#include "platform/headless/HeadlessEditField.h"

#include <algorithm>

namespace tarvik {

namespace {

constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kDelete = 0x7F;

} // namespace

void HeadlessEditFieldRegistry::Remove(const HeadlessEditField& field)
{
    std::erase_if(fields_, [&field](const Entry& e) { return e.field == &field; });
}

std::vector<HeadlessEditField*> HeadlessEditFieldRegistry::FieldsOn(WindowId window) const
{
    std::vector<HeadlessEditField*> found;
    for (const Entry& e : fields_) {
        if (e.window == window)
            found.push_back(e.field);
    }
    return found;
}

HeadlessEditField::HeadlessEditField(HeadlessEditFieldRegistry& registry, WindowId window, const Rect& r)
    : registry_(registry), rect_(r)
{
    registry_.Add(window, *this);
}

HeadlessEditField::~HeadlessEditField()
{
    registry_.Remove(*this);
}

void HeadlessEditField::Type(std::u16string_view text)
{
    for (const char16_t c : text) {
        // Control characters and DEL skip the character handler but still go into the text, e.g. a
        // typed tab (0x09).
        if (onCharacter_ && c >= kFirstPrintable && c != kDelete)
            onCharacter_(c);
        // A full field drops the character, yet the edit callback still runs for it.
        if (int(text_.size()) < maxLength_)
            text_.push_back(c);
        if (onEdited_)
            onEdited_();
    }
}

void HeadlessEditField::Replace(std::u16string_view text)
{
    SetText(std::u16string(text));
    if (onEdited_)
        onEdited_();
}

} // namespace tarvik
