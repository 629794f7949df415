/*
 * Builds the text table the settings tests share: button names, "DPI +" as text 42, "Profile 1" to
 * "Profile 5" as texts 85 to 89, and "Wave" as text 100.
 */
#include "SettingsTestSupport.h"

namespace tarvik::test {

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
