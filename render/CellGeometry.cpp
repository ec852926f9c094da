#include "CellGeometry.h"

namespace wl {

TCellGeometry CellGeometryOf(int a) {
  return TCellGeometry{a, a / 2, a / 4 + 1, a / 2};
}

TPictureSize PictureSizeOf(const TPlaceList& grid, int a) {
  return {grid.XMax * a, grid.YMax * a};
}

int ScaledFontSize(int points, int a) {
  // The truncated real quotient; for the non-negative values here that is
  // the integer quotient.
  return points * a / kNominalCellSize;
}

TArrow ArrowOf(const TPlace& place, int a, TClueHalf half, TArrowFit fit) {
  const TCellGeometry g = CellGeometryOf(a);
  const int q = g.Q;
  const int dx = (place.Start.X - place.Clue.X) * q;
  const int dy = (place.Start.Y - place.Clue.Y) * q;
  // From the cell's centre to its half's: a quarter cell up or down.
  const int halfShift = half == chUpper ? -g.H / 2 : half == chLower ? g.H / 2 : 0;
  const TPoint first = g.Centre(place.Start.X, place.Start.Y);
  TPoint p{first.X - dx, first.Y - dy + (dy == 0 ? halfShift : 0)};
  // A bend that starts past the cell's centre in the word's direction
  // would end a unit further, on the border: it starts at the centre line.
  if (fit == TArrowFit::afInsideFirstCell) {
    if (place.Across && dy != 0 && dx < 0) p.X = first.X;
    if (!place.Across && dx != 0 && dy < 0) p.Y = first.Y;
  }

  TArrow arrow;
  const TPoint centre = g.Centre(place.Clue.X, place.Clue.Y);
  arrow.Clue = {centre.X, centre.Y + halfShift};
  arrow.Point = p;
  if (place.Across && dy != 0) {
    arrow.Case = acAcrossBent;
    arrow.BendEnd = TPoint{p.X + q, p.Y};
    arrow.Head = {{{p.X + q / 2, p.Y - q / 4}, {p.X + q / 2, p.Y + q / 4}, {p.X + q, p.Y}}};
  } else if (place.Across) {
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
