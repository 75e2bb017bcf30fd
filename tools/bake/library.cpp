/*
 * Loads the sources and indexes the parts and colours that they share. AddFolder settles the order
 * and passes each file to Add, which parses it and fills parts_ and palette_; Locate later leads
 * from a node back to its file and line.
 */
#include "library.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fern::bake {
namespace {

std::string Place(const Source& source, ptrdiff_t offset) {
  const auto before = std::string_view(source.text).substr(0, offset);
  return fmt::format("{}:{}", source.name, 1 + std::ranges::count(before, '\n'));
}

}  // namespace

void Library::AddFolder(const std::filesystem::path& folder) {
  // The kit comes first, so that other files can mix colours of their own from its palette.
  std::set<std::pair<bool, std::string>> names;
  // The set sorts false before true and then by name, so the order does not depend on the file
  // system.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const auto name = entry.path().lexically_relative(folder).generic_string();
    if (name.ends_with(".svg")) names.emplace(!name.starts_with("kit/"), name);
  }
  for (const auto& [outsideKit, name] : names) {
    std::ostringstream text;
    text << std::ifstream(folder / name).rdbuf();
    Add(name, text.str());
  }
}

void Library::Add(std::string name, std::string text) {
  // A deque keeps its elements in place as it grows. The nodes in parts_ rely on that, since they
  // point into these documents.
  Source& source = sources_.emplace_back();
  source.name = std::move(name);
  source.text = std::move(text);
  if (const auto result = source.document.load_string(source.text.c_str()); !result) {
    throw std::runtime_error(fmt::format("{}: {}", Place(source, result.offset), result.description()));
  }
  const auto root = source.document.document_element();
  for (const auto part : root.children("part")) {
    const auto [first, isNew] = parts_.emplace(part.attribute("name").value(), part);
    if (!isNew)
      throw std::runtime_error(
          fmt::format("{}: {} already has a part \"{}\"", Locate(part), Locate(first->second), first->first));
  }
  for (const auto palette : root.children("palette")) {
    for (const auto colour : palette.attributes()) palette_.Add(colour.name(), colour.value());
  }
}

pugi::xml_node Library::FindPart(std::string_view name) const {
  const auto found = parts_.find(name);
  return found == parts_.end() ? pugi::xml_node() : found->second;
}

std::string Library::Locate(pugi::xml_node node) const {
  // The node must belong to one of the sources; its root tells which.
  const auto source = std::ranges::find_if(sources_, [&](const Source& s) { return s.document.root() == node.root(); });
  return Place(*source, node.offset_debug());
}

}  // namespace fern::bake
