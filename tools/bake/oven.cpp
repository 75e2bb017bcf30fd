#include "oven.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <stdexcept>

#include "canvas.h"
#include "parallel.h"

namespace fern::bake {
namespace {

namespace fs = std::filesystem;

// For each baked picture, the hash of the SVG that it was made from.
using Ledger = std::map<std::string, size_t>;
constexpr const char* LEDGER_FILE = "pictures.txt";
constexpr size_t UNFINISHED = 0;

Ledger ReadLedger(const fs::path& folder) {
  Ledger ledger;
  std::ifstream file(folder / LEDGER_FILE);
  size_t hash = 0;
  for (std::string path; file >> hash >> std::ws && std::getline(file, path);) ledger[path] = hash;
  return ledger;
}

void WriteLedger(const Ledger& ledger, const fs::path& folder) {
  fs::create_directories(folder);
  std::ofstream file(folder / LEDGER_FILE);
  for (const auto& [path, hash] : ledger) file << hash << ' ' << path << '\n';
  if (!file.flush()) throw std::runtime_error("cannot write in " + folder.string());
}

size_t HashOf(const Picture& picture) { return std::hash<std::string>()(picture.svg); }

// Decoding a backdrop would hold up the opening of its screen, and most windows show it at half size or less.
// So a large picture also gets a copy of that size which is quick to read.
constexpr int LARGE_AREA = 600 * 600;

fs::path HalfFileOf(const std::string& path, const fs::path& folder) { return folder / (path + ".half.zst"); }

// The pieces of the widgets are small, sharp and stretched: lossy, their edges would show it.
bool KeepsEveryPixel(const Picture& picture) { return picture.path.starts_with("ui/"); }

void RemoveOthers(Ledger& ledger, const std::vector<Picture>& pictures, const fs::path& folder) {
  Ledger others = ledger;
  for (const Picture& picture : pictures) others.erase(picture.path);
  for (const auto& [path, hash] : others) {
    fs::remove(FileOf(path, folder));
    fs::remove(HalfFileOf(path, folder));
    ledger.erase(path);
  }
}

void Render(const Picture& picture, const fs::path& folder) try {
  Canvas canvas(picture.width, picture.height);
  canvas.DrawSvg(picture.svg);
  // What an older bake left.
  fs::remove(folder / (picture.path + ".png"));
  fs::remove(folder / (picture.path + ".half"));
  fs::remove(folder / (picture.path + ".half.webp"));
  fs::remove(HalfFileOf(picture.path, folder));
  if (picture.width * picture.height >= LARGE_AREA) {
    canvas.Halved().WriteSqueezed(HalfFileOf(picture.path, folder));
  }
  canvas.WriteWebp(FileOf(picture.path, folder), KeepsEveryPixel(picture));
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("{} of {}: {}", picture.path, picture.source, error.what()));
}

}  // namespace

std::vector<Picture> CollectPictures(const Library& library, const std::vector<std::string>& prefixes) {
  const auto matches = [&](const std::string& name) {
    return prefixes.empty() ||
           std::ranges::any_of(prefixes, [&](const auto& prefix) { return name.starts_with(prefix); });
  };
  std::vector<std::vector<Picture>> bySource(library.Sources().size());
  InParallel(bySource.size(), [&](size_t i) {
    const Source& source = library.Sources()[i];
    bySource[i] =
        Expand(library, source, [&](const std::string& path) { return matches(source.name) || matches(path); });
  });

  std::vector<Picture> pictures;
  std::map<std::string, std::string> sourceOf;
  for (auto& ofSource : bySource) {
    for (Picture& picture : ofSource) {
      const auto [first, isNew] = sourceOf.emplace(picture.path, picture.source);
      if (!isNew)
        throw std::runtime_error(
            fmt::format("{} is drawn in {} and again in {}", picture.path, first->second, picture.source));
      pictures.push_back(std::move(picture));
    }
  }
  return pictures;
}

fs::path FileOf(const std::string& path, const fs::path& folder) { return folder / (path + ".webp"); }

size_t Bake(const std::vector<Picture>& pictures, const fs::path& folder, Others others) {
  Ledger ledger = ReadLedger(folder);
  if (others == Others::Remove) RemoveOthers(ledger, pictures, folder);

  std::vector<const Picture*> due;
  for (const Picture& picture : pictures) {
    if (ledger[picture.path] == HashOf(picture) && fs::exists(FileOf(picture.path, folder))) continue;
    ledger[picture.path] = UNFINISHED;
    due.push_back(&picture);
  }
  // Written before as well as after, so that a bake that is cut short is done again.
  WriteLedger(ledger, folder);
  // The large ones go first, so that no core is left alone with one at the end.
  std::ranges::stable_sort(due, std::greater(),
                           [](const Picture* picture) { return picture->width * picture->height; });
  InParallel(due.size(), [&](size_t i) { Render(*due[i], folder); });
  for (const Picture* picture : due) ledger[picture->path] = HashOf(*picture);
  WriteLedger(ledger, folder);
  return due.size();
}

}  // namespace fern::bake
