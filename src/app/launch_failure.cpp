/*
 * Writes the reason to standard error first, then tries a message box, and adds SDL's own error to
 * the terminal if the box cannot be opened.
 */
#include "app/launch_failure.h"

#include <SDL.h>

#include <iostream>

namespace fern {

void ShowWhyTheGameStops(const std::string& reason) {
  std::cerr << "fern-hollows: " << reason << '\n';
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
  const std::string message = "Fern Hollows has to stop: " + reason + ".";
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Fern Hollows", message.c_str(), nullptr) != 0) {
    std::cerr << "fern-hollows: the reason could not be shown in a window: " << SDL_GetError() << '\n';
  }
}

}  // namespace fern
