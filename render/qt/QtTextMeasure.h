#pragma once
// Text measurement by Qt's font metrics, the one measurement every back
// end uses. Fonts are sized in pixels (points at 96 pixels per inch), so
// the result never depends on the screen. Needs a QGuiApplication
// (EnsureGuiApplication).

#include <QFont>
#include <QString>

#include <memory>

#include "Surface.h"

namespace wl {

// The Qt font of a surface font: bold or not, pixel size from points.
QFont QtFontOf(const TFont& font);
// An exact size (TFont::ExactSize) is measured and drawn this many times
// larger, then scaled down, so that its fraction of a pixel counts: Qt
// sizes fonts in whole pixels, and hinting rounds each glyph's advance to
// them, where a PDF or SVG reader lays the text out unrounded.
inline constexpr int kExactSizeScale = 16;
struct TMagnifiedFont {
  QFont Font;
  double Magnification;  // its pixels per pixel of the exact size
};
TMagnifiedFont QtFontMagnified(const TFont& font);
// Windows-1251 text as a QString.
QString QtText(std::string_view cp1251);

class TQtTextMeasure : public TTextMeasure {
public:
  TQtTextMeasure();
  ~TQtTextMeasure() override;

  // An exact size is measured to its fraction of a pixel, rounded up.
  int TextWidth(const TFont& font, std::string_view text) const override;
  // The height of a line of the font, whatever the text.
  int TextHeight(const TFont& font, std::string_view text) const override;

private:
  struct TCache;
  std::unique_ptr<TCache> cache_;
};

}  // namespace wl
