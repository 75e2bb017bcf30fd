#pragma once

#include <optional>

#include "engine/image_cache.h"
#include "engine/sdl_pointer.h"
#include "engine/soft_painter.h"

namespace fern {

// Paints frames into a window. Where no graphics driver can blend as we need, the soft painter stands in.
class SdlPainter {
 public:
  explicit SdlPainter(SDL_Window* window);

  SDL_Point OutputSize() const;
  // Paints the whole frame.
  void Paint(const DrawList& list, const SDL_Rect& view);
  // Paints only `areas`, in the list's pixels, over the last frame, and says whether it could.
  bool Repaint(const DrawList& list, const SDL_Rect& view, const std::vector<Rect>& areas);

 private:
  struct Texture {
    SdlPointer<SDL_Texture> texture;
    bool opaque = false;
  };

  Texture Upload(const Image& image) const;
  std::optional<SDL_Color> ColourAt(int x, int y) const;
  void PaintQuads(const DrawList& list, const Rect& area);
  void PaintQuad(const Quad& quad);

  SdlPointer<SDL_Renderer> renderer_;
  SDL_BlendMode blend_;
  std::unique_ptr<SoftPainter> standIn_;
  ImageCache<Texture> textures_;
  // Whether what was last shown stays in the buffer that is painted next, once a frame has told. With a processor
  // doing the graphics card's work it commonly does, and then a frame may be mended where it changed instead of
  // painted whole.
  std::optional<bool> keepsShownFrame_;
};

}  // namespace fern
