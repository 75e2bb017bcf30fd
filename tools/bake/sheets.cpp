/*
 * Lays out baked pictures in labelled grids and writes each grid as a PNG. WriteSheets groups the
 * pictures by the first part of their source, cuts each group into pages, and only then draws the
 * pages in parallel through Write and DrawCell. The pages point into the groups' lists, so these
 * must stay unchanged until the drawing ends. The WebP files must already be in `baked`, since
 * DrawCell reads them from there.
 */
#include "sheets.h"

#include <fmt/format.h>

#include <map>
#include <span>

#include "canvas.h"
#include "oven.h"
#include "parallel.h"

namespace fern::bake {
namespace {

namespace fs = std::filesystem;

constexpr int SHEET_WIDTH = 1960;
constexpr int SHEET_HEIGHT = 1500;
constexpr int GAP = 10;
constexpr int LABEL_HEIGHT = 14;
constexpr int SMALLEST_CELL = 128;
constexpr int LARGEST_CELL = 380;

struct Sheet {
  fs::path file;
  std::span<const Picture* const> pictures;
  int cell, columns;
};

// The median of the longer sides, so a few huge pictures do not set the size: 100, 200 and 900
// give 200. The list must not be empty.
int UsualSize(const std::vector<const Picture*>& pictures) {
  std::vector<int> sizes;
  sizes.reserve(pictures.size());
  for (const Picture* picture : pictures) sizes.push_back(std::max(picture->width, picture->height));
  std::ranges::sort(sizes);
  return std::clamp(sizes[sizes.size() / 2], SMALLEST_CELL, LARGEST_CELL);
}

// A long name is squeezed, so that it keeps out of its neighbour's.
void DrawLabel(cairo_t* pen, const std::string& name, double cell) {
  cairo_text_extents_t extents;
  cairo_text_extents(pen, name.c_str(), &extents);
  cairo_save(pen);
  cairo_set_source_rgb(pen, 1, 1, 1);
  cairo_move_to(pen, 0, cell + LABEL_HEIGHT - 2);
  cairo_scale(pen, std::min(1.0, cell / extents.x_advance), 1);
  cairo_show_text(pen, name.c_str());
  cairo_restore(pen);
}

// Leaves the pen moved and scaled, so the caller has to save and restore it. The label goes first,
// while units are still the sheet's pixels.
void DrawCell(cairo_t* pen, const Picture& picture, const fs::path& baked, double cell) {
  DrawLabel(pen, picture.path.substr(picture.path.rfind('/') + 1), cell);

  // The backing has the picture's own shape, which shows what is cut off at an edge.
  const double scale = cell / std::max(picture.width, picture.height);
  cairo_translate(pen, (cell - picture.width * scale) / 2, (cell - picture.height * scale) / 2);
  cairo_scale(pen, scale, scale);
  cairo_set_source_rgb(pen, 0.5, 0.58, 0.47);
  cairo_rectangle(pen, 0, 0, picture.width, picture.height);
  cairo_fill(pen);
  for (const auto& layer : picture.onSheet) {
    cairo_set_source_surface(pen, ReadPicture(FileOf(layer, baked)).get(), 0, 0);
    cairo_paint(pen);
  }
}

void Write(const Sheet& sheet, const fs::path& baked) {
  const int count = static_cast<int>(sheet.pictures.size());
  const int across = sheet.cell + GAP, down = across + LABEL_HEIGHT;
  // Five pictures in four columns of 128 need 10 + 4 * 138 = 562 across and 10 + 2 * 152 = 314
  // down.
  Canvas canvas(GAP + std::min(count, sheet.columns) * across,
                GAP + (count + sheet.columns - 1) / sheet.columns * down);
  cairo_t* pen = canvas.Pen();
  cairo_set_source_rgb(pen, 0.25, 0.29, 0.26);
  cairo_paint(pen);
  cairo_select_font_face(pen, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(pen, LABEL_HEIGHT - 2);
  for (int i = 0; i < count; ++i) {
    const int row = i / sheet.columns;
    const int column = i % sheet.columns;
    cairo_save(pen);
    cairo_translate(pen, GAP + column * across, GAP + row * down);
    DrawCell(pen, *sheet.pictures[i], baked, sheet.cell);
    cairo_restore(pen);
  }
  canvas.WritePng(sheet.file);
}

}  // namespace

void WriteSheets(const std::vector<Picture>& pictures, const fs::path& baked, const fs::path& sheets, int cell) {
  std::map<std::string, std::vector<const Picture*>> byFolder;
  // A source without a slash forms a group under its whole name.
  for (const Picture& picture : pictures)
    if (!picture.onSheet.empty()) byFolder[picture.source.substr(0, picture.source.find('/'))].push_back(&picture);

  std::vector<Sheet> pages;
  for (const auto& [folder, members] : byFolder) {
    const auto fileOf = [&, name = folder](size_t page) { return sheets / fmt::format("{}-{}.png", name, page); };
    // Removes old pages from 1 up to the first missing number, so that a run with fewer pages
    // leaves none of them behind.
    size_t stale = 1;
    while (fs::remove(fileOf(stale))) ++stale;

    const int size = cell > 0 ? cell : UsualSize(members);
    const int columns = std::max(1, SHEET_WIDTH / (size + GAP));
    // Cells of 380 fit 1960 / 390 = 5 across and 1500 / 404 = 3 down, so 15 to a page. Even an
    // oversized cell gets one place.
    const size_t perPage = columns * std::max(1, SHEET_HEIGHT / (size + GAP + LABEL_HEIGHT));
    for (size_t first = 0; first < members.size(); first += perPage) {
      const auto onPage = std::span(members).subspan(first, std::min(perPage, members.size() - first));
      pages.push_back({fileOf(first / perPage + 1), onPage, size, columns});
      fmt::print("{}\n", pages.back().file.string());
    }
  }
  InParallel(pages.size(), [&](size_t i) { Write(pages[i], baked); });
}

}  // namespace fern::bake
