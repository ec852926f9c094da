#include "MagazineLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

namespace wl::magazine {
namespace {

struct TLayoutCase {
  int cols, rows;
  int maxLen, maxCross;
  int holes;  // left-out cells, at random
};

class MagazineLayout : public ::testing::TestWithParam<TLayoutCase> {};

// A valid pattern keeps every rule: each letter in a place, places of 2 to
// MaxLen letters with at most MaxCross crossings, each headed by a clue
// cell straight before its first letter or beside it, each clue cell
// heading one or two, no 2x2 block of clue cells.
TEST_P(MagazineLayout, TheSearchEndsWithAValidPattern) {
  const TLayoutCase c = GetParam();
  std::mt19937 random(static_cast<unsigned>(c.cols * 100 + c.rows));
  std::vector<bool> blocked(static_cast<std::size_t>(c.cols * c.rows), false);
  for (int i = 0; i < c.holes; ++i) blocked[random() % blocked.size()] = true;
  TLayout layout;
  layout.Reset(c.cols, c.rows, blocked);
  TLayoutLimits limits;
  limits.MaxLen = c.maxLen;
  limits.MaxCross = c.maxCross;
  for (int len = 2; len < 32; ++len) limits.Quota[len] = 1000;
  limits.Quota[2] = 20;
  ASSERT_TRUE(layout.Generate(limits, TLayoutWeights{}, random, 6));
  ASSERT_EQ(layout.Broken(), 0);

  std::vector<int> heads(static_cast<std::size_t>(layout.Stride() * (c.rows + 2)), 0);
  int twoLetters = 0;
  for (const TSlot& slot : layout.Slots()) {
    EXPECT_GE(slot.Len, 2);
    EXPECT_LE(slot.Len, c.maxLen);
    EXPECT_LE(slot.Crossings, c.maxCross);
    if (slot.Len == 2) ++twoLetters;
    ASSERT_GE(slot.Clue, 0);
    EXPECT_EQ(layout.Kind(slot.Clue), lkClue);
    const int dx = layout.X(slot.Clue) - layout.X(slot.Start), dy = layout.Y(slot.Clue) - layout.Y(slot.Start);
    // Straight before the first letter or beside it: never on a corner.
    EXPECT_EQ(std::abs(dx) + std::abs(dy), 1);
    heads[static_cast<std::size_t>(slot.Clue)]++;
    // The run is maximal: no letter before or after it.
    EXPECT_NE(layout.Kind(slot.Start - slot.Step), lkLetter);
    EXPECT_NE(layout.Kind(slot.Start + slot.Len * slot.Step), lkLetter);
  }
  EXPECT_LE(twoLetters, limits.Quota[2]);
  for (int index : layout.Usable()) {
    if (layout.Kind(index) == lkClue) {
      const int right = index + 1, below = index + layout.Stride();
      EXPECT_FALSE(layout.Kind(right) == lkClue && layout.Kind(below) == lkClue && layout.Kind(below + 1) == lkClue)
          << "a 2x2 block of clue cells at " << layout.X(index) << "," << layout.Y(index);
      EXPECT_GE(heads[static_cast<std::size_t>(index)], 1);
      EXPECT_LE(heads[static_cast<std::size_t>(index)], 2);
    } else {
      EXPECT_TRUE(layout.AcrossSlot(index) >= 0 || layout.DownSlot(index) >= 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MagazineLayout,
                         ::testing::Values(TLayoutCase{15, 11, 9, 5, 0}, TLayoutCase{20, 20, 9, 5, 0},
                                           TLayoutCase{30, 30, 12, 5, 0}, TLayoutCase{40, 40, 9, 5, 0},
                                           TLayoutCase{20, 20, 12, 9, 0}, TLayoutCase{20, 20, 7, 4, 0},
                                           TLayoutCase{25, 17, 9, 5, 40}));

// The soft weights decide the look: clue cells stay well under a third of
// the grid and two-letter places rare.
TEST(MagazineLayoutLook, FewClueCellsAndFewTwoLetterPlaces) {
  TLayout layout;
  layout.Reset(30, 30, std::vector<bool>(900, false));
  TLayoutLimits limits;
  for (int len = 2; len < 32; ++len) limits.Quota[len] = 1000;
  std::mt19937 random(7);
  ASSERT_TRUE(layout.Generate(limits, TLayoutWeights{}, random, 6));
  ASSERT_EQ(layout.Broken(), 0);
  int twoLetters = 0;
  for (const TSlot& slot : layout.Slots()) twoLetters += slot.Len == 2;
  EXPECT_LT(layout.ClueCells(), 900 * 30 / 100);
  EXPECT_LT(twoLetters * 100, static_cast<int>(layout.Slots().size()) * 10);
}

// The local search keeps its score by the flips' changes alone: after any
// run of flips it must equal the score of the same pattern worked out
// afresh, over grids with left-out cells and tight limits alike.
TEST_P(MagazineLayout, TheIncrementalScoreEqualsAFreshOne) {
  const TLayoutCase c = GetParam();
  std::mt19937 random(static_cast<unsigned>(c.cols * 7 + c.rows));
  std::vector<bool> blocked(static_cast<std::size_t>(c.cols * c.rows), false);
  for (int i = 0; i < c.holes; ++i) blocked[random() % blocked.size()] = true;
  TLayout layout, fresh;
  layout.Reset(c.cols, c.rows, blocked);
  fresh.Reset(c.cols, c.rows, blocked);
  TLayoutLimits limits;
  limits.MaxLen = c.maxLen;
  limits.MaxCross = c.maxCross;
  for (int len = 2; len < 32; ++len) {
    limits.Quota[len] = 30;
    limits.Available[len] = 100 * len;
  }
  layout.Seed(limits, random);
  layout.Rescore(limits, TLayoutWeights{});
  for (int flip = 0; flip < 3000; ++flip) {
    const int at = layout.Usable()[random() % layout.Usable().size()];
    layout.Flip(at);
    if (flip % 100 != 99) continue;
    for (int index : layout.Usable()) fresh.SetKind(index, layout.Kind(index));
    const double cost = fresh.Evaluate(limits, TLayoutWeights{});
    ASSERT_NEAR(layout.Cost(), cost, 1e-6) << "after " << flip + 1 << " flips";
    ASSERT_EQ(layout.Broken(), fresh.Broken()) << "after " << flip + 1 << " flips";
  }
}

// A hand-made look: the answers' lengths spread (no length takes more than
// 35 % of the places) and clue cells that form no visible stripes (three
// of them on a diagonal stay rare), over a few patterns of 30 x 30 with
// more crossings than a lattice needs and a list's per-length word counts.
struct TLookCase {
  const char* name;
  int maxLen, maxCross;
  double topShare;       // the commonest length's share of the places at most
  double diagonalLines;  // lines of three diagonal clue cells per 100 clue cells at most
};

class MagazineLayoutSpread : public ::testing::TestWithParam<TLookCase> {};

TEST_P(MagazineLayoutSpread, LengthsSpreadAndNoStripes) {
  const TLookCase c = GetParam();
  constexpr int kAvailable[] = {0, 0, 114, 459, 1333, 2227, 2280, 2021, 1527, 987, 549, 321, 140};
  TLayoutLimits limits;
  limits.MaxLen = c.maxLen;
  limits.MaxCross = c.maxCross;
  for (int len = 2; len <= c.maxLen; ++len) limits.Quota[len] = limits.Available[len] = kAvailable[len];
  limits.Quota[2] = 15;
  limits.Quota[3] = 50;
  for (unsigned seed = 1; seed <= 3; ++seed) {
    std::mt19937 random(seed);
    TLayout layout;
    layout.Reset(30, 30, std::vector<bool>(900, false));
    ASSERT_TRUE(layout.Generate(limits, TLayoutWeights{}, random, 6)) << "seed " << seed;
    int byLength[kLengthSlots] = {};
    for (const TSlot& slot : layout.Slots()) byLength[slot.Len]++;
    const int top = *std::max_element(std::begin(byLength), std::end(byLength));
    EXPECT_LE(top, c.topShare * static_cast<double>(layout.Slots().size())) << "seed " << seed;
    int diagonals = 0;
    auto clue = [&](int x, int y) {
      return x >= 1 && y >= 1 && x <= 30 && y <= 30 && layout.Kind(layout.Index(x, y)) == lkClue;
    };
    for (int index : layout.Usable()) {
      const int x = layout.X(index), y = layout.Y(index);
      if (!clue(x, y)) continue;
      diagonals += clue(x + 1, y + 1) && clue(x + 2, y + 2);
      diagonals += clue(x - 1, y + 1) && clue(x - 2, y + 2);
    }
    EXPECT_LE(diagonals * 100, c.diagonalLines * layout.ClueCells()) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Limits, MagazineLayoutSpread,
                         ::testing::Values(TLookCase{"Crossings6", 12, 6, 0.35, 8}, TLookCase{"Crossings7", 12, 7, 0.35, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wl::magazine
