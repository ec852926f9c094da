#include "Typesetting.h"

#include <gtest/gtest.h>

#include "RecordingSurface.h"
#include "Text1251.h"
#include "TextBox.h"

namespace wl {
namespace {

using testing::TRecordingSurface;
using testing::TSizedMeasure;

// The text box of a 69-pixel cell: 64 pixels inside each way. With
// TSizedMeasure it holds 7 characters by 3 lines at 9 points, 8 by 4 at 8,
// 9 by 4 at 7 and 10 by 5 at 6.
const TRect kCellBox{1, 1, 67, 67};
// Two lines of 10 characters at 6 points.
const TRect kTwoLineBox{1, 1, 67, 27};

std::vector<std::string> Utf8(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) out.push_back(Cp1251ToUtf8(line));
  return out;
}

TEST(Typesetting, Layouts) {
  struct Row {
    const char* name;
    const char* text;  // UTF-8
    TRect box;
    std::vector<TFontSize> sizes;
    std::vector<std::string> lines;
    std::size_t sizeIndex;
    bool fits;
  };
  const Row rows[] = {
      {"shrinks until every line fits, breaking between words", "часть моря, вдающаяся в сушу", kCellBox,
       {9, 8, 7, 6}, {"часть", "моря,", "вдающаяся", "в сушу"}, 2, true},
      {"a word wider than the box breaks at a hyphenation point", "столица государства", kCellBox, {6},
       {"столица", "государ-", "ства"}, 0, true},
      {"no hyphen while breaking between words fits", "рот столица", kCellBox, {6}, {"рот", "столица"}, 0, true},
      {"hyphens where breaking between words needs too many lines", "рот столица ёлка", kTwoLineBox, {6},
       {"рот столи-", "ца ёлка"}, 0, true},
      {"a compound breaks after its own hyphen, without another", "северо-западный", kCellBox, {7},
       {"северо-", "западный"}, 0, true},
      {"fits at the first size: no shrinking", "кот", kCellBox, {9, 8, 7, 6}, {"кот"}, 0, true},
      {"nothing to set", "", kCellBox, {9}, {}, 0, true},
      {"not even at the last size: cut anywhere, with hyphens", "Wordloomisaverylongword", kCellBox, {9, 8, 7, 6},
       {"Wordloomi-", "saverylon-", "gword"}, 3, false},
  };
  TSizedMeasure measure;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TRecordingSurface surface(measure);
    TFont font;
    const TTypesetText set =
        TypesetText(surface, Utf8ToCp1251(row.text), row.box, font, row.sizes, RussianHyphenator());
    EXPECT_EQ(Utf8(set.Lines), row.lines);
    EXPECT_EQ(set.SizeIndex, row.sizeIndex);
    EXPECT_EQ(set.Fits, row.fits);
  }
}

TEST(Typesetting, DrawsEveryLineAtTheSizeFound) {
  TSizedMeasure measure;
  TRecordingSurface surface(measure);
  const TTypesetText set =
      TypesetText(surface, Utf8ToCp1251("часть моря, вдающаяся в сушу"), kCellBox, TFont{}, {9, 8, 7, 6},
                  RussianHyphenator());
  DrawTypesetText(set, kCellBox, surface);
  const auto ops = surface.Only("TextRect");
  ASSERT_EQ(ops.size(), 4u);
  for (const auto& op : ops) EXPECT_EQ(op.Font.Size, 7);
  // Four 14-pixel lines fill 56 of the 64 pixels: 4 above, 4 below.
  EXPECT_EQ(ops[0].Rect.Top, 2 + 4);
  EXPECT_EQ(Cp1251ToUtf8(ops[3].Text), "в сушу");
}

TEST(Typesetting, ClassicWrapDropsTheLinesTypesettingKeeps) {
  // At 9 points three lines fit; the classic wrap cuts words and drops
  // lines where typesetting shrinks the font.
  TSizedMeasure measure;
  TRecordingSurface classic(measure);
  classic.SetFont(TFont{});
  DrawTextBox(Utf8ToCp1251("часть моря, вдающаяся в сушу"), kCellBox, classic);
  std::vector<std::string> shown;
  for (const auto& op : classic.Only("TextRect")) shown.push_back(Cp1251ToUtf8(op.Text));
  EXPECT_EQ(shown, (std::vector<std::string>{"моря,", "вдающа", "яся в"}));
}

}  // namespace
}  // namespace wl
