#include "RoundedOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wl {

std::vector<TPoint> RoundedOutline(const TRect& r, int w, int h) {
  const double left = r.Left, top = r.Top, right = r.Right - 1, bottom = r.Bottom - 1;
  const double rx = std::clamp(w / 2.0, 0.0, (right - left) / 2), ry = std::clamp(h / 2.0, 0.0, (bottom - top) / 2);
  // Corner centres and the angle each quarter starts at, clockwise on the
  // screen (y downward): top right, bottom right, bottom left, top left.
  struct TCorner {
    double X, Y, From;
  };
  const TCorner corners[] = {{right - rx, top + ry, -90}, {right - rx, bottom - ry, 0},
                             {left + rx, bottom - ry, 90}, {left + rx, top + ry, 180}};
  std::vector<TPoint> points;
  for (const TCorner& c : corners) {
    for (int i = 0; i <= kCornerSteps; ++i) {
      const double angle = (c.From + 90.0 * i / kCornerSteps) * std::numbers::pi / 180;
      const TPoint p{static_cast<int>(std::lround(c.X + rx * std::cos(angle))),
                     static_cast<int>(std::lround(c.Y + ry * std::sin(angle)))};
      if (points.empty() || !(points.back() == p)) points.push_back(p);
    }
  }
  if (points.size() > 1 && points.front() == points.back()) points.pop_back();
  return points;
}

}  // namespace wl
