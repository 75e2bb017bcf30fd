#include "engine/sdl_painter.h"

#include <dlfcn.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace fern {
namespace {

// The few calls of the two ways of opening GL in a window that tell how old a buffer is. They are declared here, and
// found in the libraries that SDL has already loaded, so that we need none of their headers.
namespace glx {
using Display = void;
using Drawable = unsigned long;
constexpr int SUCCESS = 0;
constexpr int SCREEN = 0x800C;
constexpr int BACK_BUFFER_AGE = 0x20F4;
using GetCurrentContext = void* (*)();
using GetCurrentDisplay = Display* (*)();
using GetCurrentDrawable = Drawable (*)();
using QueryContext = int (*)(Display*, void*, int, int*);
using QueryExtensionsString = const char* (*)(Display*, int);
using QueryDrawable = void (*)(Display*, Drawable, int, unsigned int*);
}  // namespace glx

namespace egl {
constexpr int EXTENSIONS = 0x3055;
constexpr int DRAW = 0x3059;
constexpr int BUFFER_AGE = 0x313D;
using GetCurrentContext = void* (*)();
using GetCurrentDisplay = void* (*)();
using GetCurrentSurface = void* (*)(int);
using QueryString = const char* (*)(void*, int);
using QuerySurface = unsigned int (*)(void*, void*, int, int*);
}  // namespace egl

using AgeQuery = std::function<std::optional<int>()>;

void* LoadedLibrary(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (void* library = dlopen(name, RTLD_LAZY | RTLD_NOLOAD)) return library;
  }
  return nullptr;
}

template <class Function>
Function Find(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
}

// Whether a list of extensions, split by spaces, holds that one.
bool Lists(const char* extensions, std::string_view name) {
  for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == name) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

AgeQuery EglAge() {
  void* library = LoadedLibrary({"libEGL.so.1", "libEGL.so"});
  if (!library) return {};
  const auto currentContext = Find<egl::GetCurrentContext>(library, "eglGetCurrentContext");
  const auto currentDisplay = Find<egl::GetCurrentDisplay>(library, "eglGetCurrentDisplay");
  const auto currentSurface = Find<egl::GetCurrentSurface>(library, "eglGetCurrentSurface");
  const auto queryString = Find<egl::QueryString>(library, "eglQueryString");
  const auto querySurface = Find<egl::QuerySurface>(library, "eglQuerySurface");
  if (!currentContext || !currentDisplay || !currentSurface || !queryString || !querySurface || !currentContext()) {
    return {};
  }
  if (!Lists(queryString(currentDisplay(), egl::EXTENSIONS), "EGL_EXT_buffer_age")) return {};
  return [=]() -> std::optional<int> {
    int age = 0;
    void* surface = currentSurface(egl::DRAW);
    if (!surface || querySurface(currentDisplay(), surface, egl::BUFFER_AGE, &age) == 0) return {};
    return age;
  };
}

AgeQuery GlxAge() {
  void* library = LoadedLibrary({"libGL.so.1", "libGLX.so.0", "libGL.so"});
  if (!library) return {};
  const auto currentContext = Find<glx::GetCurrentContext>(library, "glXGetCurrentContext");
  const auto currentDisplay = Find<glx::GetCurrentDisplay>(library, "glXGetCurrentDisplay");
  const auto currentDrawable = Find<glx::GetCurrentDrawable>(library, "glXGetCurrentDrawable");
  const auto queryContext = Find<glx::QueryContext>(library, "glXQueryContext");
  const auto queryExtensions = Find<glx::QueryExtensionsString>(library, "glXQueryExtensionsString");
  const auto queryDrawable = Find<glx::QueryDrawable>(library, "glXQueryDrawable");
  if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !queryExtensions || !queryDrawable) {
    return {};
  }
  void* context = currentContext();
  int screen = 0;
  if (!context || queryContext(currentDisplay(), context, glx::SCREEN, &screen) != glx::SUCCESS) return {};
  // Asked for an attribute that it does not know, the X server ends the program.
  if (!Lists(queryExtensions(currentDisplay(), screen), "GLX_EXT_buffer_age")) return {};
  return [=]() -> std::optional<int> {
    const glx::Drawable drawable = currentDrawable();
    if (!drawable) return {};
    unsigned int age = 0;
    queryDrawable(currentDisplay(), drawable, glx::BACK_BUFFER_AGE, &age);
    return static_cast<int>(age);
  };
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
  const std::string_view name = info.name ? info.name : "";
  if (name == "opengl" || name == "opengles2") {
    askAge_ = EglAge();
    if (!askAge_) askAge_ = GlxAge();
  }
}

SDL_Point SdlPainter::OutputSize() const {
  SDL_Point size{1, 1};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

bool SdlPainter::SetView(const SDL_Rect& view) {
  const bool moved = view.x != view_.x || view.y != view_.y || view.w != view_.w || view.h != view_.h;
  view_ = view;
  return moved;
}

std::optional<int> SdlPainter::BufferAge() {
  // What stands in paints the whole frame into a picture, and that is copied whole.
  if (standIn_) return 0;
  if (askAge_) return askAge_();
  return {};
}

void SdlPainter::Paint(const DrawList& list) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderSetViewport(renderer, &view_);
  if (standIn_) {
    SDL_RenderCopy(renderer, Upload(standIn_->Paint(list)).texture.get(), nullptr, nullptr);
    return;
  }
  textures_.Prepare(list, [this](const Image& image) { return Upload(image); });
  PaintQuads(list, {{0, 0}, {static_cast<float>(view_.w), static_cast<float>(view_.h)}});
}

void SdlPainter::Paint(const DrawList& list, const std::vector<Rect>& areas) {
  if (standIn_) return Paint(list);
  SDL_RenderSetViewport(renderer_.get(), &view_);
  textures_.Prepare(list, [this](const Image& image) { return Upload(image); });
  for (const Rect& area : areas) PaintQuads(list, area);
}

std::vector<Pixel> SdlPainter::Read(const Rect& area) {
  // Read from the window, not from within the view.
  const SDL_Rect pixels{view_.x + static_cast<int>(area.min.x), view_.y + static_cast<int>(area.min.y),
                        static_cast<int>(area.Size().x), static_cast<int>(area.Size().y)};
  std::vector<Pixel> read(static_cast<std::size_t>(pixels.w) * pixels.h);
  SDL_RenderSetViewport(renderer_.get(), nullptr);
  const int failed = SDL_RenderReadPixels(renderer_.get(), &pixels, SDL_PIXELFORMAT_RGBA32, read.data(),
                                          pixels.w * static_cast<int>(sizeof(Pixel)));
  SDL_RenderSetViewport(renderer_.get(), &view_);
  if (failed != 0) return {};
  return read;
}

void SdlPainter::Present() { SDL_RenderPresent(renderer_.get()); }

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
