#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "expander.h"

namespace fern::bake {

// The pictures whose path or source starts with one of the prefixes; with no prefix, all of them.
std::vector<Picture> CollectPictures(const Library& library, const std::vector<std::string>& prefixes);

std::filesystem::path FileOf(const std::string& path, const std::filesystem::path& folder);

enum class Others { Keep, Remove };

// Renders those pictures that differ from what the folder holds, and returns how many did.
// `others` says what becomes of pictures from earlier bakes that are not in the list.
size_t Bake(const std::vector<Picture>& pictures, const std::filesystem::path& folder, Others others);

}  // namespace fern::bake
