#include "engine/sdl_painter.h"

#include <array>
#include <optional>
#include <stdexcept>

namespace fern {

SdlPainter::SdlPainter(SDL_Window* window)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)),
      blend_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                        SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
  if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  if (SDL_SetRenderDrawBlendMode(renderer_.get(), blend_) != 0) standIn_ = std::make_unique<SoftPainter>();
  if (standIn_) keepsShownFrame_ = false;
}

std::optional<SDL_Color> SdlPainter::ColourAt(int x, int y) const {
  std::array<std::uint8_t, 4> seen{};
  const SDL_Rect pixel{x, y, 1, 1};
  if (SDL_RenderReadPixels(renderer_.get(), &pixel, SDL_PIXELFORMAT_RGBA32, seen.data(), 4) != 0) return {};
  return SDL_Color{seen[0], seen[1], seen[2], seen[3]};
}

SDL_Point SdlPainter::OutputSize() const {
  SDL_Point size{1, 1};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

void SdlPainter::Paint(const DrawList& list, const SDL_Rect& view) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderSetViewport(renderer, &view);
  if (standIn_) {
    SDL_RenderCopy(renderer, Upload(standIn_->Paint(list)).texture.get(), nullptr, nullptr);
  } else {
    PaintQuads(list, {{0, 0}, {static_cast<float>(view.w), static_cast<float>(view.h)}});
  }
  if (keepsShownFrame_) {
    SDL_RenderPresent(renderer);
    return;
  }
  // The first frame tells: a buffer that takes turns with another comes back as it was made, black, and one shown
  // for the first time has never been painted. A frame black in the middle leaves the question open.
  const auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  const std::optional<SDL_Color> painted = ColourAt(view.w / 2, view.h / 2);
  SDL_RenderPresent(renderer);
  if (!painted || same(*painted, {0, 0, 0, 255})) return;
  const std::optional<SDL_Color> kept = ColourAt(view.w / 2, view.h / 2);
  keepsShownFrame_ = kept && same(*painted, *kept);
}

bool SdlPainter::Repaint(const DrawList& list, const SDL_Rect& view, const std::vector<Rect>& areas) {
  if (keepsShownFrame_ != true) return false;
  SDL_Renderer* renderer = renderer_.get();
  SDL_RenderSetViewport(renderer, &view);
  for (const Rect& area : areas) PaintQuads(list, area);
  SDL_RenderPresent(renderer);
  return true;
}

SdlPainter::Texture SdlPainter::Upload(const Image& image) const {
  Texture stored{SdlPointer<SDL_Texture>(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height)),
                 image.IsOpaque()};
  if (!stored.texture) return stored;
  SDL_UpdateTexture(stored.texture.get(), nullptr, image.pixels.data(), image.width * static_cast<int>(sizeof(Pixel)));
  SDL_SetTextureScaleMode(stored.texture.get(), SDL_ScaleModeLinear);
  return stored;
}

void SdlPainter::PaintQuads(const DrawList& list, const Rect& area) {
  SDL_Renderer* renderer = renderer_.get();
  const auto setClip = [renderer](const Rect& clip) {
    const SDL_Rect pixels{static_cast<int>(clip.min.x), static_cast<int>(clip.min.y), static_cast<int>(clip.Size().x),
                          static_cast<int>(clip.Size().y)};
    SDL_RenderSetClipRect(renderer, &pixels);
  };
  textures_.Prepare(list, [this](const Image& image) { return Upload(image); });
  // Beneath a repainted area lies the last frame, which must not show through.
  setClip(area);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer, nullptr);
  Rect clip = area;
  for (const Quad& quad : list.quads()) {
    const Rect wanted = quad.clip.Intersection(area);
    if (wanted.Empty() || quad.map.Bounds(WHOLE_IMAGE).Intersection(wanted).Empty()) continue;
    if (wanted != clip) setClip(clip = wanted);
    PaintQuad(quad);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlPainter::PaintQuad(const Quad& quad) {
  static constexpr std::array<Vec2, 4> CORNERS{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  static constexpr std::array TRIANGLES{0, 1, 2, 0, 2, 3};

  SDL_Texture* texture = nullptr;
  if (quad.source) {
    const Texture& stored = textures_.Of(quad);
    texture = stored.texture.get();
    if (!texture) return;
    // Not blending the backdrops saves much where the processor does the graphics card's work.
    SDL_SetTextureBlendMode(texture, stored.opaque && quad.tint.a == 255 ? SDL_BLENDMODE_NONE : blend_);
  }
  std::array<SDL_Vertex, 4> vertices;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 at = quad.map(CORNERS[i]);
    const Vec2 uv = quad.part.min + quad.part.Size() * CORNERS[i];
    vertices[i] = {{at.x, at.y}, {quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a}, {uv.x, uv.y}};
  }
  SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), vertices.size(), TRIANGLES.data(), TRIANGLES.size());
}

}  // namespace fern
