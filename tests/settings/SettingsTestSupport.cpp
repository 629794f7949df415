#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace tarvik::test {

std::string Utf16File(std::u16string_view text)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

UiTextTable NamedTexts()
{
    UiTextTable texts;
    texts.SetText(20, u"Left Button");
    texts.SetText(21, u"Right Button");
    texts.SetText(22, u"Middle Button");
    texts.SetText(23, u"Forward");
    texts.SetText(24, u"Back");
    texts.SetText(26, u"DPI Loop");
    texts.SetText(33, u"Fire Mode");
    texts.SetText(42, u"DPI +");
    for (int slot = 0; slot < 5; ++slot)
        texts.SetText(85 + slot, u"Profile " + std::u16string(1, static_cast<char16_t>(u'1' + slot)));
    texts.SetText(100, u"Wave");
    return texts;
}

} // namespace tarvik::test
