#pragma once

#include "engine/image_cache.h"
#include "engine/sdl_pointer.h"
#include "engine/soft_painter.h"

namespace fern {

// Paints frames into a window. Where no graphics driver can blend as we need, the soft painter stands in.
class SdlPainter {
 public:
  explicit SdlPainter(SDL_Window* window);

  SDL_Point OutputSize() const;
  void Paint(const DrawList& list, const SDL_Rect& view);

 private:
  struct Texture {
    SdlPointer<SDL_Texture> texture;
    bool opaque = false;
  };

  Texture Upload(const Image& image) const;
  void PaintQuads(const DrawList& list);
  void PaintQuad(const Quad& quad);

  SdlPointer<SDL_Renderer> renderer_;
  SDL_BlendMode blend_;
  std::unique_ptr<SoftPainter> standIn_;
  ImageCache<Texture> textures_;
};

}  // namespace fern
