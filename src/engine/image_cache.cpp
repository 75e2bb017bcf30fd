#include "engine/image_cache.h"

#include <SDL_image.h>

#include <atomic>
#include <thread>

namespace fern {

std::vector<Image> MakePixels(const std::vector<const Quad*>& quads) {
  constexpr std::size_t MAX_THREADS = 6;
  // The decoder sets itself up on first use, which is not safe from two threads at once.
  [[maybe_unused]] static const int DECODERS = IMG_Init(IMG_INIT_PNG);

  std::vector<Image> images(quads.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < quads.size(); i = next++) images[i] = quads[i]->source->Pixels(quads[i]->level);
  };
  {
    const std::size_t threads = std::min<std::size_t>({quads.size(), std::thread::hardware_concurrency(), MAX_THREADS});
    std::vector<std::jthread> workers;
    for (std::size_t i = 1; i < threads; ++i) workers.emplace_back(work);
    work();
  }
  return images;
}

}  // namespace fern
