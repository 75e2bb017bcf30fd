/*
 * Gives SDL's surfaces, textures, renderers and windows a unique_ptr that frees each with SDL's
 * own call for its type.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace fern {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

}  // namespace fern
