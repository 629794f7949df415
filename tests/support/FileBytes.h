#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvik::test {

// FF FE followed by the UTF-16LE code units of `text`.
[[nodiscard]] std::string Utf16File(std::u16string_view text);

void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
[[nodiscard]] std::string ReadBytes(const std::filesystem::path& path);

} // namespace tarvik::test
