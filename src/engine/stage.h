#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/draw_list.h"
#include "engine/node.h"
#include "engine/pointer.h"

namespace fern {

class Font;
class Input;
class LayoutLibrary;
class PictureLibrary;
class Scheduler;
struct Image;

inline constexpr Vec2 CANVAS_SIZE{1536, 2048};
inline constexpr Vec2 CANVAS_CENTRE = CANVAS_SIZE / 2;

// Where labels get the texts of their keys. They ask again whenever `language` changes.
struct TextSource {
  std::function<std::string(std::string_view key)> lookUp = [](std::string_view key) { return std::string(key); };
  std::function<int()> language = [] { return 0; };
  // Whether the language in use is written in Cyrillic letters.
  std::function<bool()> cyrillic = [] { return false; };
};

struct StageSetup {
  std::string layoutFolder;
  std::string pictureFolder;
  std::string fontFile;
  int pixelWidth = 540;
  int pixelHeight = 960;
  LayerNames layers;
  TextSource texts;
  // For Cyrillic text; "" leaves it to the first font.
  std::string cyrillicFontFile;
  // The Cyrillic font's space as a share of the font size; 0 keeps its own.
  float cyrillicWordSpace = 0;
};

// The scene and its time. It needs no display: a window, or a screenshot, draws it when it likes.
// There is one at a time.
class Stage {
 public:
  explicit Stage(StageSetup setup);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  static Stage& Current();

  // 1/60 s: the buttons, then each component's step, then the timed sequences.
  void Tick();
  std::int64_t tick() const { return tick_; }

  // What stood still since the last frame is not drawn again: its parts are kept.
  void Draw(DrawList& list, int pixelWidth, int pixelHeight, bool moving);
  // Keeps nothing of the frame before: what a frame of kept parts must equal.
  void DrawAfresh(DrawList& list, int pixelWidth, int pixelHeight, bool moving) {
    drawnFor_ = {};
    Draw(list, pixelWidth, pixelHeight, moving);
  }
  Image Screenshot();

  Node& root() { return *root_; }
  // The part of the canvas that can be seen, in world coordinates.
  const Rect& visible() const { return visible_; }
  const StageSetup& setup() const { return setup_; }

  // Whoever the touch was meant for. A component mostly wants its own pointer().
  const Pointer& pointer() const;
  bool backPressed() const;
  // The topmost button or blocking node at a world point, or null.
  Node* WidgetAt(Vec2 world);

  Input& input() { return *input_; }
  Scheduler& scheduler() { return *scheduler_; }
  PictureLibrary& pictures() { return *pictures_; }
  LayoutLibrary& layouts() { return *layouts_; }
  Font& font() { return *font_; }
  // The Cyrillic font in a Cyrillic language, and for any text that holds a Cyrillic letter; else font().
  Font& FontFor(std::string_view text);

 private:
  friend class Node;

  // A shown node, the index of its parent in the list of them, and the index after its last descendant.
  struct Shown {
    Node* node;
    std::uint32_t parent;
    std::uint32_t end;
  };
  // What a frame was drawn for.
  struct Frame {
    Rect visible;
    int width = 0;
    int height = 0;
    bool moving = false;
    friend bool operator==(const Frame&, const Frame&) = default;
  };

  void Bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }
  // Brings the lists of shown nodes and of their components up to date with the tree.
  void Survey();
  void Settle();
  static void Settle(Node& node);
  // Says whether the node's parts were kept, just where they were in the last frame.
  bool Draw(Node& node, const Placement& placement, DrawList& list, std::uint64_t lastFrame);

  StageSetup setup_;
  Rect visible_;
  std::int64_t tick_ = 0;
  std::unique_ptr<Font> font_;
  std::unique_ptr<Font> cyrillicFont_;
  std::unique_ptr<PictureLibrary> pictures_;
  std::unique_ptr<LayoutLibrary> layouts_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Node> root_;
  std::vector<std::unique_ptr<Node>> graveyard_;
  std::unique_ptr<Scheduler> scheduler_;

  // Kept between ticks: a still scene is not walked again.
  std::uint64_t surveyed_ = 0;
  std::vector<Shown> shown_;
  // Those of them whose kinds settle, in the same order.
  std::vector<Node*> settling_;
  std::vector<Component*> components_;
  std::vector<Component*> stepping_;
  std::vector<Placement> placements_;
  // The last frame, as the nodes added it and in the order drawn.
  std::uint64_t frame_ = 0;
  Frame drawnFor_;
  std::vector<Quad> added_;
  std::vector<Quad> sorted_;
  std::uint64_t sortedContents_ = 0;
};

}  // namespace fern
