#pragma once

#include <string>
#include <string_view>

namespace tarvik {

// The locale that names the language of messages: the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty (null for one that is not set); empty when none is.
[[nodiscard]] std::string MessagesLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The language a first start selects for a locale such as "zh_CN.UTF-8": Chinese locales the
// Chinese file, Spanish ones the Spanish file, any other (and none) English.
[[nodiscard]] std::u16string_view LanguageCodeForLocale(std::string_view locale);

} // namespace tarvik
