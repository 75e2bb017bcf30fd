/*
 * Holds the game's texts in memory, by key and then by language. Init reads them from XML and
 * notes the device's language; the lookups then use the player's chosen language, or the device's
 * until there are settings. The other text getters go through FindString, and those built on
 * GetString also report a missing text.
 */
#include "shell/languages_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>

#include "core/text.h"
#include "engine/problems.h"
#include "meta/game_control.h"
#include "meta/settings.h"

namespace fern::LanguagesManager {
namespace {

using Translations = std::array<std::string, languages.size()>;

// The transparent comparison lets a string_view be looked up without first making a string of it.
std::map<std::string, Translations, std::less<>> texts;
int languageOfDevice = ENGLISH;

// Related languages share a text: "ca" gives Spanish and "uk" Russian, while an unlisted code such
// as "fr" gives English. Codes are compared whole.
int IndexOf(std::string_view code) {
  if (code == "es" || code == "ca" || code == "eu") return SPANISH;
  if (code == "ru" || code == "uk" || code == "be") return RUSSIAN;
  return ENGLISH;
}

// Joins all text under a node in document order, so "Buy <b>two</b>" gives "Buy two". An empty
// node, as from a search that found nothing, gives "".
std::string TextBelow(const pugi::xml_node& node) {
  std::string text = node.value();
  for (const pugi::xml_node& child : node.children()) text += TextBelow(child);
  return text;
}

// Of several entries with one key, the first that has a text in a language gives it.
void ReadEntries(const pugi::xml_node& parent) {
  for (const pugi::xml_node& node : parent.children()) {
    if (std::string_view(node.name()) == "t") {
      Translations& translations = texts[node.attribute("id").value()];
      // The attribute "l" holds the index in `languages`, so the order of that array and the
      // numbers in the file have to change together.
      for (std::size_t language = 0; language < translations.size(); ++language) {
        if (!translations[language].empty()) continue;
        translations[language] = TextBelow(node.find_node([index = std::to_string(language)](const pugi::xml_node& v) {
          return std::string_view(v.name()) == "v" && v.attribute("l").value() == index;
        }));
      }
    }
    ReadEntries(node);
  }
}

}  // namespace

void Init(std::string_view xml, std::string_view deviceLanguage) {
  languageOfDevice = IndexOf(deviceLanguage);
  // The old texts go before the parsing, so after a throw there are none at all.
  texts.clear();
  pugi::xml_document xmlDoc;
  // Without parse_ws_pcdata the parser would drop text made only of spaces, such as the space
  // between two marked-up words.
  const auto result = xmlDoc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) {
    throw std::runtime_error(
        fmt::format("the language file xml/texts.xml is damaged at {}: {}",
                    LineAndColumn(xml, static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0))),
                    result.description()));
  }
  ReadEntries(xmlDoc.document_element());
}

int GetLanguage() { return languageOfDevice; }

int GetSelectedLanguage() { return GameControl::settings ? GameControl::settings->langIdx : GetLanguage(); }

std::string GetCulture() { return std::array{"en-US", "es-ES", "ru-RU"}[GetLanguage()]; }

// A negative index turns into a huge one in the cast, so the one comparison rejects it as well as
// an index past the end.
std::string FindString(std::string_view id) {
  const auto entry = texts.find(id);
  const auto language = static_cast<std::size_t>(GetSelectedLanguage());
  return entry != texts.end() && language < languages.size() ? entry->second[language] : "";
}

std::string GetString(std::string_view id) {
  std::string text = FindString(id);
  // An empty id is taken as a wish for no text and is not reported.
  if (text.empty() && !id.empty()) Problems::Missing("text", id);
  return text;
}

std::string GetStringFUC(std::string_view id) { return FirstToUpper(GetString(id)); }

std::string GetStringByCount(std::string_view id, long long count) {
  return std::string(ByCount(GetString(id), count));
}

std::size_t PluralForms() { return GetSelectedLanguage() == RUSSIAN ? 3 : 2; }

}  // namespace fern::LanguagesManager
