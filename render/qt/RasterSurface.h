#pragma once
// The raster back end: a true-colour image painted with QPainter. Shapes
// are drawn without anti-aliasing, as on a Windows screen, so outlines
// cover exactly the pixels the surface's conventions name; text is
// smoothed.

#include <QImage>
#include <QPainter>

#include <memory>
#include <string>

#include "Files.h"
#include "Surface.h"

namespace wl {

class TRasterSurface : public TSurfaceBase {
public:
  TRasterSurface(const TTextMeasure& measure, int width, int height);
  ~TRasterSurface() override;

  void FillRect(const TRect& r) override;
  void Rectangle(const TRect& r) override;
  void RoundRect(const TRect& r, int w, int h) override;
  void LineTo(TPoint p) override;
  void Polygon(const TTriangle& points) override;
  void TextRect(const TRect& clip, int x, int y, std::string_view text) override;
  void StretchBitmap(const TRect& r, const TBitmapFile& bitmap) override;

  // Ends painting and returns the picture; nothing may be drawn after it.
  QImage Finish();

private:
  void UsePenAndBrush();

  QImage image_;
  std::unique_ptr<QPainter> painter_;
};

// The picture as a Windows bitmap file (24 bits per pixel, the rows from
// the bottom up, as Qt writes it), handed to sink a few rows at a time as
// they are converted; false once the sink failed.
bool WriteBmp(const QImage& image, const TByteSink& sink);

QColor QtColor(TColor color);

// bitmap decoded and scaled smoothly into target; nothing when Qt cannot
// decode it.
void DrawBitmap(QPainter& painter, const QRectF& target, const TBitmapFile& bitmap);

}  // namespace wl
