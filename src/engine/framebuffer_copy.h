#pragma once

#include <SDL.h>

#include <memory>

namespace fern {

// Copies the canvas to the window as a block of pixels, where the graphics library can copy between framebuffers,
// rather than drawing it as a picture. Where the processor does the graphics card's work a copy of pixels costs a
// fraction of a drawn picture the size of the window; on a graphics card both are cheap.
class FramebufferCopy {
 public:
  // Null where the renderer draws by another library than OpenGL, or one that cannot copy between framebuffers.
  static std::unique_ptr<FramebufferCopy> For(SDL_Renderer* renderer);
  ~FramebufferCopy();

  // Gives a target texture of the renderer the layout of the window's own pixels, which lets a software rasteriser
  // copy them whole; what it held is lost. A texture that is to be painted just as the canvas is needs the same,
  // since such a rasteriser may blend into one layout a little otherwise than into another. Its name in the library,
  // or 0 where it cannot be given that layout.
  unsigned Lay(SDL_Texture* target, SDL_Point size);
  // Takes the canvas, laid out so. False where it cannot be copied from, and then nothing is copied.
  bool Take(SDL_Texture* canvas, SDL_Point size);
  // Lets go of the canvas, before it is destroyed.
  void Drop();
  // The whole canvas into the window's buffer, stretched to `output` should the window have changed its size since.
  // The renderer's own drawing is finished first, and its state is left as it was.
  bool CopyToWindow(SDL_Point output);

  // The library's functions that it calls, found as it starts.
  struct Functions;

 private:
  explicit FramebufferCopy(SDL_Renderer* renderer, std::unique_ptr<Functions> gl);

  SDL_Renderer* renderer_;
  std::unique_ptr<Functions> gl_;
  unsigned framebuffer_ = 0;
  SDL_Point size_{};
};

}  // namespace fern
