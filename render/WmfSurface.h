#pragma once
// A placeable Windows metafile (WMF) recorded from the surface operations,
// 96 units to the inch, so one unit is one pixel of the reference screen.
// Text is written in Windows-1251 with the Cyrillic character set and the
// advance of every character.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ByteWriter.h"
#include "Surface.h"

namespace wl {

class TWmfSurface : public TSurfaceBase {
public:
  // A picture of width by height pixels; both at most 32767.
  TWmfSurface(const TTextMeasure& measure, int width, int height);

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
  struct TTool {
    bool Clear = false;
    TColor Color = 0;
    bool operator==(const TTool&) const = default;
  };

  std::size_t BeginRecord(std::uint16_t function);
  void EndRecord(std::size_t start);
  // A record of 16-bit parameters.
  void Record(std::uint16_t function, std::initializer_list<int> params);
  void RecordColor(std::uint16_t function, TColor color);
  void WritePolygon(std::span<const TPoint> points);
  // The object table: a new object takes the lowest free index.
  int AddObject();
  void RemoveObject(int index);
  void Replace(int& handle, int created);
  void RealizePen();
  void RealizeBrush();
  void RealizeText();

  TByteWriter out_;
  std::size_t maxRecordWords_ = 0;
  std::vector<bool> objects_;  // true: index in use
  bool finished_ = false;
  bool halftone_ = false;  // the stretch mode for bitmaps is set

  std::optional<TTool> pen_, brush_;
  std::optional<TFont> font_;
  std::optional<TColor> textColor_, backgroundColor_;
  int backgroundMode_ = 0;
  int penHandle_ = -1, brushHandle_ = -1, fontHandle_ = -1;
};

}  // namespace wl
