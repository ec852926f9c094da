#include "RasterSurface.h"

#include <QBuffer>

#include <cassert>

#include "QtTextMeasure.h"

namespace wl {

QColor QtColor(TColor color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

TRasterSurface::TRasterSurface(const TTextMeasure& measure, int width, int height)
    : TSurfaceBase(measure), image_(width, height, QImage::Format_RGB32) {
  image_.fill(Qt::white);
  painter_ = std::make_unique<QPainter>(&image_);
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

TRasterSurface::~TRasterSurface() = default;

void TRasterSurface::UsePenAndBrush() {
  if (PenStyle() == psClear)
    painter_->setPen(Qt::NoPen);
  else
    painter_->setPen(QPen(QtColor(PenColor()), 1));
  if (BrushStyle() == bsClear)
    painter_->setBrush(Qt::NoBrush);
  else
    painter_->setBrush(QtColor(BrushColor()));
}

void TRasterSurface::FillRect(const TRect& r) {
  assert(painter_ && "drawing on a finished picture");
  if (BrushStyle() == bsClear) return;
  painter_->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), QtColor(BrushColor()));
}

void TRasterSurface::Rectangle(const TRect& r) {
  assert(painter_ && "drawing on a finished picture");
  if (PenStyle() == psClear) {
    // Without an outline a rectangle covers one pixel less each way.
    if (BrushStyle() == bsSolid)
      painter_->fillRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1), QtColor(BrushColor()));
    return;
  }
  UsePenAndBrush();
  // A 1-pixel outline covers the rectangle's size plus one pixel.
  painter_->drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
}

void TRasterSurface::RoundRect(const TRect& r, int w, int h) {
  assert(painter_ && "drawing on a finished picture");
  UsePenAndBrush();
  painter_->drawRoundedRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1), w / 2.0, h / 2.0);
}

void TRasterSurface::LineTo(TPoint p) {
  assert(painter_ && "drawing on a finished picture");
  if (PenStyle() == psSolid) {
    // QPainter draws the end point too; it keeps its colour, as on Windows.
    const QPoint end(p.X, p.Y);
    const bool inside = image_.valid(end);
    const QRgb under = inside ? image_.pixel(end) : 0;
    UsePenAndBrush();
    painter_->drawLine(QPoint(Current().X, Current().Y), end);
    if (inside) {
      painter_->setPen(QColor(under));
      painter_->drawPoint(end);
    }
  }
  MoveTo(p);
}

void TRasterSurface::Polygon(const TTriangle& points) {
  assert(painter_ && "drawing on a finished picture");
  UsePenAndBrush();
  const QPoint q[3] = {{points[0].X, points[0].Y}, {points[1].X, points[1].Y}, {points[2].X, points[2].Y}};
  painter_->drawPolygon(q, 3);
}

void TRasterSurface::TextRect(const TRect& clip, int x, int y, std::string_view text) {
  assert(painter_ && "drawing on a finished picture");
  const QRect clipRect(clip.Left, clip.Top, clip.Width(), clip.Height());
  if (BrushStyle() == bsSolid) painter_->fillRect(clipRect, QtColor(BrushColor()));
  if (text.empty()) return;
  const QFont font = QtFontOf(Font());
  painter_->save();
  painter_->setClipRect(clipRect);
  painter_->setFont(font);
  painter_->setPen(QtColor(Font().Color));
  painter_->drawText(QPoint(x, y + QFontMetrics(font).ascent()), QtText(text));
  painter_->restore();
}

QImage TRasterSurface::Finish() {
  assert(painter_);
  painter_->end();
  painter_.reset();
  return image_;
}

std::string BmpBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const bool saved = image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
  assert(saved && "Qt writes BMP files into memory");
  (void)saved;
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace wl
