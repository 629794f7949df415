#include "platform/headless/HeadlessEditField.h"

#include <algorithm>

namespace tarvik {

namespace {

constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kDelete = 0x7F;

} // namespace

void HeadlessEditFieldRegistry::remove(const HeadlessEditField& field)
{
    std::erase_if(fields_, [&field](const Entry& e) { return e.field == &field; });
}

std::vector<HeadlessEditField*> HeadlessEditFieldRegistry::on(WindowId window) const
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
    registry_.add(window, *this);
}

HeadlessEditField::~HeadlessEditField() { registry_.remove(*this); }

void HeadlessEditField::type(std::u16string_view text)
{
    for (const char16_t c : text) {
        if (onCharacter_ && c >= kFirstPrintable && c != kDelete)
            onCharacter_(c);
        if (int(text_.size()) < maxLength_)
            text_.push_back(c);
    }
}

} // namespace tarvik
