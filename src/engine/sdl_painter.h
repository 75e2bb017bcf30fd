#pragma once

#include "engine/framebuffer_copy.h"
#include "engine/image_cache.h"
#include "engine/painter.h"
#include "engine/sdl_pointer.h"
#include "engine/soft_painter.h"

namespace fern {

// Paints frames into a window, within a view of it. The frame is kept in a texture the size of the window, which is
// mended and then copied whole to the window; where the graphics driver can give no such texture, every frame is
// painted whole into the window. Where it cannot blend as we need, the soft painter stands in, and keeps the frame.
class SdlPainter : public Painter {
 public:
  explicit SdlPainter(SDL_Window* window);

  SDL_Point OutputSize() const;
  // Says whether it moved or changed its size.
  bool SetView(const SDL_Rect& view);
  // After the renderer has lost what its render targets held, or, with `textures`, all its textures.
  void Lose(bool textures);

  void Paint(const DrawList& list) override;
  bool Mend(const DrawList& list, const std::vector<Rect>& areas) override;
  std::vector<Pixel> Read(const Rect& area) override;
  std::vector<Pixel> ReadWhole(const DrawList& list) override;
  void Present() override;
  // Reads the window back after each copy of the canvas into it, before it is shown, and counts where they differ. The
  // window is painted over after each frame is shown, so that a part that the next copy misses shows.
  void CheckCopies() { checkCopies_ = true; }
  std::int64_t copiesChecked() const { return copiesChecked_; }
  std::int64_t copiesUnlike() const { return copiesUnlike_; }

 private:
  struct Texture {
    SdlPointer<SDL_Texture> texture;
    bool opaque = false;
  };

  Texture Upload(const Image& image) const;
  // Before the first frame at a new size of the window: makes sure that the driver draws it at that size.
  void FollowWindowSize();
  // Shows the window's buffer.
  void Swap();
  // Makes the canvas the size of the window where it is not, which loses what it held. False where there is none.
  bool FitCanvas();
  SdlPointer<SDL_Texture> Target(SDL_Point size) const;
  void PaintWhole(const DrawList& list);
  void PaintQuads(const DrawList& list, const Rect& area);
  void PaintQuad(const Quad& quad);
  // Of `target`, the view's pixels at `area`, as it is within the view.
  std::vector<Pixel> ReadFrom(SDL_Texture* target, const Rect& area);
  // The stand-in's frame, shown as it is.
  void UploadStandIn(const std::vector<Rect>& areas);
  void CheckCopy();

  SdlPointer<SDL_Renderer> renderer_;
  SDL_BlendMode blend_;
  bool targets_ = false;  // Whether the renderer can paint into a texture.
  std::unique_ptr<SoftPainter> standIn_;
  ImageCache<Texture> textures_;
  SDL_Rect view_{};
  SDL_Point windowSize_{};
  // The kept frame: a texture the size of the window, or, where the soft painter stands in, its picture of the view
  // and a copy of that as a texture.
  SdlPointer<SDL_Texture> canvas_;
  SDL_Point canvasSize_{};
  Image standInFrame_;
  bool holds_ = false;  // Whether the canvas holds the last frame painted.
  // Where a frame is painted whole to check the canvas.
  SdlPointer<SDL_Texture> aside_;
  // How the canvas goes to the window where it can go as a block of pixels; else it is drawn there as a picture.
  std::unique_ptr<FramebufferCopy> copy_;
  bool copying_ = false;  // Whether the canvas of now is the copy's.
  bool checkCopies_ = false;
  std::int64_t copiesChecked_ = 0;
  std::int64_t copiesUnlike_ = 0;
};

}  // namespace fern
