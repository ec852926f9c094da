#include "EmfSurface.h"

#include <algorithm>
#include <cassert>
#include <climits>

#include "RoundedOutline.h"
#include "Text1251.h"

namespace wl {
namespace {

// Record types.
enum : std::uint32_t {
  EMR_HEADER = 1,
  EMR_POLYGON = 3,
  EMR_EOF = 14,
  EMR_SETBKMODE = 18,
  EMR_SETTEXTALIGN = 22,
  EMR_SETTEXTCOLOR = 24,
  EMR_SETBKCOLOR = 25,
  EMR_MOVETOEX = 27,
  EMR_SELECTOBJECT = 37,
  EMR_CREATEPEN = 38,
  EMR_CREATEBRUSHINDIRECT = 39,
  EMR_DELETEOBJECT = 40,
  EMR_RECTANGLE = 43,
  EMR_LINETO = 54,
  EMR_EXTTEXTOUTW = 84,
  EMR_EXTCREATEFONTINDIRECTW = 82,
  EMR_SETSTRETCHBLTMODE = 21,
  EMR_STRETCHDIBITS = 81,
};

constexpr std::uint32_t kNullBrush = 0x80000005;  // stock objects
constexpr std::uint32_t kNullPen = 0x80000008;
constexpr std::uint32_t kTransparent = 1, kOpaque = 2;
constexpr std::uint32_t kEtoOpaque = 0x2, kEtoClipped = 0x4;
constexpr std::uint32_t kGmCompatible = 1;
constexpr std::uint32_t kDibRgbColors = 0, kSrcCopy = 0x00CC0020, kHalftone = 4;

// Object slots: each kind alternates between two, so the new object is
// selected before the old one is deleted.
constexpr std::uint32_t kPenSlots[2] = {1, 2};
constexpr std::uint32_t kBrushSlots[2] = {3, 4};
constexpr std::uint32_t kFontSlots[2] = {5, 6};
constexpr std::uint16_t kHandleCount = 7;  // slot 0 is reserved

// The reference screen: 1920 x 1080 pixels at 96 pixels per inch.
constexpr int kDeviceWidth = 1920, kDeviceHeight = 1080;
constexpr int kDeviceWidthUm = 508000, kDeviceHeightUm = 285750;

// Pixels to hundredths of a millimetre at 96 pixels per inch.
int HundredthsMm(int pixels) { return (pixels * 2540 + 48) / 96; }

std::uint32_t Other(const std::uint32_t (&slots)[2], std::uint32_t current) {
  return current == slots[0] ? slots[1] : slots[0];
}

}  // namespace

TEmfSurface::TEmfSurface(const TTextMeasure& measure, int width, int height)
    : TSurfaceBase(measure) {
  const std::size_t start = BeginRecord(EMR_HEADER);
  headerSizeOffset_ = start;
  out_.I32(0);  // bounds, inclusive, in pixels
  out_.I32(0);
  out_.I32(width - 1);
  out_.I32(height - 1);
  out_.I32(0);  // frame, inclusive, in 0.01 mm
  out_.I32(0);
  out_.I32(HundredthsMm(width) - 1);
  out_.I32(HundredthsMm(height) - 1);
  out_.U32(0x464D4520);  // " EMF"
  out_.U32(0x00010000);  // version
  out_.U32(0);           // total bytes, patched by Finish
  out_.U32(0);           // records, patched by Finish
  out_.U16(kHandleCount);
  out_.U16(0);
  const std::u16string description = u"Wordloom" + std::u16string(1, u'\0') + u"Scanword" +
                                     std::u16string(2, u'\0');
  out_.U32(static_cast<std::uint32_t>(description.size()));
  out_.U32(108);  // the description follows the header's fixed part
  out_.U32(0);    // palette entries
  out_.I32(kDeviceWidth);
  out_.I32(kDeviceHeight);
  out_.I32(kDeviceWidthUm / 1000);
  out_.I32((kDeviceHeightUm + 500) / 1000);
  out_.U32(0);  // no pixel format
  out_.U32(0);
  out_.U32(0);  // not OpenGL
  out_.I32(kDeviceWidthUm);
  out_.I32(kDeviceHeightUm);
  assert(out_.Size() - start == 108);
  for (char16_t c : description) out_.U16(c);
  EndRecord(start);

  Simple(EMR_SETTEXTALIGN, 0);  // top left, current position not updated
  Simple(EMR_SETBKMODE, kTransparent);
  backgroundMode_ = kTransparent;
}

std::size_t TEmfSurface::BeginRecord(std::uint32_t type) {
  assert(!finished_ && "drawing on a finished metafile");
  const std::size_t start = out_.Size();
  out_.U32(type);
  out_.U32(0);  // size, patched by EndRecord
  return start;
}

void TEmfSurface::EndRecord(std::size_t start) {
  out_.PadTo(4);
  out_.PatchU32(start + 4, static_cast<std::uint32_t>(out_.Size() - start));
  ++records_;
}

void TEmfSurface::Simple(std::uint32_t type, std::uint32_t value) {
  const std::size_t start = BeginRecord(type);
  out_.U32(value);
  EndRecord(start);
}

void TEmfSurface::Select(std::uint32_t handle) { Simple(EMR_SELECTOBJECT, handle); }
void TEmfSurface::Delete(std::uint32_t handle) { Simple(EMR_DELETEOBJECT, handle); }

void TEmfSurface::RealizePen() {
  const TTool wanted{PenStyle() == psClear, PenStyle() == psClear ? 0 : PenColor()};
  if (pen_ == wanted) return;
  const std::uint32_t old = penHandle_;
  if (wanted.Clear) {
    Select(kNullPen);
    penHandle_ = 0;
  } else {
    penHandle_ = Other(kPenSlots, old);
    const std::size_t start = BeginRecord(EMR_CREATEPEN);
    out_.U32(penHandle_);
    out_.U32(0);  // PS_SOLID
    out_.I32(1);  // 1 pixel wide
    out_.I32(0);
    out_.U32(wanted.Color);
    EndRecord(start);
    Select(penHandle_);
  }
  if (old != 0) Delete(old);
  pen_ = wanted;
}

void TEmfSurface::RealizeBrush() {
  const TTool wanted{BrushStyle() == bsClear, BrushStyle() == bsClear ? 0 : BrushColor()};
  if (brush_ == wanted) return;
  const std::uint32_t old = brushHandle_;
  if (wanted.Clear) {
    Select(kNullBrush);
    brushHandle_ = 0;
  } else {
    brushHandle_ = Other(kBrushSlots, old);
    const std::size_t start = BeginRecord(EMR_CREATEBRUSHINDIRECT);
    out_.U32(brushHandle_);
    out_.U32(0);  // BS_SOLID
    out_.U32(wanted.Color);
    out_.U32(0);
    EndRecord(start);
    Select(brushHandle_);
  }
  if (old != 0) Delete(old);
  brush_ = wanted;
}

void TEmfSurface::RealizeFont() {
  TFont wanted = Font();
  wanted.Color = 0;  // text colour is a state of its own
  if (font_ == wanted) return;
  const std::uint32_t old = fontHandle_;
  fontHandle_ = Other(kFontSlots, old);
  const std::size_t start = BeginRecord(EMR_EXTCREATEFONTINDIRECTW);
  out_.U32(fontHandle_);
  out_.I32(-FontPixelHeight(wanted.Size));  // negative: the character height
  out_.I32(0);                              // width, escapement, orientation
  out_.I32(0);
  out_.I32(0);
  out_.I32(wanted.Bold ? 700 : 400);
  out_.U8(0);  // italic, underline, strike-out
  out_.U8(0);
  out_.U8(0);
  out_.U8(static_cast<std::uint8_t>(wanted.Charset));
  out_.U8(0);  // out precision, clip precision, quality, pitch and family
  out_.U8(0);
  out_.U8(0);
  out_.U8(0);
  std::u16string face = Cp1251ToUtf16(wanted.Family).substr(0, 31);
  face.resize(32, u'\0');
  for (char16_t c : face) out_.U16(c);
  EndRecord(start);
  Select(fontHandle_);
  if (old != 0) Delete(old);
  font_ = wanted;
}

void TEmfSurface::RealizeText() {
  RealizeFont();
  if (textColor_ != Font().Color) {
    Simple(EMR_SETTEXTCOLOR, Font().Color);
    textColor_ = Font().Color;
  }
  // Text stands on the brush colour unless the brush is clear.
  const std::uint32_t mode = BrushStyle() == bsClear ? kTransparent : kOpaque;
  if (backgroundMode_ != mode) {
    Simple(EMR_SETBKMODE, mode);
    backgroundMode_ = mode;
  }
  if (mode == kOpaque && backgroundColor_ != BrushColor()) {
    Simple(EMR_SETBKCOLOR, BrushColor());
    backgroundColor_ = BrushColor();
  }
}

void TEmfSurface::WriteRect(const TRect& r) {
  out_.I32(r.Left);
  out_.I32(r.Top);
  out_.I32(r.Right);
  out_.I32(r.Bottom);
}

void TEmfSurface::WritePoint(TPoint p) {
  out_.I32(p.X);
  out_.I32(p.Y);
}

void TEmfSurface::FillRect(const TRect& r) {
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

void TEmfSurface::Rectangle(const TRect& r) {
  RealizePen();
  RealizeBrush();
  const std::size_t start = BeginRecord(EMR_RECTANGLE);
  WriteRect(r);
  EndRecord(start);
}

void TEmfSurface::RoundRect(const TRect& r, int w, int h) {
  // A polygon, not EMR_ROUNDRECT, whose corner size readers take in
  // different ways.
  RealizePen();
  RealizeBrush();
  WritePolygon(RoundedOutline(r, w, h));
}

void TEmfSurface::LineTo(TPoint p) {
  RealizePen();
  std::size_t start = BeginRecord(EMR_MOVETOEX);
  WritePoint(Current());
  EndRecord(start);
  start = BeginRecord(EMR_LINETO);
  WritePoint(p);
  EndRecord(start);
  MoveTo(p);
}

void TEmfSurface::Polygon(const TTriangle& points) {
  RealizePen();
  RealizeBrush();
  WritePolygon(points);
}

void TEmfSurface::WritePolygon(std::span<const TPoint> points) {
  TRect bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};  // inclusive
  for (const TPoint& p : points) {
    bounds.Left = std::min(bounds.Left, p.X);
    bounds.Top = std::min(bounds.Top, p.Y);
    bounds.Right = std::max(bounds.Right, p.X);
    bounds.Bottom = std::max(bounds.Bottom, p.Y);
  }
  const std::size_t start = BeginRecord(EMR_POLYGON);
  WriteRect(bounds);
  out_.U32(static_cast<std::uint32_t>(points.size()));
  for (const TPoint& p : points) WritePoint(p);
  EndRecord(start);
}

void TEmfSurface::TextRect(const TRect& clip, int x, int y, std::string_view text) {
  if (text.empty()) return;
  RealizeText();
  const std::u16string utf16 = Cp1251ToUtf16(text);
  const auto n = static_cast<std::uint32_t>(utf16.size());
  constexpr std::uint32_t offString = 76;  // the record's fixed part
  const std::uint32_t offDx = offString + (2 * n + 3) / 4 * 4;

  const std::size_t start = BeginRecord(EMR_EXTTEXTOUTW);
  WriteRect({clip.Left, clip.Top, clip.Right - 1, clip.Bottom - 1});  // bounds, inclusive
  out_.U32(kGmCompatible);
  const float scale = 100.0f * 25.4f / 96.0f;  // pixels to 0.01 mm
  out_.F32(scale);
  out_.F32(scale);
  WritePoint({x, y});
  out_.U32(n);
  out_.U32(offString);
  out_.U32(kEtoClipped | (BrushStyle() == bsClear ? 0 : kEtoOpaque));
  WriteRect(clip);
  out_.U32(offDx);
  assert(out_.Size() - start == offString);
  for (char16_t c : utf16) out_.U16(c);
  out_.PadTo(4);
  // Each character's advance, as the shared measurement gives it.
  int before = 0;
  for (std::size_t i = 1; i <= text.size(); ++i) {
    const int upTo = Measure().TextWidth(Font(), text.substr(0, i));
    out_.I32(upTo - before);
    before = upTo;
  }
  EndRecord(start);
}

void TEmfSurface::StretchBitmap(const TRect& r, const TBitmapFile& bitmap) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  if (!halftone_) {
    // Scaled down as a photograph is, not by dropping rows and columns.
    Simple(EMR_SETSTRETCHBLTMODE, kHalftone);
    halftone_ = true;
  }
  constexpr std::uint32_t kFixedPart = 80;
  const std::string_view info = bitmap.Info(), bits = bitmap.Bits();
  const std::size_t start = BeginRecord(EMR_STRETCHDIBITS);
  WriteRect({r.Left, r.Top, r.Right - 1, r.Bottom - 1});  // bounds, inclusive
  out_.I32(r.Left);
  out_.I32(r.Top);
  out_.I32(0);  // the whole source
  out_.I32(0);
  out_.I32(bitmap.Width);
  out_.I32(bitmap.Height);
  out_.U32(kFixedPart);
  out_.U32(static_cast<std::uint32_t>(info.size()));
  out_.U32(kFixedPart + static_cast<std::uint32_t>((info.size() + 3) / 4 * 4));
  out_.U32(static_cast<std::uint32_t>(bits.size()));
  out_.U32(kDibRgbColors);
  out_.U32(kSrcCopy);
  out_.I32(r.Width());
  out_.I32(r.Height());
  assert(out_.Size() - start == kFixedPart);
  out_.Bytes(info);
  out_.PadTo(4);
  out_.Bytes(bits);
  EndRecord(start);
}

std::string TEmfSurface::Finish() {
  assert(!finished_);
  const std::size_t start = BeginRecord(EMR_EOF);
  out_.U32(0);   // palette entries
  out_.U32(16);  // offset of the (empty) palette
  out_.U32(20);  // this record's size, repeated at its end
  EndRecord(start);
  finished_ = true;
  out_.PatchU32(headerSizeOffset_ + 48, static_cast<std::uint32_t>(out_.Size()));
  out_.PatchU32(headerSizeOffset_ + 52, static_cast<std::uint32_t>(records_));
  return out_.Take();
}

}  // namespace wl
