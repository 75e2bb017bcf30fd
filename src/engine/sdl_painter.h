#pragma once

#include <functional>
#include <optional>

#include "engine/image_cache.h"
#include "engine/painter.h"
#include "engine/sdl_pointer.h"
#include "engine/soft_painter.h"

namespace fern {

// Paints frames into a window, within a view of it. Where no graphics driver can blend as we need, the soft painter
// stands in.
class SdlPainter : public Painter {
 public:
  explicit SdlPainter(SDL_Window* window);

  SDL_Point OutputSize() const;
  // Says whether it moved or changed its size.
  bool SetView(const SDL_Rect& view);

  std::optional<int> BufferAge() override;
  void Paint(const DrawList& list) override;
  void Paint(const DrawList& list, const std::vector<Rect>& areas) override;
  std::vector<Pixel> Read(const Rect& area) override;
  void Present() override;

 private:
  struct Texture {
    SdlPointer<SDL_Texture> texture;
    bool opaque = false;
  };

  Texture Upload(const Image& image) const;
  void PaintQuads(const DrawList& list, const Rect& area);
  void PaintQuad(const Quad& quad);

  SdlPointer<SDL_Renderer> renderer_;
  SDL_BlendMode blend_;
  std::unique_ptr<SoftPainter> standIn_;
  ImageCache<Texture> textures_;
  SDL_Rect view_{};
  // Asks the graphics driver how old the buffer painted next is, where it can say.
  std::function<std::optional<int>()> askAge_;
};

}  // namespace fern
