#include "TextBox.h"

#include <gtest/gtest.h>

#include "RecordingSurface.h"

namespace wl {
namespace {

using testing::TFixedPitchMeasure;
using testing::TRecordingSurface;

// With 6-pixel characters and 14-pixel lines, the text box of a 69-pixel
// cell, (1, 1, 67, 67), is 64 pixels wide inside: ten characters fit, and
// four lines.
const TRect kCellBox{1, 1, 67, 67};

std::vector<std::string> Texts(const TRecordingSurface& s) {
  std::vector<std::string> out;
  for (const auto& op : s.Only("TextRect")) out.push_back(op.Text);
  return out;
}

TEST(TextBox, HalvesRoundToTheEvenNeighbour) {
  const std::pair<int, int> cases[] = {{45, 22}, {47, 24}, {1, 0}, {3, 2}, {4, 2}, {-1, 0}, {-3, -2}, {-5, -2}};
  for (auto [v, expected] : cases) EXPECT_EQ(HalfRoundedToEven(v), expected) << v;
}

TEST(TextBox, Wrapping) {
  struct Row {
    const char* name;
    std::string text;
    int availW;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"fits", "abc", 64, {"abc"}},
      {"breaks at the last blank that fits", "part of eye", 64, {"part of", "eye"}},
      {"a blank right after the last fitting character", "abcdefghi jklm", 64, {"abcdefghi", "jklm"}},
      {"a word wider than the box: as many characters as fit less one", "abcdefghijklm", 64,
       {"abcdefghi", "jklm"}},
      {"a blank at the first position is not a break", " abcdefghijk", 64, {" abcdefgh", "ijk"}},
      {"one character fits: one per line", "abc", 7, {"a", "b", "c"}},
      {"nothing fits: still one character per line", "ab", 3, {"a", "b"}},
  };
  TFixedPitchMeasure measure;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TRecordingSurface surface(measure);
    EXPECT_EQ(WrapText(surface, row.text, row.availW), row.lines);
  }
}

TEST(TextBox, AtMost99LinesAreKept) {
  TFixedPitchMeasure measure;
  TRecordingSurface surface(measure);
  const std::vector<std::string> lines = WrapText(surface, std::string(150, 'x'), 7);
  ASSERT_EQ(lines.size(), 99u);
  EXPECT_EQ(lines.back(), "x");
}

TEST(TextBox, OneLineIsCentredInTheBox) {
  TFixedPitchMeasure measure;
  TRecordingSurface surface(measure);
  DrawTextBox("abc", kCellBox, surface);
  const auto ops = surface.Only("TextRect");
  ASSERT_EQ(ops.size(), 1u);
  // Line 1 is (2, 2, 65, 15); centring moves it down by (64 - 14) div 2.
  EXPECT_EQ(ops[0].Rect, (TRect{2, 27, 65, 40}));
  // (63 - 18) / 2 = 22.5 rounds to 22; (13 - 14) / 2 = -0.5 rounds to 0.
  EXPECT_EQ(ops[0].TextAt, (TPoint{24, 27}));
}

TEST(TextBox, LinesFollowEachOtherWithoutGaps) {
  TFixedPitchMeasure measure;
  TRecordingSurface surface(measure);
  DrawTextBox("one two three", kCellBox, surface);
  const auto ops = surface.Only("TextRect");
  ASSERT_EQ(Texts(surface), (std::vector<std::string>{"one two", "three"}));
  // Two lines: off = (64 - 28) div 2 = 18; each line is 13 pixels high.
  EXPECT_EQ(ops[0].Rect, (TRect{2, 20, 65, 33}));
  EXPECT_EQ(ops[1].Rect, (TRect{2, 33, 65, 46}));
}

TEST(TextBox, TooManyLinesDropTheFirstAndLastOnes) {
  TFixedPitchMeasure measure;
  TRecordingSurface surface(measure);
  // Seven lines in a box of four: skip = 1, so lines 2 to 5 are drawn. (A
  // line ends at a blank only when the blank itself fits: 18 pixels here.)
  DrawTextBox("l1 l2 l3 l4 l5 l6 l7", TRect{1, 1, 21, 67}, surface);
  EXPECT_EQ(Texts(surface), (std::vector<std::string>{"l2", "l3", "l4", "l5"}));
  const auto ops = surface.Only("TextRect");
  // off = (64 - 56) div 2 = 4; every line moves up by lh * skip = 14.
  EXPECT_EQ(ops[0].Rect.Top, 2 + 13 + 4 - 14);
  EXPECT_EQ(ops[3].Rect.Top, 2 + 4 * 13 + 4 - 14);
}

TEST(TextBox, ALineAboveTheBoxIsPulledBackIntoIt) {
  TFixedPitchMeasure measure;
  measure.LineHeight = 32;
  TRecordingSurface surface(measure);
  // Eight lines, two fit: skip = 3, off = 0. The first line drawn would
  // start at 2 + 3 * 31 - 3 * 32 = -1, above the box, and starts at 2.
  DrawTextBox("ab cd ef gh ij kl mn op", TRect{1, 1, 21, 67}, surface);
  EXPECT_EQ(Texts(surface), (std::vector<std::string>{"gh", "ij"}));
  const auto ops = surface.Only("TextRect");
  EXPECT_EQ(ops[0].Rect, (TRect{2, 2, 19, 30}));
  EXPECT_EQ(ops[1].Rect, (TRect{2, 30, 19, 61}));
}

TEST(TextBox, TextWiderThanItsLineStartsAtTheLineLeft) {
  TFixedPitchMeasure measure;
  TRecordingSurface surface(measure);
  DrawTextBox("ab", TRect{0, 0, 5, 67}, surface);
  for (const auto& op : surface.Only("TextRect")) EXPECT_EQ(op.TextAt.X, op.Rect.Left);
}

TEST(TextBox, DrawsNothingButText) {
  TFixedPitchMeasure measure;
  TRecordingSurface surface(measure);
  DrawTextBox("some words to wrap into lines", kCellBox, surface);
  for (const auto& op : surface.Ops) EXPECT_EQ(op.Name, "TextRect");
}

}  // namespace
}  // namespace wl
