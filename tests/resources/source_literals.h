#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace fern {

// The strings in the game's code that start with `prefix`. This reaches the names that no catalogue lists and that a
// playtest meets only by luck, such as the reason for a rare refusal.
inline std::set<std::string> LiteralsStartingWith(std::string_view prefix) {
  std::set<std::string> literals;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(FERN_RESOURCES_DIR "/../src")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      std::istringstream pieces(line.substr(0, line.find("//")));
      for (std::string code, literal; std::getline(pieces, code, '"') && std::getline(pieces, literal, '"');) {
        if (literal.starts_with(prefix)) literals.insert(literal);
      }
    }
  }
  return literals;
}

}  // namespace fern
