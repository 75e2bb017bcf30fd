/*
 * Turns the text of figures into closed contours of cubic curves. Silhouette::Add looks up a
 * reader by the attribute's name, runs it on each figure and sets the direction of what it
 * returns. A contour's points are its start, then two controls and an end for each curve. PathData
 * and Symmetric both rely on that order.
 */
#include "silhouette.h"

#include <algorithm>
#include <map>
#include <numbers>

#include "words.h"

namespace fern::bake {
namespace {

using std::numbers::pi;
using Contours = std::vector<Contour>;

std::vector<Point> Pairs(const std::vector<double>& numbers, size_t first) {
  std::vector<Point> points;
  for (size_t i = first; i + 1 < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
  return points;
}

Contours Oval(Point centre, Point radii, double tilt) {
  Contour contour;
  contour.ArcAbout(centre, radii, tilt, 0, 2 * pi);
  return {contour};
}

// Cuts each corner `radius` along its two edges and bends between the cuts. On an edge no longer
// than twice the radius both cuts meet in the middle: an edge of 10 is cut at 3 for radius 3, but
// at 5 for radius 6. That also avoids dividing by zero when two corners coincide.
Contours Rounded(const std::vector<Point>& corners, double radius) {
  Contour contour;
  for (size_t i = 0, n = corners.size(); i < n; ++i) {
    const Point corner = corners[i];
    const auto towards = [&](Point neighbour) {
      const double distance = std::abs(neighbour - corner);
      return corner + (neighbour - corner) * (distance > 2 * radius ? radius / distance : 0.5);
    };
    const Point entry = towards(corners[(i + n - 1) % n]);
    if (i == 0)
      contour.points.push_back(entry);
    else
      contour.LineTo(entry);
    contour.BendTo(corner, towards(corners[(i + 1) % n]));
  }
  return {contour};
}

Contours Circle(std::string_view text) {
  const auto n = ToNumbers(text, 3);
  return Oval({n[0], n[1]}, {n[2], n[2]}, 0);
}

Contours Ellipse(std::string_view text) {
  const auto n = ToNumbers(text, 4);
  return Oval({n[0], n[1]}, {n[2], n[3]}, n.size() > 4 ? n[4] : 0);
}

Contours Rectangle(std::string_view text) {
  const auto n = ToNumbers(text, 4);
  const double r = n.size() > 4 ? std::min({n[4], n[2] / 2, n[3] / 2}) : 0;
  const double left = n[0] + r, top = n[1] + r, right = n[0] + n[2] - r, bottom = n[1] + n[3] - r;
  Contour contour{{{right, bottom}}};
  // Adds to x only, which gives the point where the first arc starts, at angle 0.
  contour.points.front() += r;
  int quarter = 0;
  for (const Point centre : {Point(right, bottom), Point(left, bottom), Point(left, top), Point(right, top)}) {
    if (quarter > 0) contour.LineTo(centre + r * Heading(90 * quarter));
    contour.ArcAbout(centre, {r, r}, 0, quarter++ * pi / 2, pi / 2);
  }
  return {contour};
}

Contours Blob(std::string_view text) {
  const auto p = Pairs(ToNumbers(text, 6), 0);
  Contour contour{{p[0]}};
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Point before = p[(i + n - 1) % n], from = p[i], to = p[(i + 1) % n], after = p[(i + 2) % n];
    // The controls lie a sixth of the way along the chord between a point's neighbours, on either
    // side of it, so the curve passes smoothly through each point. With neighbours (0, 0) and (60,
    // 0), the point (30, 30) gets controls at (20, 30) and (40, 30).
    contour.CurveTo(from + (to - before) / 6.0, to - (after - from) / 6.0, to);
  }
  return {contour};
}

Contours Polygon(std::string_view text) {
  const auto n = ToNumbers(text, 7);
  return Rounded(Pairs(n, 1), n[0]);
}

Contours Star(std::string_view text) {
  const auto n = ToNumbers(text, 5);
  std::vector<Point> corners;
  // Even corners use the outer radius n[3], odd ones n[4]. Five tips give steps of 36 degrees from
  // -90, which is straight up.
  for (int i = 0; i < 2 * std::max(n[2], 2.0); ++i)
    corners.push_back(Point(n[0], n[1]) + n[3 + i % 2] * Heading(180 * i / n[2] - 90));
  return Rounded(corners, n.size() > 5 ? n[5] : 0);
}

Contours Symmetric(std::string_view text) {
  auto contours = ReadPathData(text);
  for (Contour& contour : contours) {
    const auto half = contour.points;
    const auto reflect = [&](Point point) { return Point(2 * half.front().real() - point.real(), point.imag()); };
    contour.LineTo(reflect(half.back()));
    // A cubic curve runs backwards when its points are reversed, so the mirrored half leads back
    // to the start. With the start at x = 50, a point at 20 is mirrored to 80.
    for (auto point = half.rbegin() + 1; point != half.rend(); ++point) contour.points.push_back(reflect(*point));
  }
  return contours;
}

const std::map<std::string_view, Contours (*)(std::string_view)> KINDS = {
    {"d", ReadPathData}, {"hole", ReadPathData}, {"sym", Symmetric}, {"circle", Circle}, {"ellipse", Ellipse},
    {"rect", Rectangle}, {"blob", Blob},         {"poly", Polygon},  {"star", Star},
};

}  // namespace

bool Silhouette::Add(std::string_view kind, std::string_view figures) {
  const auto reader = KINDS.find(kind);
  if (reader == KINDS.end()) return false;
  for (const auto& figure : Split(figures, ';')) {
    if (figure.empty()) continue;
    for (Contour& contour : reader->second(figure)) {
      // Under SVG's default nonzero rule, two overlapping figures count 2 and stay filled, while a
      // hole in one figure gives 1 - 1 = 0. A hole where two overlap still leaves 1.
      contour.SetClockwise(kind != "hole");
      contours_.push_back(std::move(contour));
    }
  }
  return true;
}

std::string Silhouette::PathData() const {
  std::string data;
  for (const Contour& contour : contours_) {
    // One "C" is enough, since SVG reads further groups of three points as more curves.
    for (size_t i = 0; i < contour.points.size(); ++i)
      data += (i == 0 ? "M" : i == 1 ? "C" : " ") + ToText(contour.points[i]);
    data += 'Z';
  }
  return data;
}

Box Silhouette::Bounds() const {
  if (contours_.empty()) return {};
  Point low = contours_.front().points.front(), high = low;
  for (const Contour& contour : contours_) {
    for (const Point p : contour.Samples()) {
      low = {std::min(low.real(), p.real()), std::min(low.imag(), p.imag())};
      high = {std::max(high.real(), p.real()), std::max(high.imag(), p.imag())};
    }
  }
  return {(low + high) / 2.0, high - low};
}

}  // namespace fern::bake
