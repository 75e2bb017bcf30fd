/*
 * Opens an SDL window, turns its events into input for a stage and paints the stage into it. The
 * constructor makes the window hidden; Show adds the painter and the presenter, which Draw needs,
 * and then reveals it. Events, counts and the comparing switch test for those two and so work
 * before Show as well. Drawing and pointer input share one letterbox calculation, so that a click
 * lands on what is seen under it.
 */
#include "engine/window.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/input.h"
#include "engine/presenter.h"
#include "engine/sdl_painter.h"
#include "engine/stage.h"

namespace fern {
namespace {

constexpr PixelSize FALLBACK_SIZE{540, 960};
constexpr int SHARE_OF_DESKTOP = 90;  // Percent of its height.

[[noreturn]] void Fail(const std::string& reason) { throw std::runtime_error("cannot open a window: " + reason); }

struct Video {
  Video() {
    // Left to itself SDL falls back on a driver that shows nothing.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
      Fail("there is no display");
    }
    // A SDL_VIDEODRIVER variable in the environment outranks this hint, so a driver chosen there
    // still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("DISPLAY") ? "x11" : "wayland");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
  }
  ~Video() { SDL_Quit(); }
};

PixelSize SizeForDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return FALLBACK_SIZE;
  // Whole units keep the shape at exactly 9 by 16. A usable area of 1920 by 1040 gives min(936 /
  // 16, 1920 / 9) = min(58, 213) = 58, hence a window of 522 by 928.
  const int unit = std::min(desktop.h * SHARE_OF_DESKTOP / 100 / 16, desktop.w / 9);
  return {unit * 9, unit * 16};
}

// The largest part of the area that has the stage's shape.
SDL_Rect Letterbox(int width, int height, const Stage& stage) {
  const Vec2 seen = stage.visible().Size();
  // The smaller ratio is the one at which both sides fit. A view of 9 by 16 in an area of 1000 by
  // 800 is scaled by min(111.1, 50) to 450 by 800, with bars of 275 on the left and right.
  const Vec2 size = seen * std::min(static_cast<float>(width) / seen.x, static_cast<float>(height) / seen.y);
  // At least one pixel, because pointer positions are divided by these sides.
  const int w = std::max(1, static_cast<int>(std::lround(size.x)));
  const int h = std::max(1, static_cast<int>(std::lround(size.y)));
  return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace

// The order of the members matters, as they are destroyed from the last to the first: the
// presenter before the painter it was built on, the painter before its window, and SDL_Quit after
// them.
struct Window::Display {
  Video video;
  SdlPointer<SDL_Window> window;
  std::unique_ptr<SdlPainter> painter;
  std::unique_ptr<Presenter> presenter;
  bool comparing = false;
  SDL_Point output{};
  DrawList list;
};

Window::Window(const std::string& title, std::optional<PixelSize> size) : display_(std::make_unique<Display>()) {
  const auto [width, height] = size ? *size : SizeForDesktop();
  display_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!display_->window) Fail(SDL_GetError());
}

void Window::Show(const std::string& iconFile) {
  SDL_Window* window = display_->window.get();
  display_->painter = std::make_unique<SdlPainter>(window);
  display_->presenter = std::make_unique<Presenter>(*display_->painter);
  // CompareRepairs may have been called before these two existed; the flag has kept the request
  // until now.
  if (display_->comparing) {
    display_->presenter->Compare();
    display_->painter->CheckCopies();
  }
  // An icon that does not load is passed over. The surface can be freed at once, since SDL makes
  // its own copy.
  if (const SdlPointer<SDL_Surface> icon{IMG_Load(iconFile.c_str())}) SDL_SetWindowIcon(window, icon.get());
  SDL_StopTextInput();
  SDL_ShowWindow(window);
}

// Defined here because unique_ptr can delete a Display only where the type is complete.
Window::~Window() = default;

PixelSize Window::size() const {
  PixelSize size;
  SDL_GetWindowSize(display_->window.get(), &size.width, &size.height);
  return size;
}

void Window::Resize(PixelSize size) { SDL_SetWindowSize(display_->window.get(), size.width, size.height); }

void Window::SetFullScreen(bool fullScreen) {
  // The desktop kind of full screen keeps the display's current mode and stretches the window over
  // it.
  SDL_SetWindowFullscreen(display_->window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// SDL passes the first finger on as the mouse.
bool Window::DeliverEvents(Stage& stage) {
  const auto toWorld = [&](int x, int y) {
    // Uses the window's size, not the painter's output: SDL reports the mouse in window units,
    // which can be coarser than pixels.
    const SDL_Rect view = Letterbox(size().width, size().height, stage);
    // Flips y, which SDL counts downwards, and aims at the middle of the pixel. In a view 100 high
    // at the top of the window, y = 0 gives 0.995 and y = 99 gives 0.005. Over the bars the share
    // falls outside 0 to 1.
    const Vec2 share = Vec2{x - view.x + 0.5, view.y + view.h - y - 0.5} / Vec2{view.w, view.h};
    return stage.visible().min + share * stage.visible().Size();
  };
  Input& input = stage.input();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: return false;
      case SDL_WINDOWEVENT:
        // The desktop may have spoilt the picture; the canvas still holds it.
        if (display_->presenter && event.window.event == SDL_WINDOWEVENT_EXPOSED) display_->presenter->ShowAgain();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        if (!display_->presenter) break;
        // A targets reset loses what was drawn into render targets, a device reset the textures
        // too; the flag tells them apart.
        display_->painter->Lose(event.type == SDL_RENDER_DEVICE_RESET);
        display_->presenter->Forget();
        break;
      case SDL_MOUSEMOTION: input.Move(toWorld(event.motion.x, event.motion.y)); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.Press(toWorld(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.Release(toWorld(event.button.x, event.button.y));
        break;
      case SDL_KEYDOWN:
        // Repeats are ignored, so that holding the key down goes back just once.
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
          input.Back();
        }
        break;
      default: break;
    }
  }
  return true;
}

bool Window::Draw(Stage& stage) {
  if (SDL_GetWindowFlags(display_->window.get()) & SDL_WINDOW_MINIMIZED) return false;
  const SDL_Point output = display_->painter->OutputSize();
  const SDL_Rect view = Letterbox(output.x, output.y, stage);
  // The canvas is made afresh at the window's new size, and painted whole.
  const bool resized = output.x != display_->output.x || output.y != display_->output.y;
  display_->output = output;
  // SetView has to stay on the left: after a true `resized` the || would skip it, and the painter
  // would keep the old view.
  if (display_->painter->SetView(view) || resized) display_->presenter->Forget();
  stage.Draw(display_->list, view.w, view.h, true);
  return display_->presenter->Show(display_->list);
}

void Window::CompareRepairs() {
  display_->comparing = true;
  if (display_->presenter) display_->presenter->Compare();
  if (display_->painter) display_->painter->CheckCopies();
}

Window::Copies Window::copies() const {
  if (!display_->painter) return {};
  return {display_->painter->copiesChecked(), display_->painter->copiesUnlike()};
}

const Presenter::Counts& Window::counts() const {
  // Static, because the reference returned must outlive the call.
  static const Presenter::Counts NONE;
  return display_->presenter ? display_->presenter->counts() : NONE;
}

}  // namespace fern
