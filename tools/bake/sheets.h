#pragma once

#include <filesystem>
#include <vector>

#include "expander.h"

namespace fern::bake {

// Writes labelled contact sheets of baked pictures, FOLDER-1.png and on for each folder of sources.
// A `cell` of 0 lets each folder's pictures choose the size of their cells.
void WriteSheets(const std::vector<Picture>& pictures, const std::filesystem::path& baked,
                 const std::filesystem::path& sheets, int cell);

}  // namespace fern::bake
