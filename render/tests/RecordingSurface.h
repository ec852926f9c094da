#pragma once
// A surface that writes down every drawing operation, and a measurement
// whose numbers are easy to reason about, for tests of the drawing logic.

#include <string>
#include <vector>

#include "Surface.h"

namespace wl::testing {

// Every character CharWidth pixels wide, every line LineHeight high.
struct TFixedPitchMeasure : TTextMeasure {
  int CharWidth = 6;
  int LineHeight = 14;
  int TextWidth(const TFont&, std::string_view text) const override {
    return static_cast<int>(text.size()) * CharWidth;
  }
  int TextHeight(const TFont&, std::string_view) const override { return LineHeight; }
};

// Characters as wide in pixels as the font has points, lines twice as
// high: a smaller font holds more text.
struct TSizedMeasure : TTextMeasure {
  int TextWidth(const TFont& font, std::string_view text) const override {
    return static_cast<int>(static_cast<double>(text.size()) * PointsOf(font));
  }
  int TextHeight(const TFont& font, std::string_view) const override { return static_cast<int>(2 * PointsOf(font)); }
  static double PointsOf(const TFont& font) { return font.ExactSize > 0 ? font.ExactSize : font.Size; }
};

struct TRecordedOp {
  std::string Name;  // "FillRect", "Rectangle", "RoundRect", "LineTo", "Polygon", "TextRect", "StretchBitmap"
  TRect Rect;        // the rectangle, or the clip of a text
  int W = 0, H = 0;  // a round rectangle's corner
  TPoint From, To;   // a line
  TTriangle Points{};
  TPoint TextAt;
  std::string Text;
  TPoint BitmapSize;  // a bitmap's width and height
  // The drawing state at the time of the operation.
  TPenStyle PenStyle = psSolid;
  TColor PenColor = 0;
  TBrushStyle BrushStyle = bsSolid;
  TColor BrushColor = 0;
  TFont Font;
};

class TRecordingSurface : public TSurfaceBase {
public:
  explicit TRecordingSurface(const TTextMeasure& measure) : TSurfaceBase(measure) {}

  void FillRect(const TRect& r) override { Add("FillRect").Rect = r; }
  void Rectangle(const TRect& r) override { Add("Rectangle").Rect = r; }
  void RoundRect(const TRect& r, int w, int h) override {
    TRecordedOp& op = Add("RoundRect");
    op.Rect = r;
    op.W = w;
    op.H = h;
  }
  void LineTo(TPoint p) override {
    TRecordedOp& op = Add("LineTo");
    op.From = Current();
    op.To = p;
    MoveTo(p);
  }
  void Polygon(const TTriangle& points) override { Add("Polygon").Points = points; }
  void TextRect(const TRect& clip, int x, int y, std::string_view text) override {
    TRecordedOp& op = Add("TextRect");
    op.Rect = clip;
    op.TextAt = {x, y};
    op.Text = std::string(text);
  }
  void StretchBitmap(const TRect& r, const TBitmapFile& bitmap) override {
    TRecordedOp& op = Add("StretchBitmap");
    op.Rect = r;
    op.BitmapSize = {bitmap.Width, bitmap.Height};
  }

  std::vector<TRecordedOp> Ops;

  // The operations of one name, in order.
  std::vector<TRecordedOp> Only(const std::string& name) const {
    std::vector<TRecordedOp> out;
    for (const TRecordedOp& op : Ops)
      if (op.Name == name) out.push_back(op);
    return out;
  }

private:
  TRecordedOp& Add(const char* name) {
    TRecordedOp op;
    op.Name = name;
    op.PenStyle = PenStyle();
    op.PenColor = PenColor();
    op.BrushStyle = BrushStyle();
    op.BrushColor = BrushColor();
    op.Font = Font();
    Ops.push_back(op);
    return Ops.back();
  }
};

}  // namespace wl::testing
