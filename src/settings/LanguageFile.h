#pragma once

#include "UiTextTable.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvik {

// The language code from the selection file: the value after '=' on the line below the
// "[ChangeLanguage]" header (or that whole line when it has no usable '='); the first line itself
// when the header is missing; empty when the file cannot be read.
[[nodiscard]] std::u16string ReadLanguageSelection(const std::filesystem::path& selectionFile);

// The language file for a code: "EN" English, "CN" Chinese, anything else Spanish.
[[nodiscard]] std::string_view LanguageFileName(std::u16string_view languageCode);

// Reads "[Setting]" and "number=text" lines into the table (a later line for a number replaces
// an earlier one; numbers outside 0..499 are ignored). True only when the file was read to its end;
// then the UI font is set from entry 0 and the UI scale. On a malformed line the entries read so
// far stay and the font is left alone.
[[nodiscard]] bool ReadLanguageFile(const std::filesystem::path& languageFile, UiTextTable& texts, float uiScale);

// Selection file, then the chosen language file, both in `configFolder`.
[[nodiscard]] bool LoadLanguage(UiTextTable& texts, const std::filesystem::path& configFolder, float uiScale);

} // namespace tarvik
