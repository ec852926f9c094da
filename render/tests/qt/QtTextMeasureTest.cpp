#include "QtTextMeasure.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include "Text1251.h"

namespace wl {
namespace {

TEST(QtTextMeasure, PointsBecomePixelsAt96PerInch) {
  const std::pair<int, int> sizes[] = {{16, 21}, {9, 12}, {6, 8}, {3, 4}, {36, 48}};
  for (auto [points, pixels] : sizes) {
    EXPECT_EQ(FontPixelHeight(points), pixels) << points;
    EXPECT_EQ(QtFontOf(TFont{"Arial", points}).pixelSize(), pixels) << points;
  }
}

TEST(QtTextMeasure, ArialIsTheMetricCompatibleLiberationSans) {
  const QFontInfo info(QtFontOf(TFont{"Arial", 16}));
  EXPECT_EQ(info.family(), "Liberation Sans");
  EXPECT_TRUE(info.bold());
}

TEST(QtTextMeasure, MeasuresWindows1251Text) {
  const TQtTextMeasure measure;
  const TFont font{"Arial", 16};
  const std::string word = Utf8ToCp1251("ЖУК");
  EXPECT_GT(measure.TextWidth(font, word), measure.TextWidth(font, word.substr(0, 2)));
  EXPECT_EQ(measure.TextWidth(font, ""), 0);
  // Cyrillic letters are real glyphs, not the width of a replacement mark.
  EXPECT_GT(measure.TextWidth(font, "\xC6"), measure.TextWidth(font, "\xB7"));  // Ж wider than ·
}

TEST(QtTextMeasure, OneLineHeightWhateverTheText) {
  const TQtTextMeasure measure;
  const TFont font{"Arial", 16};
  EXPECT_EQ(measure.TextHeight(font, "H"), measure.TextHeight(font, "gy"));
  EXPECT_GE(measure.TextHeight(font, "H"), 21);
  EXPECT_LT(measure.TextHeight(TFont{"Arial", 9}, "H"), measure.TextHeight(font, "H"));
}

TEST(QtTextMeasure, ColourDoesNotChangeTheMeasure) {
  const TQtTextMeasure measure;
  EXPECT_EQ(measure.TextWidth(TFont{"Arial", 9, true, clBlack}, "Wordloom"),
            measure.TextWidth(TFont{"Arial", 9, true, clSilver}, "Wordloom"));
  EXPECT_GT(measure.TextWidth(TFont{"Arial", 9, true}, "Wordloom"),
            measure.TextWidth(TFont{"Arial", 9, false}, "Wordloom"));
}

// An exact size (the print kinds') measures as its fraction of a pixel:
// between the whole sizes around it, and as a whole size of the same em.
TEST(QtTextMeasure, AnExactSizeMeasuresItsFractionOfAPixel) {
  const TQtTextMeasure measure;
  const std::string text = Utf8ToCp1251("жанр средневековой поэзии");
  auto exact = [](double points) {
    TFont font{"Arial", static_cast<int>(points)};
    font.ExactSize = points;
    return font;
  };
  const int six = measure.TextWidth(TFont{"Arial", 6}, text), seven = measure.TextWidth(TFont{"Arial", 7}, text);
  const int between = measure.TextWidth(exact(6.6), text);
  EXPECT_LT(six, between);
  EXPECT_LT(between, seven);
  // 8 points are 11 whole pixels, as 8.25 exact points are.
  EXPECT_NEAR(measure.TextWidth(exact(8.25), text), measure.TextWidth(TFont{"Arial", 8}, text), 3);
  EXPECT_NEAR(measure.TextHeight(exact(8.25), "H"), measure.TextHeight(TFont{"Arial", 8}, "H"), 1);
}

}  // namespace
}  // namespace wl
