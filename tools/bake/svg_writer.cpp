/*
 * Builds a picture's SVG in two strings: body_ holds the drawing, definitions_ the clips and
 * gradients that it refers to by id. Most drawing goes through Open, which resolves paints and may
 * add a gradient to the definitions on the way. Flat, Clip and Shape first take the figures out of
 * their attributes. Shape then layers outline, fill, markings, shade and light, in that order.
 * Document joins both strings, so it belongs after the last Close.
 */
#include "svg_writer.h"

#include <fmt/format.h>

#include <stdexcept>

namespace fern::bake {
namespace {

// This goes to Faded(), whereas LIGHT_OPACITY is written into the text of a colour, as in
// "#fffbe0/38"; the two are on different scales.
constexpr double SHADE_OPACITY = 0.38;
constexpr double LIGHT_OPACITY = 38;
// The default depth of the shade, as a share of the shorter side: a figure of 100 by 60 gets 7.8.
constexpr double CRESCENT_SHARE = 0.13;

const std::map<std::string, std::pair<std::string_view, std::string_view>> GRADIENTS = {
    {"down", {"linearGradient", R"(x2="0" y2="1")"}},
    {"across", {"linearGradient", ""}},
    {"radial", {"radialGradient", ""}},
    // Fits the circle of radius 1. The others fit a figure's bounds, which the renderer overestimates when it is
    // turned.
    {"halo", {"radialGradient", R"(gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1")"}},
};

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&' || c == '<' || c == '"')
      escaped += fmt::format("&#{};", static_cast<int>(c));
    else
      escaped += c;
  }
  return escaped;
}

// Attributes that Add accepts move into the silhouette; the others stay in the list, for the
// caller to read or write out.
Silhouette TakeSilhouette(Attributes& attributes) {
  Silhouette silhouette;
  std::erase_if(attributes, [&](const auto& attribute) { return silhouette.Add(attribute.first, attribute.second); });
  return silhouette;
}

}  // namespace

void SvgWriter::Open(std::string_view tag, const Attributes& attributes) {
  body_ += fmt::format("<{}", tag);
  for (const auto& [name, value] : attributes) {
    const bool isPaint = name == "fill" || name == "stroke" || name.ends_with("color");
    body_ += fmt::format(R"( {}="{}")", name, Escaped(isPaint ? Paint(value) : value));
  }
  body_ += '>';
}

void SvgWriter::Close(std::string_view tag) { body_ += fmt::format("</{}>", tag); }

void SvgWriter::Text(std::string_view text) { body_ += Escaped(text); }

void SvgWriter::Flat(Attributes attributes) {
  const auto data = TakeSilhouette(attributes).PathData();
  Path(data, attributes);
}

void SvgWriter::Clip(Attributes attributes, const std::function<void()>& content) {
  OpenClip(TakeSilhouette(attributes).PathData());
  content();
  Close("g");
}

void SvgWriter::Shape(Attributes attributes, Point toShade, const std::function<void()>& markings) {
  const Silhouette silhouette = TakeSilhouette(attributes);
  const std::string data = silhouette.PathData();
  const Box box = silhouette.Bounds();
  const auto fill = attributes.Take("fill").value_or("none");
  const double line = attributes.TakeNumber("line", 0);
  const double shade = attributes.TakeNumber("shade", 1);
  const double depth = attributes.TakeNumber("depth", CRESCENT_SHARE * std::min(box.size.real(), box.size.imag()));

  // The outline lies under the fill, which hides the seams between the figures of a union.
  if (line > 0) {
    // A stroke is centred on the edge and the fill covers its inner half, so a line of 3 needs a
    // width of 6.
    Path(data, {{{"fill", "none"},
                 {"stroke", *attributes.Take("stroke")},
                 {"stroke-width", ToText(2 * line)},
                 {"stroke-linejoin", "round"}}});
  }
  // Offsets into body_, which stay valid as it grows. They let the fill and the markings be copied
  // later without the clip's opening tag that stands between them.
  const size_t coatStart = body_.size();
  Path(data, {{{"fill", fill}}});
  const size_t fillLength = body_.size() - coatStart;
  OpenClip(data);
  const size_t markingsStart = body_.size();
  markings();
  if (shade > 0) {
    // Shade all of it, then paint it again wherever it overlaps itself moved towards the light.
    const auto coat = body_.substr(coatStart, fillLength) + body_.substr(markingsStart);
    Path(data, {{{"fill", MainColour(fill).Shadow().Faded(SHADE_OPACITY * shade).ToSvg()}}});
    // The second clip is the same figure moved towards the light, nested in the first so that
    // nothing spills over the edge. With toShade (0, 1) and depth 7.8 it moves up by 7.8, which
    // leaves a dark crescent along the bottom.
    OpenClip(data, -toShade * depth);
    body_ += coat;
    Close("g");
  }
  // Without shade there is no light either, unless the attribute asks for it.
  const double light = attributes.TakeNumber("light", shade > 0 ? 1 : 0);
  Highlight(box, toShade, light, attributes.TakeNumber("gloss", 0));
  Close("g");
}

std::string SvgWriter::Document(int width, int height, std::string_view view) const {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" preserveAspectRatio="none")"
      R"( font-family="Comfortaa" font-weight="bold"><defs>{}</defs>{}</svg>)",
      width, height, view, definitions_, body_);
}

void SvgWriter::Path(const std::string& data, Attributes attributes) {
  attributes.emplace_back("d", data);
  Open("path", attributes);
  Close("path");
}

// Leaves a group open, which the caller must close.
void SvgWriter::OpenClip(const std::string& data, Point shift) {
  // The id is counted up here and used again in the next statement, so the definition has to be
  // written first.
  definitions_ += fmt::format(R"svg(<clipPath id="clip-{}"><path transform="translate({})" d="{}"/></clipPath>)svg",
                              ++clips_, ToText(shift), data);
  body_ += fmt::format(R"svg(<g clip-path="url(#clip-{})">)svg", clips_);
}

void SvgWriter::Highlight(const Box& box, Point toShade, double light, double gloss) {
  const double width = box.size.real(), height = box.size.imag();
  // For a box of 100 by 50 centred on (50, 25) and toShade (0, 1), a share of 0.27 gives (50,
  // 11.5).
  const auto towardsLight = [&](double share) {
    return box.centre - share * Point(toShade.real() * width, toShade.imag() * height);
  };
  // A box without width or height would give a scale of zero, which cannot be inverted.
  if (light > 0 && width > 0 && height > 0) {
    const auto place = fmt::format("translate({}) scale({})", ToText(towardsLight(0.27)), ToText(box.size * 0.52));
    const auto fill = fmt::format("halo(#fffbe0/{}, #fffbe0/0)", ToText(LIGHT_OPACITY * light));
    Open("circle", {{{"r", "1"}, {"transform", place}, {"fill", fill}}});
    Close("circle");
  }
  if (gloss > 0) {
    const double size = std::min(width, height) * gloss;
    // The angle of toShade from straight down, in degrees: (0, 1) gives 0 and (1, 0) gives -90.
    // The long side of the gloss thus lies across the light.
    const double tilt = std::arg(toShade / Heading(90)) / std::arg(Heading(1));
    Flat({{{"ellipse",
            fmt::format("{} {} {}", ToText(towardsLight(0.31)), ToText(Point(0.13, 0.065) * size), ToText(tilt))},
           {"fill", "#ffffff/80"}}});
  }
}

// The first colour in a paint, from which the shadow is made: "down(#ffffff, #000000)" gives
// "#ffffff". A paint without one, such as "none", counts as grey, and so does a url, whose #
// starts an id.
Colour SvgWriter::MainColour(const std::string& paint) const {
  const size_t start = paint.find_first_of("@#");
  if (start == paint.npos || paint.starts_with("url")) return {0.5, 0.5, 0.5};
  return palette_.Read(paint.substr(start, paint.find_first_of(" ,)", start) - start));
}

std::string SvgWriter::Paint(const std::string& paint) {
  if (Palette::IsColour(paint)) return palette_.Read(paint).ToSvg();
  return paint.ends_with(')') && GRADIENTS.contains(paint.substr(0, paint.find('('))) ? Gradient(paint) : paint;
}

// The same text gets the same definition, found again by its exact spelling. The id is the number
// of gradients entered so far.
std::string SvgWriter::Gradient(const std::string& paint) {
  if (const auto known = gradients_.find(paint); known != gradients_.end()) return known->second;
  const size_t open = paint.find('(');
  const auto [tag, direction] = GRADIENTS.at(paint.substr(0, open));
  const auto stops = Split(paint.substr(open + 1, paint.size() - open - 2), ',');
  if (stops.size() < 2) throw std::runtime_error("a gradient needs two colours: " + paint);
  const size_t id = gradients_.size();
  definitions_ += fmt::format(R"(<{} id="gradient-{}" {}>)", tag, id, direction);
  for (size_t i = 0; i < stops.size(); ++i) {
    const auto words = Split(stops[i], ' ');
    // A stop without a number takes its even share: three stops lie at 0, 0.5 and 1. The check for
    // two stops above keeps the divisor from being zero.
    const double offset =
        words.size() > 1 ? ToNumber(words.back()) : static_cast<double>(i) / static_cast<double>(stops.size() - 1);
    definitions_ += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", ToText(offset), Paint(words.front()));
  }
  definitions_ += fmt::format("</{}>", tag);
  return gradients_[paint] = fmt::format("url(#gradient-{})", id);
}

}  // namespace fern::bake
