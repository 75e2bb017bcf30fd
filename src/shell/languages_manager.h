#pragma once

#include <array>
#include <string>
#include <string_view>

// Every word that the player reads, by key, in the language in use. No language stands in for another.
namespace fern::LanguagesManager {

inline constexpr int ENGLISH = 0;
inline constexpr int SPANISH = 1;
inline constexpr int RUSSIAN = 2;
inline constexpr std::array<std::string_view, 3> languages{"english", "español", "русский"};

// `xml` is the language file's text and `deviceLanguage` a code such as "ca". Throws if the text is not XML, naming the
// line and column where the parser stopped.
void Init(std::string_view xml, std::string_view deviceLanguage);

// The device's language, as an index of `languages`.
int GetLanguage();
// The player's choice, or the device's language before there are settings.
int GetSelectedLanguage();
// "en-US", "es-ES" or "ru-RU", by the device's language.
std::string GetCulture();

// "" when there is no such text, which is also reported as a problem.
std::string GetString(std::string_view id);
// The same with its first letter in upper case.
std::string GetStringFUC(std::string_view id);
// The form of a word that stands beside `count`, from a text that lists its forms by '|' ("coin|coins").
std::string GetStringByCount(std::string_view id, long long count);
// How many forms of a word by number the language in use tells apart: 3 in Russian, 2 in the others.
std::size_t PluralForms();
// For a text that need not exist.
std::string FindString(std::string_view id);

}  // namespace fern::LanguagesManager
