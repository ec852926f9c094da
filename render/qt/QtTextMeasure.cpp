#include "QtTextMeasure.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <cassert>
#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include "Text1251.h"

namespace wl {

QFont QtFontOf(const TFont& font) {
  QFont q(QString::fromUtf8(Cp1251ToUtf8(font.Family)));
  q.setPixelSize(std::max(FontPixelHeight(font.Size), 1));
  q.setBold(font.Bold);
  return q;
}

TMagnifiedFont QtFontMagnified(const TFont& font) {
  assert(font.ExactSize > 0 && "only an exact size is magnified");
  const double em = ExactPixelHeight(font.ExactSize);
  QFont q = QtFontOf(font);
  q.setPixelSize(std::max(static_cast<int>(std::lround(em * kExactSizeScale)), 1));
  return {q, q.pixelSize() / em};
}

QString QtText(std::string_view cp1251) {
  const std::u16string utf16 = Cp1251ToUtf16(cp1251);
  return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

// Metrics of the fonts measured so far (a rendering uses two or three),
// with the widths of the texts measured: wrapping measures the same
// prefixes again and again, and shaping text is slow.
struct TQtTextMeasure::TCache {
  static constexpr std::size_t kMaxWidths = 20000;
  struct TEntry {
    TFont Key;
    QFontMetrics Metrics;
    // Of an exact size: the magnified font's metrics, and its magnification.
    std::optional<QFontMetricsF> Exact;
    double Magnification = 1;
    std::unordered_map<std::string, int> Widths;
  };
  std::deque<TEntry> Entries;

  TEntry& Of(const TFont& font) {
    TFont key = font;
    key.Color = 0;  // colour does not change a font's metrics
    for (TEntry& e : Entries)
      if (e.Key == key) return e;
    std::optional<QFontMetricsF> exact;
    double magnification = 1;
    if (key.ExactSize > 0) {
      const TMagnifiedFont magnified = QtFontMagnified(key);
      exact.emplace(magnified.Font);
      magnification = magnified.Magnification;
    }
    Entries.push_back({key, QFontMetrics(QtFontOf(key)), exact, magnification, {}});
    return Entries.back();
  }
};

TQtTextMeasure::TQtTextMeasure() : cache_(std::make_unique<TCache>()) {
  assert(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
         "font metrics need a QGuiApplication: call EnsureGuiApplication first");
}

TQtTextMeasure::~TQtTextMeasure() = default;

int TQtTextMeasure::TextWidth(const TFont& font, std::string_view text) const {
  if (text.empty()) return 0;
  TCache::TEntry& entry = cache_->Of(font);
  const auto known = entry.Widths.find(std::string(text));
  if (known != entry.Widths.end()) return known->second;
  if (entry.Widths.size() >= TCache::kMaxWidths) entry.Widths.clear();
  const QString qtext = QtText(text);
  const int width = entry.Exact
                        ? static_cast<int>(std::ceil(entry.Exact->horizontalAdvance(qtext) / entry.Magnification))
                        : entry.Metrics.horizontalAdvance(qtext);
  entry.Widths.emplace(text, width);
  return width;
}

int TQtTextMeasure::TextHeight(const TFont& font, std::string_view) const {
  const TCache::TEntry& entry = cache_->Of(font);
  return entry.Exact ? static_cast<int>(std::ceil(entry.Exact->height() / entry.Magnification))
                     : entry.Metrics.height();
}

}  // namespace wl
