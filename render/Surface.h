#pragma once
// The drawing surface the renderer draws through: a handful of 2-D
// operations with the usual Windows drawing conventions. Coordinates are
// pixels, x to the right, y downward; rectangles are (left, top, right,
// bottom) with the right and bottom edges exclusive.

#include <array>
#include <string>
#include <string_view>

#include "Appearance.h"
#include "BitmapFile.h"

namespace wl {

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

using TTriangle = std::array<TPoint, 3>;

enum TPenStyle { psSolid, psClear };
enum TBrushStyle { bsSolid, bsClear };

inline constexpr int kCyrillicCharset = 204;  // Windows RUSSIAN_CHARSET, code page 1251

struct TFont {
  std::string Family = "Arial";
  int Size = 9;  // points, set in whole pixels (FontPixelHeight)
  bool Bold = true;
  TColor Color = clBlack;
  int Charset = kCyrillicCharset;
  // When above 0, the size in points with its fraction, set in exactly
  // that many pixels (the print kinds' riddles, which aim at a size on
  // paper); Size is then its whole part, for the formats that hold no
  // more.
  double ExactSize = 0;
  bool operator==(const TFont&) const = default;
};

// A size a font may be set in: whole points, or an exact size as
// TFont::ExactSize.
struct TFontSize {
  int Points = 9;
  double Exact = 0;
  TFontSize(int points) : Points(points) {}  // NOLINT: a whole size is a size
  static TFontSize ExactOf(double points) {
    TFontSize size(static_cast<int>(points));
    size.Exact = points;
    return size;
  }
  // The size in points, with its fraction when exact.
  double InPoints() const { return Exact > 0 ? Exact : Points; }
};

inline void SetFontSize(TFont& font, const TFontSize& size) {
  font.Size = size.Points;
  font.ExactSize = size.Exact;
}

// Points to pixels at the reference resolution of 96 pixels per inch:
// 16 pt is 21 px. The character height (em) of a font is this many pixels.
inline int FontPixelHeight(int points) { return (points * 96 + 36) / 72; }
// The em of an exact size: a fraction of a pixel kept.
inline double ExactPixelHeight(double points) { return points * 96 / 72; }

// Measures Windows-1251 text in a font, in pixels. Every back end measures
// through one implementation, so lines break the same in every format.
class TTextMeasure {
public:
  virtual ~TTextMeasure() = default;
  virtual int TextWidth(const TFont& font, std::string_view text) const = 0;
  virtual int TextHeight(const TFont& font, std::string_view text) const = 0;
};

class TSurface {
public:
  virtual ~TSurface() = default;

  // The pen is always 1 pixel wide.
  virtual void SetPenColor(TColor color) = 0;
  virtual void SetPenStyle(TPenStyle style) = 0;
  virtual void SetBrushColor(TColor color) = 0;
  virtual void SetBrushStyle(TBrushStyle style) = 0;
  virtual void SetFont(const TFont& font) = 0;

  // Fills pixels L..R-1, T..B-1 with the brush, no outline.
  virtual void FillRect(const TRect& r) = 0;
  // Outline with the pen, interior with the brush, pixels L..R-1, T..B-1.
  virtual void Rectangle(const TRect& r) = 0;
  // As Rectangle, each corner a quarter of an ellipse w wide and h high.
  virtual void RoundRect(const TRect& r, int w, int h) = 0;
  virtual void MoveTo(TPoint p) = 0;
  // A pen line from the current point to p, p itself excluded; the current
  // point moves to p.
  virtual void LineTo(TPoint p) = 0;
  // A closed triangle, outlined with the pen, filled with the brush.
  virtual void Polygon(const TTriangle& points) = 0;
  // text (Windows-1251) with its top left corner at (x, y), clipped to clip;
  // transparent where the brush is clear, else on the brush colour.
  virtual void TextRect(const TRect& clip, int x, int y, std::string_view text) = 0;
  // bitmap scaled to cover pixels L..R-1, T..B-1 exactly.
  virtual void StretchBitmap(const TRect& r, const TBitmapFile& bitmap) = 0;

  virtual int TextWidth(std::string_view text) = 0;
  virtual int TextHeight(std::string_view text) = 0;
};

// The drawing state every back end keeps: pen, brush, font and current
// point, with measurement through a shared TTextMeasure.
class TSurfaceBase : public TSurface {
public:
  explicit TSurfaceBase(const TTextMeasure& measure) : measure_(measure) {}

  void SetPenColor(TColor color) override { penColor_ = color; }
  void SetPenStyle(TPenStyle style) override { penStyle_ = style; }
  void SetBrushColor(TColor color) override { brushColor_ = color; }
  void SetBrushStyle(TBrushStyle style) override { brushStyle_ = style; }
  void SetFont(const TFont& font) override { font_ = font; }
  void MoveTo(TPoint p) override { current_ = p; }

  int TextWidth(std::string_view text) override { return measure_.TextWidth(font_, text); }
  int TextHeight(std::string_view text) override { return measure_.TextHeight(font_, text); }

protected:
  const TTextMeasure& Measure() const { return measure_; }
  TColor PenColor() const { return penColor_; }
  TPenStyle PenStyle() const { return penStyle_; }
  TColor BrushColor() const { return brushColor_; }
  TBrushStyle BrushStyle() const { return brushStyle_; }
  const TFont& Font() const { return font_; }
  TPoint Current() const { return current_; }

private:
  const TTextMeasure& measure_;
  TColor penColor_ = clBlack;
  TPenStyle penStyle_ = psSolid;
  TColor brushColor_ = clWhite;
  TBrushStyle brushStyle_ = bsSolid;
  TFont font_;
  TPoint current_;
};

}  // namespace wl
