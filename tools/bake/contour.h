#pragma once

#include <complex>
#include <string>
#include <string_view>
#include <vector>

namespace fern::bake {

// x is the real part and y the imaginary one, which makes turning a multiplication.
using Point = std::complex<double>;

Point Heading(double degrees);
std::string ToText(Point point);

// A run of cubic curves: the start, then two handles and an end for each curve.
struct Contour {
  std::vector<Point> points;

  void LineTo(Point end);
  void BendTo(Point handle, Point end);
  void CurveTo(Point first, Point second, Point end) { points.insert(points.end(), {first, second, end}); }
  void ArcAbout(Point centre, Point radii, double tilt, double fromRadians, double sweepRadians);

  // Points along the curves, close enough for measuring.
  std::vector<Point> Samples() const;
  void SetClockwise(bool clockwise);
};

std::vector<Contour> ReadPathData(std::string_view data);

}  // namespace fern::bake
