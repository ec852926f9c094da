#pragma once
// A rounded cell as the polygon the metafile writers record: readers of
// WMF and EMF (Windows, LibreOffice, libwmf, emf2svg) all draw a polygon
// alike, while they read the rounded-rectangle records' corner size in
// different ways (as a radius, as a diameter, or not at all).

#include <vector>

#include "Surface.h"

namespace wl {

// Each corner's quarter ellipse in this many straight pieces.
inline constexpr int kCornerSteps = 6;

// The outline of RoundRect(r, w, h) through the pixels it covers
// (r.Left..r.Right-1, r.Top..r.Bottom-1), clockwise from the top edge,
// each corner a quarter of an ellipse w wide and h high.
std::vector<TPoint> RoundedOutline(const TRect& r, int w, int h);

}  // namespace wl
