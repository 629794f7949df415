#pragma once

#include "SettingsConstants.h"

#include <array>
#include <string>

namespace tarvik {

// The face, pixel height (already multiplied by the UI scale) and character set of the font that
// every control and popup uses. The initial values hold until a language file is read completely.
struct UiFont {
    std::u16string face{kChineseFontFace};
    int height = kChineseFontHeight;
    int charset = kChineseFontCharset;

    friend bool operator==(const UiFont&, const UiFont&) = default;
};

// The 500 UI texts, numbered 0..499, all empty until a language file is loaded, and the UI font.
class UiTextTable {
public:
    // Entry `number`; empty for a number outside 0..499.
    [[nodiscard]] const std::u16string& Text(int number) const;
    // Sets entry `number`; a number outside 0..499 changes nothing.
    void SetText(int number, std::u16string text);

    [[nodiscard]] const UiFont& Font() const { return font_; }
    void SetFont(UiFont font) { font_ = std::move(font); }

    // Back to the start-up state: every text empty, the initial font.
    void Clear();

private:
    std::array<std::u16string, kUiTextCount> texts_;
    UiFont font_;
};

} // namespace tarvik
