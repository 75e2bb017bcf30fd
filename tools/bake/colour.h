#pragma once

#include <map>
#include <string>
#include <string_view>

namespace fern::bake {

// Channels run from 0 to 1.
struct Colour {
  double red = 0, green = 0, blue = 0, alpha = 1;

  Colour Lighter(double amount) const;
  Colour Darker(double amount) const;
  // Darker and richer at once, so that shade never turns a colour grey.
  Colour Shadow() const;
  Colour Faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
  std::string ToSvg() const;
};

class Palette {
 public:
  void Add(const std::string& name, std::string_view colour);

  static bool IsColour(std::string_view text) { return text.starts_with('@') || text.starts_with('#'); }
  // Reads "@leaf" or "#6cbf3c", followed by any of +LIGHTER, -DARKER, /OPACITY and ~COLOUR:SHARE, all in percent.
  Colour Read(std::string_view text) const;

 private:
  Colour ReadPlain(std::string_view text) const;

  std::map<std::string, Colour, std::less<>> colours_;
};

}  // namespace fern::bake
