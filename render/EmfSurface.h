#pragma once
// An enhanced metafile (EMF) recorded from the surface operations, with a
// screen of 96 pixels per inch as the reference device. Text is written in
// UTF-16 with the Cyrillic character set and the advance of every
// character, so viewers lay it out as the shared measurement did.

#include <optional>
#include <span>
#include <string>

#include "ByteWriter.h"
#include "Surface.h"

namespace wl {

class TEmfSurface : public TSurfaceBase {
public:
  // A picture of width by height pixels.
  TEmfSurface(const TTextMeasure& measure, int width, int height);

  void FillRect(const TRect& r) override;
  void Rectangle(const TRect& r) override;
  void RoundRect(const TRect& r, int w, int h) override;
  void LineTo(TPoint p) override;
  void Polygon(const TTriangle& points) override;
  void TextRect(const TRect& clip, int x, int y, std::string_view text) override;
  void StretchBitmap(const TRect& r, const TBitmapFile& bitmap) override;

  // Ends the metafile and returns the file's bytes; nothing may be drawn
  // after it.
  std::string Finish();

private:
  // A pen or brush as selected into the metafile's device context.
  struct TTool {
    bool Clear = false;
    TColor Color = 0;
    bool operator==(const TTool&) const = default;
  };

  std::size_t BeginRecord(std::uint32_t type);
  void EndRecord(std::size_t start);
  void Simple(std::uint32_t type, std::uint32_t value);
  void Select(std::uint32_t handle);
  void Delete(std::uint32_t handle);
  void RealizePen();
  void RealizeBrush();
  void RealizeFont();
  void RealizeText();
  void WriteRect(const TRect& r);
  void WritePoint(TPoint p);
  void WritePolygon(std::span<const TPoint> points);

  TByteWriter out_;
  int records_ = 0;
  std::size_t headerSizeOffset_ = 0;
  // What the device context holds; empty until first set.
  std::optional<TTool> pen_, brush_;
  std::optional<TFont> font_;  // family, size, bold and character set
  std::optional<TColor> textColor_, backgroundColor_;
  std::uint32_t backgroundMode_ = 0;
  std::uint32_t penHandle_ = 0, brushHandle_ = 0, fontHandle_ = 0;  // 0: a stock object
  bool halftone_ = false;  // the stretch mode for bitmaps is set
  bool finished_ = false;
};

}  // namespace wl
