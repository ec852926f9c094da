#include "CellGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PuzzleFixture.h"

namespace wl {
namespace {

TEST(CellGeometry, DerivedValues) {
  struct Row {
    const char* name;
    int a, h, q, qHalf, qQuarter, r;
  };
  const Row rows[] = {
      {"nominal", 69, 34, 18, 9, 4, 34},
      {"smallest zoom", 30, 15, 8, 4, 2, 15},
      {"zoomed in", 86, 43, 22, 11, 5, 43},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TCellGeometry g = CellGeometryOf(row.a);
    EXPECT_EQ(g.H, row.h);
    EXPECT_EQ(g.Q, row.q);
    EXPECT_EQ(g.Q / 2, row.qHalf);
    EXPECT_EQ(g.Q / 4, row.qQuarter);
    EXPECT_EQ(g.R, row.r);
  }
}

TEST(CellGeometry, CellRectangles) {
  const TCellGeometry g = CellGeometryOf(69);
  EXPECT_EQ(g.CellSquare(3, 2), (TRect{138, 69, 207, 138}));
  EXPECT_EQ(g.CellOutline(3, 2), (TRect{138, 69, 206, 137}));
  EXPECT_EQ(g.CellTextBox(3, 2), (TRect{139, 70, 205, 136}));
  EXPECT_EQ(g.Centre(3, 2), (TPoint{172, 103}));
}

TEST(CellGeometry, PictureSize) {
  const fixture::TPuzzle nine = fixture::MakePuzzle(9, 9, {});
  EXPECT_EQ(PictureSizeOf(nine.Places, 69), (TPictureSize{621, 621}));
  const fixture::TPuzzle wide = fixture::MakePuzzle(15, 11, {});
  EXPECT_EQ(PictureSizeOf(wide.Places, 39), (TPictureSize{585, 429}));
}

TEST(CellGeometry, FontSizesScaleWithTheCell) {
  struct Row {
    int points, a, expected;
  };
  const Row rows[] = {{16, 69, 16}, {9, 69, 9}, {16, 30, 6}, {9, 30, 3}, {16, 86, 19}, {36, 107, 55}};
  for (const Row& row : rows) EXPECT_EQ(ScaledFontSize(row.points, row.a), row.expected) << row.points << "@" << row.a;
}

TPlace Anchor(int startX, int startY, int clueX, int clueY, bool across) {
  TPlace p;
  p.Start = {startX, startY};
  p.Clue = {clueX, clueY};
  p.Across = across;
  return p;
}

TEST(CellGeometry, ArrowCases) {
  struct Row {
    const char* name;
    TPlace anchor;
    TArrowCase arrowCase;
    TPoint clue, point;
    std::optional<TPoint> bendEnd;
    TTriangle head;
  };
  const Row rows[] = {
      {"across, clue before the word", Anchor(3, 2, 2, 2, true), acAcrossStraight, {103, 103}, {154, 103},
       std::nullopt, {{{145, 99}, {145, 107}, {154, 103}}}},
      {"across, clue below the first letter", Anchor(3, 2, 3, 3, true), acAcrossBent, {172, 172}, {172, 121},
       TPoint{190, 121}, {{{181, 117}, {181, 125}, {190, 121}}}},
      {"down, clue right of the first letter", Anchor(3, 2, 4, 2, false), acDownBent, {241, 103}, {190, 103},
       TPoint{190, 121}, {{{186, 112}, {194, 112}, {190, 121}}}},
      {"down, clue above the word", Anchor(3, 2, 3, 1, false), acDownStraight, {172, 34}, {172, 85},
       std::nullopt, {{{168, 76}, {176, 76}, {172, 85}}}},
      {"across, clue below the second letter", Anchor(3, 2, 4, 3, true), acAcrossBent, {241, 172}, {190, 121},
       TPoint{208, 121}, {{{199, 117}, {199, 125}, {208, 121}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TArrow arrow = ArrowOf(row.anchor, 69);
    EXPECT_EQ(arrow.Case, row.arrowCase);
    EXPECT_EQ(arrow.Clue, row.clue);
    EXPECT_EQ(arrow.Point, row.point);
    EXPECT_EQ(arrow.BendEnd, row.bendEnd);
    EXPECT_EQ(arrow.Head, row.head);
  }
}

// Each arrow of a double clue cell leaves from its own half: a word that
// starts in the clue cell's row is reached at that half's height (never on
// the line between the halves); one below or above keeps its column.
TEST(CellGeometry, ArrowsOfADoubleClueCellLeaveFromTheirHalves) {
  struct Row {
    const char* name;
    TPlace anchor;
    TClueHalf half;
    TPoint clue, point;
    std::optional<TPoint> bendEnd;
    TTriangle head;
  };
  const Row rows[] = {
      {"upper half, across to the right", Anchor(3, 2, 2, 2, true), chUpper, {103, 86}, {154, 86}, std::nullopt,
       {{{145, 82}, {145, 90}, {154, 86}}}},
      {"lower half, across to the right", Anchor(3, 2, 2, 2, true), chLower, {103, 120}, {154, 120}, std::nullopt,
       {{{145, 116}, {145, 124}, {154, 120}}}},
      {"lower half, down below", Anchor(2, 3, 2, 2, false), chLower, {103, 120}, {103, 154}, std::nullopt,
       {{{99, 145}, {107, 145}, {103, 154}}}},
      {"lower half, down bent from the right", Anchor(3, 2, 4, 2, false), chLower, {241, 120}, {190, 120},
       TPoint{190, 138}, {{{186, 129}, {194, 129}, {190, 138}}}},
      {"upper half, across bent from below", Anchor(3, 2, 3, 3, true), chUpper, {172, 155}, {172, 121},
       TPoint{190, 121}, {{{181, 117}, {181, 125}, {190, 121}}}},
  };
  const TCellGeometry g = CellGeometryOf(69);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TArrow arrow = ArrowOf(row.anchor, 69, row.half);
    EXPECT_EQ(arrow.Clue, row.clue);
    EXPECT_EQ(arrow.Point, row.point);
    EXPECT_EQ(arrow.BendEnd, row.bendEnd);
    EXPECT_EQ(arrow.Head, row.head);
    const int middle = g.CellOutline(row.anchor.Clue.X, row.anchor.Clue.Y).Top + g.H;
    EXPECT_NE(arrow.Clue.Y, middle);
    EXPECT_EQ(arrow.Clue.Y < middle, row.half == chUpper);
  }
}

// For the print kinds every arrowhead stands inside the first letter's
// cell, wherever the clue is: the seed's head for a clue diagonally past the
// first letter ("across, clue below the second letter" above) reaches the
// border between the first two letters.
TEST(CellGeometry, ArrowsFittedForPaperEndInsideTheFirstLettersCell) {
  for (const int a : {30, 69, 107}) {
    const TCellGeometry g = CellGeometryOf(a);
    for (const bool across : {true, false})
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          if (dx == 0 && dy == 0) continue;
          // A clue cell next to the first letter, but not where the word goes on.
          if (across ? dx == 1 && dy == 0 : dx == 0 && dy == 1) continue;
          SCOPED_TRACE(::testing::Message() << "cell " << a << (across ? " across" : " down") << ", clue at " << dx
                                            << "," << dy << " of the first letter");
          const TPlace place = Anchor(3, 3, 3 + dx, 3 + dy, across);
          const TRect cell = g.CellSquare(3, 3);
          const auto inside = [&](TPoint p) {
            return p.X > cell.Left && p.X < cell.Right - 1 && p.Y > cell.Top && p.Y < cell.Bottom - 1;
          };
          const TArrow arrow = ArrowOf(place, a, chWhole, TArrowFit::afInsideFirstCell);
          for (const TPoint& p : arrow.Head) EXPECT_TRUE(inside(p)) << "head " << p.X << "," << p.Y;
          EXPECT_TRUE(inside(arrow.Point));
          // Only the seed's misplaced heads move.
          const TArrow seed = ArrowOf(place, a);
          const bool seedInside = std::all_of(seed.Head.begin(), seed.Head.end(), inside);
          EXPECT_EQ(arrow.Head == seed.Head, seedInside);
        }
  }
}

}  // namespace
}  // namespace wl
