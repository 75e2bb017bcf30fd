#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>

#include "colour.h"

namespace fern::bake {

struct Source {
  std::string name;  // Relative to the art folder: "items/fruit.svg".
  std::string text;
  pugi::xml_document document;
};

// Every source, with the parts and colours that they share.
class Library {
 public:
  void AddFolder(const std::filesystem::path& folder);
  void Add(std::string name, std::string text);

  const std::deque<Source>& Sources() const { return sources_; }
  const Palette& Colours() const { return palette_; }
  // An empty node if there is none.
  pugi::xml_node FindPart(std::string_view name) const;
  // "items/fruit.svg:12"
  std::string Locate(pugi::xml_node node) const;

 private:
  std::deque<Source> sources_;
  std::map<std::string, pugi::xml_node, std::less<>> parts_;
  Palette palette_;
};

}  // namespace fern::bake
