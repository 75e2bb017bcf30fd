/*
 * Reads the command line, sets up the platform objects and runs the game loop until the player
 * quits. Play owns everything that Host refers to and declares it before the game, so the game is
 * destroyed first. An exception from Play, loading included, ends up in main, which shows its text
 * and returns 1.
 */
#include <CLI/CLI.hpp>
#include <future>
#include <thread>

#include "app/application.h"
#include "app/frame_pacer.h"
#include "app/launch_failure.h"
#include "app/pixel_size.h"
#include "platform/folder_lock.h"

namespace fern {
namespace {

void Play(const std::string& dataDir, std::optional<PixelSize> size) {
  const std::string savesFolder = dataDir.empty() ? DesktopDevice::DataFolder() : dataDir;
  LockedFolderStore files(savesFolder);
  Window window("Fern Hollows", size);
  const std::unique_ptr<Audio> audio = Audio::Open(BAKED_FOLDER);
  SystemClock clock;
  SystemTimeZone zone;
  DesktopDevice device;
  DiskFileStore cache(dataDir.empty() ? DesktopDevice::CacheFolder() : dataDir + "/cache");
  const auto seed = static_cast<std::uint64_t>(ToFileTime(clock.Now()));
  const Host host{clock, zone, files, cache, device, *audio, size.value_or(window.size()), seed};

  // The game loads while the graphics driver does.
  auto loading = std::async(std::launch::async, [&host] { return std::make_unique<Application>(host); });
  window.Show(BAKED_FOLDER + "/ui/program_icon.webp");
  // Waits for the loading to end, and rethrows on this thread whatever the loading threw.
  const std::unique_ptr<Application> game = loading.get();

  FramePacer pacer(std::chrono::steady_clock::now());
  while (!device.quitRequested && window.DeliverEvents(game->stage())) {
    // Draws once a round however many ticks were due, and possibly none were.
    for (int due = pacer.TicksDue(std::chrono::steady_clock::now()); due > 0; --due) game->Tick();
    window.Draw(game->stage());
    std::this_thread::sleep_until(pacer.nextTick());
  }
  game->Leave();
}

}  // namespace
}  // namespace fern

int main(int argc, char** argv) {
  CLI::App commandLine("Fern Hollows: a match-3 adventure with a team of animals.");
  std::string dataDir;
  std::string size;
  commandLine.add_option("--data-dir", dataDir, "Where the progress is kept")
      ->type_name("DIR")
      ->default_str(fern::DesktopDevice::DataFolder());
  commandLine.add_option("--size", size, "The window's size in pixels, such as 540x960")->type_name("WxH");
  CLI11_PARSE(commandLine, argc, argv);

  try {
    fern::Play(dataDir, size.empty() ? std::nullopt : std::optional(fern::ParsePixelSize(size)));
  } catch (const std::exception& error) {
    fern::ShowWhyTheGameStops(error.what());
    return 1;
  }
  return 0;
}
