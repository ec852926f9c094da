#include "WmfSurface.h"

#include <algorithm>
#include <cassert>

#include "RoundedOutline.h"

namespace wl {
namespace {

// Record functions.
enum : std::uint16_t {
  META_EOF = 0x0000,
  META_SETBKCOLOR = 0x0201,
  META_SETBKMODE = 0x0102,
  META_SETTEXTCOLOR = 0x0209,
  META_SETWINDOWORG = 0x020B,
  META_SETWINDOWEXT = 0x020C,
  META_SETTEXTALIGN = 0x012E,
  META_SELECTOBJECT = 0x012D,
  META_DELETEOBJECT = 0x01F0,
  META_CREATEPENINDIRECT = 0x02FA,
  META_CREATEFONTINDIRECT = 0x02FB,
  META_CREATEBRUSHINDIRECT = 0x02FC,
  META_MOVETO = 0x0214,
  META_LINETO = 0x0213,
  META_RECTANGLE = 0x041B,
  META_POLYGON = 0x0324,
  META_EXTTEXTOUT = 0x0A32,
  META_SETSTRETCHBLTMODE = 0x0107,
  META_STRETCHDIB = 0x0F43,
};

constexpr int kPsSolid = 0, kPsNull = 5;
constexpr int kBsSolid = 0, kBsNull = 1;
constexpr int kTransparent = 1, kOpaque = 2;
constexpr int kEtoOpaque = 0x2, kEtoClipped = 0x4;
constexpr std::uint32_t kSrcCopy = 0x00CC0020;
constexpr int kDibRgbColors = 0, kHalftone = 4;

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr int kUnitsPerInch = 96;
constexpr std::size_t kPlaceableSize = 22;
constexpr std::size_t kHeaderWords = 9;

}  // namespace

TWmfSurface::TWmfSurface(const TTextMeasure& measure, int width, int height)
    : TSurfaceBase(measure) {
  assert(width <= 32767 && height <= 32767 && "a metafile's coordinates are 16-bit");
  // Placeable header: where the picture lies and how large it is.
  out_.U32(kPlaceableKey);
  out_.U16(0);
  out_.I16(0);
  out_.I16(0);
  out_.I16(width);
  out_.I16(height);
  out_.U16(kUnitsPerInch);
  out_.U32(0);
  std::uint16_t checksum = 0;
  for (std::size_t i = 0; i < 20; i += 2)
    checksum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(out_.Data()[i]) |
                                           static_cast<unsigned char>(out_.Data()[i + 1]) << 8);
  out_.U16(checksum);
  assert(out_.Size() == kPlaceableSize);

  out_.U16(1);  // a metafile on disk
  out_.U16(kHeaderWords);
  out_.U16(0x0300);
  out_.U32(0);  // size in words, patched by Finish
  out_.U16(0);  // objects, patched by Finish
  out_.U32(0);  // largest record, patched by Finish
  out_.U16(0);

  Record(META_SETWINDOWORG, {0, 0});
  Record(META_SETWINDOWEXT, {height, width});
  Record(META_SETTEXTALIGN, {0, 0});  // top left, current position not updated
  Record(META_SETBKMODE, {kTransparent, 0});
  backgroundMode_ = kTransparent;
}

std::size_t TWmfSurface::BeginRecord(std::uint16_t function) {
  assert(!finished_ && "drawing on a finished metafile");
  const std::size_t start = out_.Size();
  out_.U32(0);  // size in words, patched by EndRecord
  out_.U16(function);
  return start;
}

void TWmfSurface::EndRecord(std::size_t start) {
  out_.PadTo(2);
  const std::size_t words = (out_.Size() - start) / 2;
  out_.PatchU32(start, static_cast<std::uint32_t>(words));
  maxRecordWords_ = std::max(maxRecordWords_, words);
}

void TWmfSurface::Record(std::uint16_t function, std::initializer_list<int> params) {
  const std::size_t start = BeginRecord(function);
  for (int p : params) out_.I16(p);
  EndRecord(start);
}

void TWmfSurface::RecordColor(std::uint16_t function, TColor color) {
  const std::size_t start = BeginRecord(function);
  out_.U32(color);
  EndRecord(start);
}

int TWmfSurface::AddObject() {
  const auto free = std::find(objects_.begin(), objects_.end(), false);
  const int index = static_cast<int>(free - objects_.begin());
  if (free == objects_.end())
    objects_.push_back(true);
  else
    *free = true;
  return index;
}

void TWmfSurface::RemoveObject(int index) {
  Record(META_DELETEOBJECT, {index});
  objects_[static_cast<std::size_t>(index)] = false;
}

// Selects the object just created in place of the one handle held.
void TWmfSurface::Replace(int& handle, int created) {
  Record(META_SELECTOBJECT, {created});
  if (handle >= 0) RemoveObject(handle);
  handle = created;
}

void TWmfSurface::RealizePen() {
  const TTool wanted{PenStyle() == psClear, PenStyle() == psClear ? 0 : PenColor()};
  if (pen_ == wanted) return;
  const std::size_t start = BeginRecord(META_CREATEPENINDIRECT);
  out_.U16(wanted.Clear ? kPsNull : kPsSolid);
  out_.I16(1);  // 1 unit wide
  out_.I16(0);
  out_.U32(wanted.Color);
  EndRecord(start);
  Replace(penHandle_, AddObject());
  pen_ = wanted;
}

void TWmfSurface::RealizeBrush() {
  const TTool wanted{BrushStyle() == bsClear, BrushStyle() == bsClear ? 0 : BrushColor()};
  if (brush_ == wanted) return;
  const std::size_t start = BeginRecord(META_CREATEBRUSHINDIRECT);
  out_.U16(wanted.Clear ? kBsNull : kBsSolid);
  out_.U32(wanted.Color);
  out_.U16(0);
  EndRecord(start);
  Replace(brushHandle_, AddObject());
  brush_ = wanted;
}

void TWmfSurface::RealizeText() {
  TFont wanted = Font();
  wanted.Color = 0;  // text colour is a state of its own
  if (font_ != wanted) {
    const std::size_t start = BeginRecord(META_CREATEFONTINDIRECT);
    out_.I16(-FontPixelHeight(wanted.Size));  // negative: the character height
    out_.I16(0);                              // width, escapement, orientation
    out_.I16(0);
    out_.I16(0);
    out_.I16(wanted.Bold ? 700 : 400);
    out_.U8(0);  // italic, underline, strike-out
    out_.U8(0);
    out_.U8(0);
    out_.U8(static_cast<std::uint8_t>(wanted.Charset));
    out_.U8(0);  // out precision, clip precision, quality, pitch and family
    out_.U8(0);
    out_.U8(0);
    out_.U8(0);
    std::string face = wanted.Family.substr(0, 31);
    face.resize(32, '\0');
    out_.Bytes(face);
    EndRecord(start);
    Replace(fontHandle_, AddObject());
    font_ = wanted;
  }
  if (textColor_ != Font().Color) {
    RecordColor(META_SETTEXTCOLOR, Font().Color);
    textColor_ = Font().Color;
  }
  // Text stands on the brush colour unless the brush is clear.
  const int mode = BrushStyle() == bsClear ? kTransparent : kOpaque;
  if (backgroundMode_ != mode) {
    Record(META_SETBKMODE, {mode, 0});
    backgroundMode_ = mode;
  }
  if (mode == kOpaque && backgroundColor_ != BrushColor()) {
    RecordColor(META_SETBKCOLOR, BrushColor());
    backgroundColor_ = BrushColor();
  }
}

void TWmfSurface::FillRect(const TRect& r) {
  // An outline in the brush colour covers exactly the rectangle's pixels;
  // a rectangle without outline would cover one pixel less each way, and
  // enlarging it would draw outside the picture.
  if (BrushStyle() == bsClear) return;
  const TPenStyle penStyle = PenStyle();
  const TColor penColor = PenColor();
  SetPenStyle(psSolid);
  SetPenColor(BrushColor());
  Rectangle(r);
  SetPenStyle(penStyle);
  SetPenColor(penColor);
}

void TWmfSurface::Rectangle(const TRect& r) {
  RealizePen();
  RealizeBrush();
  Record(META_RECTANGLE, {r.Bottom, r.Right, r.Top, r.Left});
}

void TWmfSurface::RoundRect(const TRect& r, int w, int h) {
  // A polygon, not META_ROUNDRECT, which not every reader rounds.
  RealizePen();
  RealizeBrush();
  WritePolygon(RoundedOutline(r, w, h));
}

void TWmfSurface::LineTo(TPoint p) {
  RealizePen();
  Record(META_MOVETO, {Current().Y, Current().X});
  Record(META_LINETO, {p.Y, p.X});
  MoveTo(p);
}

void TWmfSurface::Polygon(const TTriangle& points) {
  RealizePen();
  RealizeBrush();
  WritePolygon(points);
}

void TWmfSurface::WritePolygon(std::span<const TPoint> points) {
  const std::size_t start = BeginRecord(META_POLYGON);
  out_.I16(static_cast<int>(points.size()));
  for (const TPoint& p : points) {
    out_.I16(p.X);
    out_.I16(p.Y);
  }
  EndRecord(start);
}

void TWmfSurface::TextRect(const TRect& clip, int x, int y, std::string_view text) {
  if (text.empty()) return;
  RealizeText();
  const std::size_t start = BeginRecord(META_EXTTEXTOUT);
  out_.I16(y);
  out_.I16(x);
  out_.I16(static_cast<int>(text.size()));
  out_.U16(static_cast<std::uint16_t>(kEtoClipped | (BrushStyle() == bsClear ? 0 : kEtoOpaque)));
  out_.I16(clip.Left);
  out_.I16(clip.Top);
  out_.I16(clip.Right);
  out_.I16(clip.Bottom);
  out_.Bytes(text);  // Windows-1251, as the character set says
  out_.PadTo(2);
  // Each character's advance, as the shared measurement gives it.
  int before = 0;
  for (std::size_t i = 1; i <= text.size(); ++i) {
    const int upTo = Measure().TextWidth(Font(), text.substr(0, i));
    out_.I16(upTo - before);
    before = upTo;
  }
  EndRecord(start);
}

void TWmfSurface::StretchBitmap(const TRect& r, const TBitmapFile& bitmap) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  if (!halftone_) {
    // Scaled down as a photograph is, not by dropping rows and columns.
    Record(META_SETSTRETCHBLTMODE, {kHalftone, 0});
    halftone_ = true;
  }
  const std::size_t start = BeginRecord(META_STRETCHDIB);
  out_.U32(kSrcCopy);
  out_.U16(kDibRgbColors);
  out_.I16(bitmap.Height);  // the whole source
  out_.I16(bitmap.Width);
  out_.I16(0);
  out_.I16(0);
  out_.I16(r.Height());
  out_.I16(r.Width());
  out_.I16(r.Top);
  out_.I16(r.Left);
  out_.Bytes(bitmap.Info());
  out_.Bytes(bitmap.Bits());
  EndRecord(start);
}

std::string TWmfSurface::Finish() {
  assert(!finished_);
  Record(META_EOF, {});
  finished_ = true;
  const std::size_t words = (out_.Size() - kPlaceableSize) / 2;
  out_.PatchU32(kPlaceableSize + 6, static_cast<std::uint32_t>(words));
  out_.PatchU16(kPlaceableSize + 10, static_cast<std::uint16_t>(objects_.size()));
  out_.PatchU32(kPlaceableSize + 12, static_cast<std::uint32_t>(maxRecordWords_));
  return out_.Take();
}

}  // namespace wl
