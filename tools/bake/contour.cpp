/*
 * Reads SVG path data into contours and does the geometry on them. A contour is a chain of cubic
 * curves, a first point and then three for each curve, and lines, quadratic bends and arcs are all
 * turned into such curves. PathReader splits the text into commands and follows each by adding to
 * the last contour. Points are complex numbers, so multiplying by a Heading turns them and
 * dividing turns them back.
 */
#include "contour.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "words.h"

namespace fern::bake {
namespace {

using std::numbers::pi;

// Scales each axis by itself, which a product of complex numbers would not do.
Point Stretch(Point point, Point by) { return {point.real() * by.real(), point.imag() * by.imag()}; }

// SVG gives an arc by its ends. On the unit circle, its centre lies square to the middle of the chord.
void ArcTo(Contour& contour, Point radii, double tilt, bool large, bool clockwise, Point end) {
  const Point start = contour.points.back();
  // Equal ends leave no chord to build on, and a zero radius cannot be divided by.
  if (start == end || radii.real() == 0 || radii.imag() == 0) return contour.LineTo(end);
  // Undoing the tilt and the radii makes the ellipse a unit circle around which the chord runs
  // from `half` to `-half`.
  Point half = Stretch((start - end) / 2.0 / Heading(tilt), {1 / radii.real(), 1 / radii.imag()});
  // Radii too short to span the chord grow until it is a diameter: ends 10 apart with radii of 3
  // give an excess of 5/3 and radii of 5.
  if (const double excess = std::abs(half); excess > 1) {
    radii *= excess;
    half /= excess;
  }
  // With `half` 0.6 long, the centre lies 0.6 * sqrt(1 / 0.36 - 1) = 0.8 from the chord. The max
  // guards against a root of a rounding error below zero.
  const Point centre = half * Point(0, large == clockwise ? 1 : -1) * std::sqrt(std::max(0.0, 1 / std::norm(half) - 1));
  // The angle comes out between minus and plus half a turn. A whole turn is added or taken off
  // where that runs against the direction asked for.
  double sweep = std::arg((-half - centre) / (half - centre));
  if (clockwise && sweep < 0) sweep += 2 * pi;
  if (!clockwise && sweep > 0) sweep -= 2 * pi;
  contour.ArcAbout((start + end) / 2.0 + Stretch(centre, radii) * Heading(tilt), radii, tilt, std::arg(half - centre),
                   sweep);
}

// Serves for one path, since reading eats `rest_`.
class PathReader {
 public:
  explicit PathReader(std::string_view data) : whole_(data), rest_(data) {}

  std::vector<Contour> Read() {
    char command = 0;
    for (size_t next; (next = rest_.find_first_not_of(" ,\t\n")) != rest_.npos;) {
      rest_.remove_prefix(next);
      if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
        command = rest_.front();
        rest_.remove_prefix(1);
      } else if (command == 'M' || command == 'm') {
        // Numbers without a letter repeat the last command, but after a move they are lines: "M0 0
        // 9 0" draws one.
        command = command == 'M' ? 'L' : 'l';
      } else if (command == 'Z' || command == 'z') {
        // Closing takes no numbers, so repeating it would never get past them.
        Fail();
      }
      // Capitals count from zero, small letters from the pen. A path's first move has no pen yet
      // and counts from zero as well.
      origin_ = std::islower(command) && !contours_.empty() ? contours_.back().points.back() : Point();
      Follow(static_cast<char>(std::toupper(command)));
    }
    return contours_;
  }

 private:
  void Follow(char command) {
    if (command == 'M') contours_.push_back({{Position()}});
    if (contours_.empty()) Fail();
    Contour& contour = contours_.back();
    const Point pen = contour.points.back();
    const bool smooth =
        (command == 'S' && (last_ == 'C' || last_ == 'S')) || (command == 'T' && (last_ == 'Q' || last_ == 'T'));
    // The last handle mirrored in the pen: with the pen at (10, 0) and the handle at (8, 3) it is
    // (12, -3). After a command of another kind it is the pen itself.
    const Point reflected = smooth ? 2.0 * pen - handle_ : pen;
    last_ = command;
    switch (command) {
      case 'M': return;
      case 'Z': return contour.LineTo(contour.points.front());
      case 'L': return contour.LineTo(Position());
      case 'H': return contour.LineTo({origin_.real() + Number(), pen.imag()});
      case 'V': return contour.LineTo({pen.real(), origin_.imag() + Number()});
      case 'Q':
      case 'T': handle_ = command == 'Q' ? Position() : reflected; return contour.BendTo(handle_, Position());
      case 'C':
      case 'S': {
        const Point first = command == 'C' ? Position() : reflected;
        // Read in statements of their own, because the order in which a call's arguments are
        // evaluated is not fixed.
        handle_ = Position();
        return contour.CurveTo(first, handle_, Position());
      }
      case 'A': {
        const Point radii{Number(), Number()};
        const double tilt = Number(), large = Number(), clockwise = Number();
        return ArcTo(contour, radii, tilt, large != 0, clockwise != 0, Position());
      }
      default: Fail();
    }
  }

  double Number() {
    const auto number = TakeNumber(rest_);
    if (!number) Fail();
    return *number;
  }

  // The braces make x be read before y; parentheses would not promise that.
  Point Position() { return origin_ + Point{Number(), Number()}; }

  [[noreturn]] void Fail() const { throw std::runtime_error("cannot read the path \"" + std::string(whole_) + '"'); }

  std::string_view whole_;
  std::string_view rest_;
  std::vector<Contour> contours_;
  Point origin_;
  // Where the last curve's final handle was, for S and T to mirror. It counts only while `last_`
  // is a curve of the matching kind.
  Point handle_;
  char last_ = 0;
};

}  // namespace

Point Heading(double degrees) { return std::polar(1.0, degrees * pi / 180); }

std::string ToText(Point point) { return ToText(point.real()) + ' ' + ToText(point.imag()); }

// A handle halfway makes BendTo put the cubic's handles at the thirds: from 0 to 9 they are 3 and
// 6.
void Contour::LineTo(Point end) { BendTo((points.back() + end) / 2.0, end); }

// The cubic is exactly the quadratic curve, not an approximation.
void Contour::BendTo(Point handle, Point end) {
  CurveTo((points.back() + 2.0 * handle) / 3.0, (end + 2.0 * handle) / 3.0, end);
}

void Contour::ArcAbout(Point centre, Point radii, double tilt, double fromRadians, double sweepRadians) {
  const auto place = [&](Point onUnitCircle) { return centre + Stretch(onUnitCircle, radii) * Heading(tilt); };
  // At most a quarter turn to a curve, as longer ones stray from the circle. The small allowance
  // keeps rounding from adding a fifth curve to a full turn.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweepRadians) / (pi / 2) - 0.001)));
  const double step = sweepRadians / steps;
  // The length of the handles along the tangent, about 0.552 for a quarter turn. It is negative
  // for a negative sweep, which points them the other way.
  const double reach = 4.0 / 3 * std::tan(step / 4);
  // A contour that has points must already end where the arc starts.
  if (points.empty()) points.push_back(place(std::polar(1.0, fromRadians)));
  for (int i = 0; i < steps; ++i) {
    const Point from = std::polar(1.0, fromRadians + i * step), to = from * std::polar(1.0, step);
    CurveTo(place(from * Point(1, reach)), place(to * Point(1, -reach)), place(to));
  }
}

// Four samples a curve after the first point, so one curve gives five. The contour must not be
// empty.
std::vector<Point> Contour::Samples() const {
  std::vector<Point> samples = {points.front()};
  for (size_t i = 0; i + 3 < points.size(); i += 3) {
    for (const double t : {0.25, 0.5, 0.75, 1.0}) {
      const double s = 1 - t;
      samples.push_back(s * s * s * points[i] + 3 * s * s * t * points[i + 1] + 3 * s * t * t * points[i + 2] +
                        t * t * t * points[i + 3]);
    }
  }
  return samples;
}

void Contour::SetClockwise(bool clockwise) {
  const auto samples = Samples();
  double area = 0;
  for (size_t i = 0; i < samples.size(); ++i)
    area += (std::conj(samples[i]) * samples[(i + 1) % samples.size()]).imag();
  // The sum is twice the enclosed area, positive for clockwise since y runs down: (0, 0), (1, 0),
  // (1, 1) gives 1. Reversed, the points are still a valid chain, as each curve's handles swap
  // along with its ends.
  if ((area > 0) != clockwise) std::ranges::reverse(points);
}

std::vector<Contour> ReadPathData(std::string_view data) { return PathReader(data).Read(); }

}  // namespace fern::bake
