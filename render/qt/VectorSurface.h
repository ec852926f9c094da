#pragma once
// The print back end: the surface's operations as vector shapes and real
// text on any QPainter (a PDF page, an SVG drawing), which the caller has
// transformed so that one unit is one pixel of the picture. Strokes lie on
// the pixel centres, so a 1-pixel outline covers the pixels the surface's
// conventions name, as in the bitmap.

#include <QPainter>

#include "Surface.h"

namespace wl {

class TVectorSurface : public TSurfaceBase {
public:
  TVectorSurface(const TTextMeasure& measure, QPainter& painter);

  void FillRect(const TRect& r) override;
  void Rectangle(const TRect& r) override;
  void RoundRect(const TRect& r, int w, int h) override;
  void LineTo(TPoint p) override;
  void Polygon(const TTriangle& points) override;
  void TextRect(const TRect& clip, int x, int y, std::string_view text) override;
  void StretchBitmap(const TRect& r, const TBitmapFile& bitmap) override;

private:
  void UsePenAndBrush();

  QPainter& painter_;
};

}  // namespace wl
