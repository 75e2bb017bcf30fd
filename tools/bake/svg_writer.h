#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "attributes.h"
#include "colour.h"
#include "contour.h"
#include "silhouette.h"

namespace fern::bake {

// Writes the plain SVG of one picture: resolves colours and gradients, and paints shapes in the house look.
class SvgWriter {
 public:
  explicit SvgWriter(const Palette& palette) : palette_(palette) {}

  void Open(std::string_view tag, const Attributes& attributes);
  void Close(std::string_view tag);
  void Text(std::string_view text);

  void Flat(Attributes attributes);
  void Clip(Attributes attributes, const std::function<void()>& content);
  // `toShade` is the direction away from the light, in the shape's own coordinates.
  void Shape(Attributes attributes, Point toShade, const std::function<void()>& markings);

  std::string Document(int width, int height, std::string_view view) const;

 private:
  void Path(const std::string& data, Attributes attributes);
  void OpenClip(const std::string& data, Point shift = {});
  void Highlight(const Box& box, Point toShade, double light, double gloss);
  Colour MainColour(const std::string& paint) const;
  std::string Paint(const std::string& paint);
  std::string Gradient(const std::string& paint);

  const Palette& palette_;
  std::string body_;
  std::string definitions_;
  std::map<std::string, std::string> gradients_;
  int clips_ = 0;
};

}  // namespace fern::bake
