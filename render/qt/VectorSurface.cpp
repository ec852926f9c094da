#include "VectorSurface.h"

#include <QFontMetrics>

#include "QtTextMeasure.h"
#include "RasterSurface.h"

namespace wl {
namespace {

// The centre of pixel (x, y).
QPointF Centre(int x, int y) { return QPointF(x + 0.5, y + 0.5); }

// The outline of r through the centres of its outermost pixels.
QRectF Outline(const TRect& r) { return QRectF(Centre(r.Left, r.Top), QSizeF(r.Width() - 1, r.Height() - 1)); }

}  // namespace

TVectorSurface::TVectorSurface(const TTextMeasure& measure, QPainter& painter)
    : TSurfaceBase(measure), painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void TVectorSurface::UsePenAndBrush() {
  if (PenStyle() == psClear) {
    painter_.setPen(Qt::NoPen);
  } else {
    QPen pen(QtColor(PenColor()), 1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
  }
  if (BrushStyle() == bsClear)
    painter_.setBrush(Qt::NoBrush);
  else
    painter_.setBrush(QtColor(BrushColor()));
}

void TVectorSurface::FillRect(const TRect& r) {
  if (BrushStyle() == bsClear) return;
  painter_.fillRect(QRectF(r.Left, r.Top, r.Width(), r.Height()), QtColor(BrushColor()));
}

void TVectorSurface::Rectangle(const TRect& r) {
  if (PenStyle() == psClear) {
    // Without an outline a rectangle covers one pixel less each way.
    if (BrushStyle() == bsSolid)
      painter_.fillRect(QRectF(r.Left, r.Top, r.Width() - 1, r.Height() - 1), QtColor(BrushColor()));
    return;
  }
  UsePenAndBrush();
  painter_.drawRect(Outline(r));
}

void TVectorSurface::RoundRect(const TRect& r, int w, int h) {
  UsePenAndBrush();
  painter_.drawRoundedRect(Outline(r), w / 2.0, h / 2.0);
}

void TVectorSurface::LineTo(TPoint p) {
  if (PenStyle() == psSolid) {
    UsePenAndBrush();
    painter_.drawLine(Centre(Current().X, Current().Y), Centre(p.X, p.Y));
  }
  MoveTo(p);
}

void TVectorSurface::Polygon(const TTriangle& points) {
  UsePenAndBrush();
  const QPointF q[3] = {Centre(points[0].X, points[0].Y), Centre(points[1].X, points[1].Y),
                        Centre(points[2].X, points[2].Y)};
  painter_.drawPolygon(q, 3);
}

void TVectorSurface::TextRect(const TRect& clip, int x, int y, std::string_view text) {
  const QRectF clipRect(clip.Left, clip.Top, clip.Width(), clip.Height());
  if (BrushStyle() == bsSolid) painter_.fillRect(clipRect, QtColor(BrushColor()));
  if (text.empty()) return;
  painter_.save();
  painter_.setClipRect(clipRect, Qt::IntersectClip);
  painter_.setPen(QtColor(Font().Color));
  if (Font().ExactSize > 0) {
    // Magnified as it was measured, then scaled down to the exact size.
    const TMagnifiedFont magnified = QtFontMagnified(Font());
    painter_.setFont(magnified.Font);
    painter_.translate(x, y);
    painter_.scale(1 / magnified.Magnification, 1 / magnified.Magnification);
    painter_.drawText(QPointF(0, QFontMetricsF(magnified.Font).ascent()), QtText(text));
  } else {
    const QFont font = QtFontOf(Font());
    painter_.setFont(font);
    // The baseline of the screen's metrics, which laid the text out.
    painter_.drawText(QPointF(x, y + QFontMetrics(font).ascent()), QtText(text));
  }
  painter_.restore();
}

void TVectorSurface::StretchBitmap(const TRect& r, const TBitmapFile& bitmap) {
  DrawBitmap(painter_, QRectF(r.Left, r.Top, r.Width(), r.Height()), bitmap);
}

}  // namespace wl
