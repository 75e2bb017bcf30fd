#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "core/text.h"

namespace fern {

// Reads a file of the content. Returns "" when it parses, or else what to mend: "resources/xml/texts.xml cannot be
// read: line 812, column 14: Start-end tags mismatch", counting characters as an editor does. A tag left open is found
// at the next end tag, its parent's, so the place may lie after it.
inline std::string LoadXml(pugi::xml_document& document, const std::filesystem::path& file, const std::string& shown,
                           unsigned options = pugi::parse_default) {
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  const std::string text = content.str();
  if (text.empty() && !std::filesystem::exists(file)) return shown + " cannot be read: there is no such file";
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options);
  if (result) return "";
  return fmt::format("{} cannot be read: {}: {}", shown, LineAndColumn(text, static_cast<std::size_t>(result.offset)),
                     result.description());
}

}  // namespace fern
