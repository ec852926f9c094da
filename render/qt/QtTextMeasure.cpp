#include "QtTextMeasure.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <cassert>
#include <vector>

#include "Text1251.h"

namespace wl {

QFont QtFontOf(const TFont& font) {
  QFont q(QString::fromUtf8(Cp1251ToUtf8(font.Family)));
  q.setPixelSize(std::max(FontPixelHeight(font.Size), 1));
  q.setBold(font.Bold);
  return q;
}

QString QtText(std::string_view cp1251) {
  const std::u16string utf16 = Cp1251ToUtf16(cp1251);
  return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

// Metrics of the fonts measured so far; a rendering uses two or three.
struct TQtTextMeasure::TCache {
  struct TEntry {
    TFont Key;
    QFontMetrics Metrics;
  };
  std::vector<TEntry> Entries;

  const QFontMetrics& Of(const TFont& font) {
    TFont key = font;
    key.Color = 0;  // colour does not change a font's metrics
    for (const TEntry& e : Entries)
      if (e.Key == key) return e.Metrics;
    Entries.push_back({key, QFontMetrics(QtFontOf(key))});
    return Entries.back().Metrics;
  }
};

TQtTextMeasure::TQtTextMeasure() : cache_(std::make_unique<TCache>()) {
  assert(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
         "font metrics need a QGuiApplication: call EnsureGuiApplication first");
}

TQtTextMeasure::~TQtTextMeasure() = default;

int TQtTextMeasure::TextWidth(const TFont& font, std::string_view text) const {
  if (text.empty()) return 0;
  return cache_->Of(font).horizontalAdvance(QtText(text));
}

int TQtTextMeasure::TextHeight(const TFont& font, std::string_view) const { return cache_->Of(font).height(); }

}  // namespace wl
