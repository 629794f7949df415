#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvik {

// UTF-8 <-> UTF-16 for paths and for text that arrives as bytes. Bytes that are not valid UTF-8
// become the lone surrogates U+DC80..U+DCFF and turn back into the same bytes, so any Linux path
// survives a trip through a UTF-16 settings file. Other lone surrogates encode as U+FFFD.
[[nodiscard]] std::u16string Utf8ToUtf16(std::string_view bytes);
[[nodiscard]] std::string Utf16ToUtf8(std::u16string_view text);

[[nodiscard]] std::u16string PathToText(const std::filesystem::path& path);
[[nodiscard]] std::filesystem::path TextToPath(std::u16string_view text);

} // namespace tarvik
