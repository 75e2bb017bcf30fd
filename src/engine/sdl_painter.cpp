#include "engine/sdl_painter.h"

#include <SDL_opengl.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace fern {
namespace {

// Where the window is painted after each frame is shown, while copies are checked: a part of the window that the next
// frame leaves undrawn shows it.
constexpr SDL_Color MARKER{255, 0, 255, 255};

// Whether the graphics driver keeps the window's buffer at the window's size. A driver that draws with the processor
// learns that size when a frame is shown, and not again until the next, however the window changed meanwhile. A frame
// drawn into a smaller buffer leaves the new part of the window undrawn; into a larger one, it lands below the part
// that the window shows, which keeps the frame before. Read from the buffer, a pixel at the window's far corner is
// there, and those beyond it are not. (Such drivers leave a pixel beyond the buffer as it was; one that wrote something
// there would only have the buffer shown once more.)
bool BufferFitsWindow(SDL_Renderer* renderer, SDL_Point output) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
  const std::string_view name = info.name;
  if (name != "opengl" && name != "opengles2") return true;
  const auto read = reinterpret_cast<void(APIENTRY*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*)>(
      SDL_GL_GetProcAddress("glReadPixels"));
  // Binds the window's own buffer, in the renderer's context.
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderFlush(renderer);
  if (!read || !SDL_GL_GetCurrentContext()) return true;
  // Such a buffer holds no see-through pixels, if it has an alpha channel at all. One pixel a read, since the renderer
  // leaves its own length of a row in the library's state.
  constexpr Pixel UNREAD{1, 2, 3, 4};
  const auto at = [&](int x, int y) {
    Pixel pixel = UNREAD;
    read(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel != UNREAD;
  };
  return at(output.x - 1, output.y - 1) && !at(output.x, output.y - 1) && !at(output.x - 1, output.y);
}

}  // namespace

SdlPainter::SdlPainter(SDL_Window* window)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)),
      blend_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                        SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
  if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  if (SDL_SetRenderDrawBlendMode(renderer_.get(), blend_) != 0) standIn_ = std::make_unique<SoftPainter>();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  targets_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  if (targets_ && !standIn_) copy_ = FramebufferCopy::For(renderer_.get());
}

SDL_Point SdlPainter::OutputSize() const {
  SDL_Point size{1, 1};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

bool SdlPainter::SetView(const SDL_Rect& view) {
  const bool moved = view.x != view_.x || view.y != view_.y || view.w != view_.w || view.h != view_.h;
  view_ = view;
  if (moved) holds_ = false;
  return moved;
}

void SdlPainter::Lose(bool textures) {
  holds_ = false;
  if (!textures) return;
  // Released while the renderer still owns them, then made afresh as they are needed.
  if (copy_) copy_->Drop();
  copying_ = false;
  canvas_.reset();
  aside_.reset();
  textures_ = {};
}

void SdlPainter::Paint(const DrawList& list) {
  SDL_Renderer* renderer = renderer_.get();
  FollowWindowSize();
  if (standIn_) {
    standInFrame_ = standIn_->Paint(list);
    UploadStandIn({});
    return;
  }
  const bool canvas = FitCanvas();
  SDL_SetRenderTarget(renderer, canvas ? canvas_.get() : nullptr);
  PaintWhole(list);
  SDL_SetRenderTarget(renderer, nullptr);
  holds_ = canvas;
}

bool SdlPainter::Mend(const DrawList& list, const std::vector<Rect>& areas) {
  if (!holds_) return false;
  if (standIn_) {
    if (standInFrame_.width != list.width() || standInFrame_.height != list.height()) return false;
    standIn_->Paint(list, standInFrame_, areas);
    UploadStandIn(areas);
    return holds_;
  }
  if (!FitCanvas() || !holds_) return false;
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderTarget(renderer, canvas_.get());
  SDL_RenderSetViewport(renderer, &view_);
  textures_.Prepare(list, [this](const Image& image) { return Upload(image); });
  for (const Rect& area : areas) PaintQuads(list, area);
  SDL_SetRenderTarget(renderer, nullptr);
  return true;
}

std::vector<Pixel> SdlPainter::Read(const Rect& area) {
  if (!holds_) return {};
  if (standIn_) {
    std::vector<Pixel> pixels;
    const Rect within = area.Intersection({{0, 0}, {standInFrame_.width, standInFrame_.height}});
    for (int y = static_cast<int>(within.min.y); static_cast<float>(y) < within.max.y; ++y) {
      for (int x = static_cast<int>(within.min.x); static_cast<float>(x) < within.max.x; ++x) {
        pixels.push_back(standInFrame_.At(x, y));
      }
    }
    return pixels;
  }
  return ReadFrom(canvas_.get(), area);
}

std::vector<Pixel> SdlPainter::ReadWhole(const DrawList& list) {
  if (standIn_) return standIn_->Paint(list).pixels;
  if (!canvas_) return {};
  int width = 0;
  int height = 0;
  if (!aside_ || SDL_QueryTexture(aside_.get(), nullptr, nullptr, &width, &height) != 0 || width != canvasSize_.x ||
      height != canvasSize_.y) {
    aside_ = Target(canvasSize_);
    // Painted in the canvas's own layout, as the canvas is.
    if (aside_ && copying_) copy_->Lay(aside_.get(), canvasSize_);
  }
  if (!aside_) return {};
  SDL_SetRenderTarget(renderer_.get(), aside_.get());
  PaintWhole(list);
  return ReadFrom(aside_.get(), {{0, 0}, {static_cast<float>(list.width()), static_cast<float>(list.height())}});
}

void SdlPainter::Present() {
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  if (standIn_) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (canvas_) SDL_RenderCopy(renderer, canvas_.get(), nullptr, &view_);
  } else if (holds_) {
    // Every pixel of the window, the black bars too, so nothing that the window's buffers held shows through.
    if (!copying_ || !copy_->CopyToWindow(OutputSize())) SDL_RenderCopy(renderer, canvas_.get(), nullptr, nullptr);
    if (checkCopies_) CheckCopy();
  }
  Swap();
}

void SdlPainter::Swap() {
  SDL_Renderer* renderer = renderer_.get();
  SDL_RenderPresent(renderer);
  if (!checkCopies_) return;
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, MARKER.r, MARKER.g, MARKER.b, MARKER.a);
  SDL_RenderClear(renderer);
  SDL_RenderFlush(renderer);
}

void SdlPainter::FollowWindowSize() {
  const SDL_Point output = OutputSize();
  if (output.x == windowSize_.x && output.y == windowSize_.y) return;
  windowSize_ = output;
  // Showing the buffer once more, as it stands, has the driver take the new size before the frame is drawn.
  if (!BufferFitsWindow(renderer_.get(), output)) Swap();
}

bool SdlPainter::FitCanvas() {
  if (!targets_) return false;
  const SDL_Point size = OutputSize();
  if (canvas_ && size.x == canvasSize_.x && size.y == canvasSize_.y) return true;
  holds_ = false;
  if (copy_) copy_->Drop();
  canvas_.reset();
  canvas_ = Target(size);
  canvasSize_ = size;
  copying_ = canvas_ && copy_ && copy_->Take(canvas_.get(), size);
  return canvas_ != nullptr;
}

SdlPointer<SDL_Texture> SdlPainter::Target(SDL_Point size) const {
  SdlPointer<SDL_Texture> target(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  if (!target) return target;
  SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeNearest);
  return target;
}

void SdlPainter::PaintWhole(const DrawList& list) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderSetViewport(renderer, &view_);
  textures_.Prepare(list, [this](const Image& image) { return Upload(image); });
  PaintQuads(list, {{0, 0}, {static_cast<float>(view_.w), static_cast<float>(view_.h)}});
}

std::vector<Pixel> SdlPainter::ReadFrom(SDL_Texture* target, const Rect& area) {
  SDL_Renderer* renderer = renderer_.get();
  // From the whole texture, not from within the view.
  const SDL_Rect pixels{view_.x + static_cast<int>(area.min.x), view_.y + static_cast<int>(area.min.y),
                        static_cast<int>(area.Size().x), static_cast<int>(area.Size().y)};
  std::vector<Pixel> read(static_cast<std::size_t>(pixels.w) * pixels.h);
  SDL_SetRenderTarget(renderer, target);
  SDL_RenderSetViewport(renderer, nullptr);
  const int failed = SDL_RenderReadPixels(renderer, &pixels, SDL_PIXELFORMAT_RGBA32, read.data(),
                                          pixels.w * static_cast<int>(sizeof(Pixel)));
  SDL_SetRenderTarget(renderer, nullptr);
  if (failed != 0) return {};
  return read;
}

void SdlPainter::UploadStandIn(const std::vector<Rect>& areas) {
  const Image& frame = standInFrame_;
  int width = 0;
  int height = 0;
  if (canvas_) SDL_QueryTexture(canvas_.get(), nullptr, nullptr, &width, &height);
  const bool fresh = !canvas_ || width != frame.width || height != frame.height;
  if (fresh) {
    canvas_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, frame.width,
                                    frame.height));
    if (canvas_) SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeNearest);
  }
  holds_ = canvas_ != nullptr;
  if (!canvas_) return;
  const auto pitch = frame.width * static_cast<int>(sizeof(Pixel));
  if (fresh || areas.empty()) {
    SDL_UpdateTexture(canvas_.get(), nullptr, frame.pixels.data(), pitch);
    return;
  }
  for (const Rect& area : areas) {
    const Rect within = area.Intersection({{0, 0}, {frame.width, frame.height}});
    const SDL_Rect pixels{static_cast<int>(within.min.x), static_cast<int>(within.min.y),
                          static_cast<int>(within.Size().x), static_cast<int>(within.Size().y)};
    if (pixels.w <= 0 || pixels.h <= 0) continue;
    SDL_UpdateTexture(canvas_.get(), &pixels, &frame.At(pixels.x, pixels.y), pitch);
  }
}

void SdlPainter::CheckCopy() {
  const SDL_Point output = OutputSize();
  if (output.x != canvasSize_.x || output.y != canvasSize_.y) return;
  SDL_Renderer* renderer = renderer_.get();
  const auto read = [&](SDL_Texture* target) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(output.x) * output.y);
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetViewport(renderer, nullptr);
    const int failed = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                                            output.x * static_cast<int>(sizeof(Pixel)));
    return failed == 0 ? pixels : std::vector<Pixel>{};
  };
  // The window first, while it holds just what was copied into it. Read back from a buffer of another size, it may
  // seem right where the window shows another part of the buffer.
  const bool fits = BufferFitsWindow(renderer, output);
  const std::vector<Pixel> shown = read(nullptr);
  const std::vector<Pixel> kept = read(canvas_.get());
  SDL_SetRenderTarget(renderer, nullptr);
  if (shown.empty() || kept.empty()) return;
  ++copiesChecked_;
  if (!fits || shown != kept) ++copiesUnlike_;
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
