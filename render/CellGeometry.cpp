#include "CellGeometry.h"

namespace wl {

TCellGeometry CellGeometryOf(int a) {
  return TCellGeometry{a, a / 2, a / 4 + 1, a / 2};
}

TPictureSize PictureSizeOf(const TGridModel& grid, int a) {
  return {grid.XMax * a, grid.YMax * a};
}

int ScaledFontSize(int points, int a) {
  // The truncated real quotient; for the non-negative values here that is
  // the integer quotient.
  return points * a / kNominalCellSize;
}

TArrow ArrowOf(const TCell& anchor, int a) {
  const TCellGeometry g = CellGeometryOf(a);
  const int q = g.Q;
  const int dx = (anchor.StartX - anchor.ClueX) * q;
  const int dy = (anchor.StartY - anchor.ClueY) * q;
  const TPoint first = g.Centre(anchor.StartX, anchor.StartY);
  const TPoint p{first.X - dx, first.Y - dy};

  TArrow arrow;
  arrow.Clue = g.Centre(anchor.ClueX, anchor.ClueY);
  arrow.Point = p;
  if (anchor.Across && dy != 0) {
    arrow.Case = acAcrossBent;
    arrow.BendEnd = TPoint{p.X + q, p.Y};
    arrow.Head = {{{p.X + q / 2, p.Y - q / 4}, {p.X + q / 2, p.Y + q / 4}, {p.X + q, p.Y}}};
  } else if (anchor.Across) {
    arrow.Case = acAcrossStraight;
    arrow.Head = {{{p.X - q / 2, p.Y - q / 4}, {p.X - q / 2, p.Y + q / 4}, p}};
  } else if (dx != 0) {
    arrow.Case = acDownBent;
    arrow.BendEnd = TPoint{p.X, p.Y + q};
    arrow.Head = {{{p.X - q / 4, p.Y + q / 2}, {p.X + q / 4, p.Y + q / 2}, {p.X, p.Y + q}}};
  } else {
    arrow.Case = acDownStraight;
    arrow.Head = {{{p.X - q / 4, p.Y - q / 2}, {p.X + q / 4, p.Y - q / 2}, p}};
  }
  return arrow;
}

}  // namespace wl
