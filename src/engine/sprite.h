#pragma once

#include <optional>

#include "core/color.h"
#include "engine/node.h"
#include "engine/picture.h"

namespace fern {

// The borders of a picture that keep their size when it is stretched, in its own pixels.
struct Slices {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool Any() const { return left + top + right + bottom > 0; }
  friend bool operator==(const Slices&, const Slices&) = default;
};

// A picture in a box. Without a `size` the box is the picture's own; given one side only, the other follows.
class Sprite : public Node {
 public:
  enum class Fit { Stretch, Contain, Cover, Tile };

  const Picture* picture = nullptr;
  Color color{255, 255, 255, 255};
  Slices slices;
  Fit fit = Fit::Stretch;
  bool flipX = false;
  bool flipY = false;

  void SetPicture(std::string_view path) { picture = GetPicture(path); }

 protected:
  Vec2 BoxSize() const override;
  // The picture drawn: `picture`, unless a kind of sprite says otherwise.
  virtual const Picture* ShownPicture() const { return picture; }
  void Draw(DrawList& list, const Placement& placement) override { DrawPicture(list, placement, ShownPicture()); }
  void DrawPicture(DrawList& list, Placement placement, const Picture* shown) const;
  bool LooksAsDrawn() override { return drawnAs_ == Look(); }
  void NoteDrawn() override { drawnAs_ = Look(); }

 private:
  // The box is made from `picture` and `size`, though another picture may be shown in it.
  struct Looks {
    const Picture* picture = nullptr;
    const Picture* shown = nullptr;
    Color color;
    Slices slices;
    Fit fit = Fit::Stretch;
    bool flipX = false;
    bool flipY = false;
    Vec2 size;
    Vec2 pivot;
    friend bool operator==(const Looks&, const Looks&) = default;
  };
  Looks Look() const { return {picture, ShownPicture(), color, slices, fit, flipX, flipY, size, pivot}; }

  std::optional<Looks> drawnAs_;
};

// A plain rectangle, with round corners if it is given a radius.
class Plate : public Node {
 public:
  Color color{255, 255, 255, 255};
  float radius = 0;

 protected:
  void Draw(DrawList& list, const Placement& placement) override;
  bool LooksAsDrawn() override { return drawnAs_ == Look(); }
  void NoteDrawn() override { drawnAs_ = Look(); }

 private:
  struct Looks {
    Color color;
    float radius = 0;
    Vec2 size;
    Vec2 pivot;
    friend bool operator==(const Looks&, const Looks&) = default;
  };
  Looks Look() const { return {color, radius, size, pivot}; }

  std::optional<Looks> drawnAs_;
};

}  // namespace fern
