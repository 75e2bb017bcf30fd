/*
 * Reads colours written as a name or hex digits with a chain of changes, and computes their tones.
 * Palette::Read takes the text apart from the left, with TakeUntil and TakeSign each eating what
 * they return, and applies each change to the result of the one before. Lighter, Darker and the
 * mixing of two colours all go through Mix. Malformed text is thrown as an error.
 */
#include "colour.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "words.h"

namespace fern::bake {
namespace {

// Tones lean to sunlight and to a purplish brown: plain white and black would turn them chalky and muddy.
constexpr Colour SUNLIGHT = {1, 0.99, 0.92};
constexpr Colour DUSK = {0.2, 0.07, 0.16};

// A share of 0 gives `a` and 1 gives `b`. The alpha stays that of `a`.
Colour Mix(const Colour& a, const Colour& b, double share) {
  return {std::lerp(a.red, b.red, share), std::lerp(a.green, b.green, share), std::lerp(a.blue, b.blue, share),
          a.alpha};
}

int ToByte(double channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255)); }

// The search starts at the second character, so a leading sign stays with its number: "-5+10"
// yields "-5". Without a stop, everything is taken.
std::string_view TakeUntil(std::string_view& text, const char* stops) {
  const auto taken = text.substr(0, text.find_first_of(stops, 1));
  text.remove_prefix(taken.size());
  return taken;
}

char TakeSign(std::string_view& text) {
  if (text.empty()) throw std::runtime_error("a mix of colours needs a share, as in @leaf~@sky:40");
  const char sign = text.front();
  text.remove_prefix(1);
  return sign;
}

}  // namespace

Colour Colour::Lighter(double amount) const { return Mix(*this, SUNLIGHT, amount); }

Colour Colour::Darker(double amount) const { return Mix(*this, DUSK, amount); }

// Squaring leaves a full channel alone and lowers weak ones most, 0.9 to 0.81 but 0.3 to 0.09,
// which widens the contrast between them.
Colour Colour::Shadow() const { return Colour{red * red, green * green, blue * blue}.Darker(0.45); }

std::string Colour::ToSvg() const {
  if (alpha >= 1) return fmt::format("#{:02x}{:02x}{:02x}", ToByte(red), ToByte(green), ToByte(blue));
  return fmt::format("rgba({},{},{},{})", ToByte(red), ToByte(green), ToByte(blue), ToText(std::max(alpha, 0.0)));
}

// The text is read at once, so it can only refer to names added earlier.
void Palette::Add(const std::string& name, std::string_view colour) {
  if (!colours_.emplace(name, Read(colour)).second) throw std::runtime_error("a second colour named " + name);
}

Colour Palette::Read(std::string_view text) const {
  constexpr const char* SIGNS = "+-/~";
  Colour colour = ReadPlain(TakeUntil(text, SIGNS));
  while (!text.empty()) {
    const char sign = TakeSign(text);
    Colour other;
    if (sign == '~') {
      // In "@leaf~@sky+10:40" this reads "@sky+10", changes and all, then the colon is dropped and
      // 40 becomes a share of 0.4.
      other = Read(TakeUntil(text, ":"));
      TakeSign(text);
    }
    const double amount = ToNumber(TakeUntil(text, SIGNS)) / 100;
    if (sign == '+') colour = colour.Lighter(amount);
    if (sign == '-') colour = colour.Darker(amount);
    if (sign == '/') colour = colour.Faded(amount);
    if (sign == '~') colour = Mix(colour, other, amount);
  }
  return colour;
}

Colour Palette::ReadPlain(std::string_view text) const {
  if (text.starts_with('@')) {
    if (const auto found = colours_.find(text.substr(1)); found != colours_.end()) return found->second;
  } else if (text.starts_with('#') && (text.size() == 4 || text.size() == 7)) {
    // One digit a channel for "#f80", two for "#ff8800". A single digit is divided by 15, so that
    // f is still 1.
    const size_t digits = text.size() / 3;
    const auto channel = [&](size_t i) {
      return std::stoi(std::string(text.substr(1 + i * digits, digits)), nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2)};
  }
  throw std::runtime_error(fmt::format("no colour \"{}\"", text));
}

}  // namespace fern::bake
