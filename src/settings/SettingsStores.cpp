/*
 * Function-local statics hold one text table and one settings store; the table is built first, so
 * it outlives the settings that keep a reference to it.
 */
#include "SettingsStores.h"

namespace tarvik {

UiTextTable& TheUiTexts()
{
    static UiTextTable texts;
    return texts;
}

Settings& TheSettings()
{
    static Settings settings(TheUiTexts());
    return settings;
}

const std::u16string& UiText(int number)
{
    return TheUiTexts().Text(number);
}

void ResetSettingsStores()
{
    TheUiTexts().Clear();
    TheSettings().Clear();
}

} // namespace tarvik
