#pragma once

#include <functional>
#include <memory>
#include <string>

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

  void Draw(DrawList& list, int pixelWidth, int pixelHeight, bool moving);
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

  void Bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }
  static void CollectComponents(Node& node, std::vector<Component*>& components);
  static void Settle(Node& node);
  static void Draw(Node& node, Placement placement, DrawList& list);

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
};

}  // namespace fern
