/*
 * Maps the environment's message locale to the language code that a first start selects.
 */
#include "LocaleLanguage.h"

#include "SettingsConstants.h"

#include <array>

namespace tarvik {

namespace {

struct LocaleLanguage {
    std::string_view language; // the ISO 639 code a locale name starts with
    std::u16string_view code;
};

constexpr std::array<LocaleLanguage, 2> kLocaleLanguages = {{
    {"zh", kChineseLanguageCode},
    {"es", kSpanishLanguageCode},
}};

} // namespace

std::string MessagesLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    for (const char* value : {lcAll, lcMessages, lang})
        if (value && *value)
            return value;
    return {};
}

std::u16string_view LanguageCodeForLocale(std::string_view locale)
{
    // "language[_territory][.codeset][@modifier]"
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    for (const LocaleLanguage& entry : kLocaleLanguages)
        if (language == entry.language)
            return entry.code;
    return kEnglishLanguageCode;
}

} // namespace tarvik
