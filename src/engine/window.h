#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/presenter.h"

namespace fern {

class Stage;

struct PixelSize {
  int width = 0;
  int height = 0;
};

// Shows a stage on the desktop and feeds it the mouse, touches and the back key. Resized, it letterboxes.
class Window {
 public:
  // Without a size it is as tall as suits the display. Throws if there is no display.
  Window(const std::string& title, std::optional<PixelSize> size);
  ~Window();

  // Before anything is drawn. Loading the graphics driver makes this slow.
  void Show(const std::string& iconFile);
  PixelSize size() const;
  // As the player does by dragging the window's corner, or by making it fill the screen and back.
  void Resize(PixelSize size);
  void SetFullScreen(bool fullScreen);
  // False once the player has closed the window.
  bool DeliverEvents(Stage& stage);
  // False when there was nothing new to paint.
  bool Draw(Stage& stage);
  // Paints each mended frame whole as well, aside, and counts where the two differ.
  void CompareRepairs();
  const Presenter::Counts& counts() const;
  // While comparing: the frames read back from the window once the canvas was in it, and those unlike the canvas.
  struct Copies {
    std::int64_t checked = 0;
    std::int64_t unlike = 0;
  };
  Copies copies() const;

 private:
  struct Display;

  std::unique_ptr<Display> display_;
};

}  // namespace fern
