/*
 * Runs a bake from the command line: loads the library, collects the wanted pictures, bakes them
 * and, if asked, writes contact sheets. An exception from these steps is printed and gives exit
 * code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "oven.h"
#include "sheets.h"

int main(int argc, char** argv) try {
  using namespace fern::bake;

  std::string art = FERN_ART_DIR, baked = FERN_BAKED_DIR, sheets;
  std::vector<std::string> only;
  int cell = 0;
  CLI::App app("Turns the SVG sources into the game's pictures, redoing only what changed.");
  app.add_option("--art", art, "Folder of the sources");
  app.add_option("--out", baked, "Folder of the pictures");
  app.add_option("--only", only, "Only pictures whose path or source starts like this");
  app.add_option("--sheets", sheets, "Also write contact sheets to this folder");
  app.add_option("--cell", cell, "Size of a picture on the sheets, in pixels");
  CLI11_PARSE(app, argc, argv);

  Library library;
  library.AddFolder(art);
  const auto pictures = CollectPictures(library, only);
  // With --only the list holds just some of the pictures, so files of the others must stay. A full
  // run knows them all.
  const size_t redone = Bake(pictures, baked, only.empty() ? Others::Remove : Others::Keep);
  fmt::print("Baked {} of {} pictures\n", redone, pictures.size());
  if (!sheets.empty()) WriteSheets(pictures, baked, sheets, cell);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "bake: {}\n", error.what());
  return 1;
}
