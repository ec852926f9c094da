#include "RasterSurface.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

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

void TRasterSurface::StretchBitmap(const TRect& r, const TBitmapFile& bitmap) {
  assert(painter_ && "drawing on a finished picture");
  DrawBitmap(*painter_, QRectF(r.Left, r.Top, r.Width(), r.Height()), bitmap);
}

void DrawBitmap(QPainter& painter, const QRectF& target, const TBitmapFile& bitmap) {
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bitmap.Bytes.data()), static_cast<int>(bitmap.Bytes.size()),
                          "BMP"))
    return;
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(target, image);
  painter.restore();
}

QImage TRasterSurface::Finish() {
  assert(painter_);
  painter_->end();
  painter_.reset();
  return image_;
}

namespace {

void PutU16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v);
  out += static_cast<char>(v >> 8);
}

void PutU32(std::string& out, std::uint32_t v) {
  PutU16(out, static_cast<std::uint16_t>(v));
  PutU16(out, static_cast<std::uint16_t>(v >> 16));
}

// The file header and the BITMAPINFOHEADER of a bottom-up 24-bit picture,
// as Qt writes them.
std::string BmpHeader(const QImage& image, std::uint32_t rowBytes) {
  const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(image.height());
  constexpr std::uint32_t kHeaderBytes = 14 + 40;
  std::string header;
  header.reserve(kHeaderBytes);
  header += "BM";
  PutU32(header, kHeaderBytes + pixelBytes);
  PutU32(header, 0);  // reserved
  PutU32(header, kHeaderBytes);
  PutU32(header, 40);
  PutU32(header, static_cast<std::uint32_t>(image.width()));
  PutU32(header, static_cast<std::uint32_t>(image.height()));
  PutU16(header, 1);   // planes
  PutU16(header, 24);  // bits per pixel
  PutU32(header, 0);   // not compressed
  PutU32(header, pixelBytes);
  PutU32(header, static_cast<std::uint32_t>(image.dotsPerMeterX()));
  PutU32(header, static_cast<std::uint32_t>(image.dotsPerMeterY()));
  PutU32(header, 0);  // colours used
  PutU32(header, 0);  // colours important
  return header;
}

// Rows are handed on in pieces of about this size.
constexpr std::size_t kBmpChunkBytes = 256 * 1024;

}  // namespace

bool WriteBmp(const QImage& picture, const TByteSink& sink) {
  // Our pictures are in this format already; anything else is made so first.
  const QImage image =
      picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
  const int width = image.width();
  // Each row blue, green, red for every pixel, padded to a multiple of four.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
  if (!sink(BmpHeader(image, rowBytes))) return false;

  std::string chunk;
  const std::size_t rowsPerChunk = std::max<std::size_t>(1, kBmpChunkBytes / std::max<std::uint32_t>(rowBytes, 1));
  chunk.reserve(rowsPerChunk * rowBytes);
  for (int y = image.height() - 1; y >= 0; --y) {  // the last row first
    const QRgb* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const std::size_t start = chunk.size();
    chunk.resize(start + rowBytes, '\0');
    char* out = chunk.data() + start;
    for (int x = 0; x < width; ++x) {
      *out++ = static_cast<char>(qBlue(pixels[x]));
      *out++ = static_cast<char>(qGreen(pixels[x]));
      *out++ = static_cast<char>(qRed(pixels[x]));
    }
    if (chunk.size() + rowBytes > chunk.capacity() || y == 0) {
      if (!sink(chunk)) return false;
      chunk.clear();
    }
  }
  return true;
}

}  // namespace wl
