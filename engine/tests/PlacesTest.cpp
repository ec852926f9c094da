// The layout's operations on places, on fresh grids and on hand-made states.

#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace wl::test {
namespace {

struct TPlaces : ::testing::Test {
  TEngineFixture f;
  TGridModel& m = f.M();

  // A grid of cols x rows with plenty of words of lengths 2 to 9.
  void Prepare(int cols, int rows, int maxWordLength = 9) {
    f.Settings.SetGridCols(cols);
    f.Settings.SetGridRows(rows);
    f.Settings.SetMaxWordLength(maxWordLength);
    f.SetEntries(RandomVocabulary(3, "ABCDEFGH", {40, 60, 60, 60, 60, 60, 60, 60}));
    f.Prepare();
  }
  // Records a place by hand through CommitPlace.
  bool Record(int anchorX, int anchorY, bool across, int startX, int startY, int len, int clueX, int clueY) {
    TCell& a = m.Cell(anchorX, anchorY);
    a.Across = across;
    a.StartX = startX;
    a.StartY = startY;
    a.Len = len;
    a.ClueX = clueX;
    a.ClueY = clueY;
    m.CurX = anchorX;
    m.CurY = anchorY;
    return f.Engine.CommitPlace(a);
  }
  TCell& Current() { return m.Cell(m.CurX, m.CurY); }
};

TEST_F(TPlaces, FirstTwoPlacesOfANineByNineGrid) {
  Prepare(9, 9);
  const int twoLetterQuota = m.WordsLeft[2];
  struct {
    const char* name;
    int anchorX, anchorY;
    bool across;
    int startX, startY, len, clueX, clueY, clueTry;
  } expected[] = {
      // Down from (9, 9) is one cell; extended back by (9, 8) with the marker bit.
      {"place 1", 9, 9, false, 9, 8, 2, 9, 7, 1},
      // Down from (8, 9) finds no crossing; across it crosses place 1.
      {"place 2", 8, 9, true, 8, 9, 2, 7, 9, 1},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    ASSERT_GT(f.Engine.FindNextEmpty(), 0);
    EXPECT_EQ(m.CurX, e.anchorX);
    EXPECT_EQ(m.CurY, e.anchorY);
    ASSERT_TRUE(f.Engine.MakePlace(Current()));
    const int n = m.PlaceCount;
    const TCell& a = m.Anchor(n);
    EXPECT_EQ(m.Places[n].X, e.anchorX);
    EXPECT_EQ(m.Places[n].Y, e.anchorY);
    EXPECT_EQ(a.Across, e.across);
    EXPECT_EQ(a.StartX, e.startX);
    EXPECT_EQ(a.StartY, e.startY);
    EXPECT_EQ(a.Len, e.len);
    EXPECT_EQ(a.ClueX, e.clueX);
    EXPECT_EQ(a.ClueY, e.clueY);
    EXPECT_EQ(a.ClueTry, e.clueTry);
    const TCell& clue = m.Cell(e.clueX, e.clueY);
    EXPECT_EQ(clue.Kind, ckClue);
    EXPECT_EQ(clue.HPlace, e.across ? n : 0);
    EXPECT_EQ(clue.VPlace, e.across ? 0 : n);
  }
  EXPECT_EQ(m.PlaceCount, 2);
  EXPECT_EQ(m.WordsLeft[2], twoLetterQuota - 2);
  EXPECT_EQ(m.Anchor(1).Crossings, 1);
  EXPECT_EQ(m.Anchor(2).Crossings, 1);
  EXPECT_EQ(m.Anchor(2).CrossMask, 1);  // its last cell is place 1's
  EXPECT_EQ(m.Anchor(1).Letter, '*');
  EXPECT_EQ(m.Cell(9, 9).HPlace, 2);
  EXPECT_EQ(m.Cell(9, 9).VPlace, 1);
}

TEST_F(TPlaces, RunLongerThanTheLongestWordFails) {
  struct {
    const char* name;
    int maxWordLength;
    bool built;
  } cases[] = {{"five cells, longest word 4", 4, false}, {"five cells, longest word 5", 5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(5, 5, c.maxWordLength);
    m.CurX = 1;
    m.CurY = 5;
    TCell& a = Current();
    a.Across = true;
    a.CrossMask = 0;
    EXPECT_EQ(f.Engine.BuildRun(a), c.built);
    EXPECT_EQ(a.Len, 5);
  }
}

TEST_F(TPlaces, ThirdCrossingBeyondTheLimitIsUndone) {
  struct {
    const char* name;
    int maxCross;
    bool committed;
  } cases[] = {{"limit 2", 2, false}, {"limit 3", 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.Settings.SetMaxIntersections(c.maxCross);
    Prepare(9, 9);
    ASSERT_TRUE(Record(5, 5, false, 5, 3, 3, 5, 2));
    m.Anchor(1).Crossings = 2;
    const int left = m.WordsLeft[3];
    EXPECT_EQ(Record(4, 5, true, 4, 5, 3, 3, 5), c.committed);
    EXPECT_EQ(m.PlaceCount, c.committed ? 2 : 1);
    EXPECT_EQ(m.Anchor(1).Crossings, c.committed ? 3 : 2);
    EXPECT_EQ(m.WordsLeft[3], c.committed ? left - 1 : left);
    EXPECT_EQ(m.Cell(3, 5).Kind, c.committed ? ckClue : ckEmpty);
    EXPECT_EQ(m.Cell(4, 5).Kind, c.committed ? ckLetter : ckEmpty);
    EXPECT_EQ(m.Cell(5, 5).Kind, ckLetter);
    EXPECT_EQ(m.Cell(5, 5).HPlace, c.committed ? 2 : 0);
    EXPECT_EQ(m.Places[2].X, c.committed ? 4 : 0);
  }
}

TEST_F(TPlaces, CluePositionsAreTriedInTableOrder) {
  Prepare(9, 9);
  struct {
    const char* name;
    bool across;
    int firstTry;
    std::vector<std::pair<int, int>> spots;  // the spots of the tries after firstTry
  } cases[] = {
      {"across", true, 1, {{5, 6}, {5, 4}, {6, 6}, {4, 6}, {6, 4}, {4, 4}}},
      {"down", false, 1, {{6, 5}, {4, 5}, {6, 6}, {6, 4}, {4, 6}, {4, 4}}},
      {"across after try 3", true, 3, {{6, 6}, {4, 6}, {6, 4}, {4, 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCell& a = m.Cell(5, 5);
    a.Across = c.across;
    a.StartX = 5;
    a.StartY = 5;
    a.ClueTry = c.firstTry;
    // A clue directly before the word has no other position.
    if (c.firstTry == 1) {
      EXPECT_FALSE(f.Engine.NextClueSpot(a));
    }
    a.ClueTry = c.firstTry == 1 ? 0 : c.firstTry;
    if (c.firstTry == 1) m.Cell(c.across ? 4 : 5, c.across ? 5 : 4).Kind = ckClue;  // try 1 taken
    for (const auto& [x, y] : c.spots) {
      ASSERT_TRUE(f.Engine.NextClueSpot(a));
      EXPECT_EQ(a.ClueX, x);
      EXPECT_EQ(a.ClueY, y);
    }
    EXPECT_FALSE(f.Engine.NextClueSpot(a));
    f.InitGrid();
  }
}

TEST_F(TPlaces, CluePositionSkipsTakenCellsButNotALetterBeforeTheWord) {
  Prepare(9, 9);
  struct {
    const char* name;
    bool across;
    int startX, startY;
    int takenX, takenY;
    TCellKind takenKind;
    bool found;
    int clueX, clueY;
  } cases[] = {
      {"down from (3, 2), try 1 blocked", false, 3, 2, 3, 1, ckClue, true, 4, 2},
      {"across from (3, 2), try 1 blocked", true, 3, 2, 2, 2, ckClue, true, 3, 3},
      {"across, letter before the word", true, 3, 2, 2, 2, ckLetter, false, 0, 0},
      {"across at the left edge", true, 1, 5, 0, 0, ckBlocked, true, 1, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.InitGrid();
    m.Cell(c.takenX, c.takenY).Kind = c.takenKind;
    TCell& a = m.Cell(c.startX, c.startY);
    a.Across = c.across;
    a.StartX = c.startX;
    a.StartY = c.startY;
    a.ClueTry = 0;
    ASSERT_EQ(f.Engine.NextClueSpot(a), c.found);
    if (!c.found) continue;
    EXPECT_EQ(a.ClueX, c.clueX);
    EXPECT_EQ(a.ClueY, c.clueY);
  }
}

TEST_F(TPlaces, ShiftStartAllowsTwoMoreOfDistanceButNoMore) {
  Prepare(9, 9);
  struct {
    const char* name;
    int curX, curY;
    bool across;
    int startX, startY;  // before the shift
    bool shifted;
  } cases[] = {
      {"(9, 8) to (9, 7): 2.0 from (9, 9)", 9, 9, false, 9, 8, true},
      {"(9, 7) to (9, 6): 3.0 from (9, 9)", 9, 9, false, 9, 7, false},
      {"(9, 7) to (9, 6): 3.0, exactly 2.0 more than (9, 8)", 9, 8, false, 9, 7, true},
      {"(9, 6) to (9, 5): 4.0, 3.0 more than (9, 8)", 9, 8, false, 9, 6, false},
      {"(6, 6) to (6, 5): 5.0, exactly 2.0 more than (6, 9)", 6, 9, false, 6, 6, true},
      {"(8, 8) to (7, 8): 2.24 from (9, 9)", 9, 9, true, 8, 8, false},
      {"(1, 9) to (0, 9): the frame", 1, 9, true, 1, 9, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.InitGrid();
    m.CurX = c.curX;
    m.CurY = c.curY;
    TCell& a = Current();
    a.Across = c.across;
    a.StartX = c.startX;
    a.StartY = c.startY;
    a.CrossMask = 2;  // a recorded place keeps its start
    EXPECT_EQ(f.Engine.ShiftStart(a), c.shifted);
    EXPECT_EQ(a.StartX, c.shifted && c.across ? c.startX - 1 : c.startX);
    EXPECT_EQ(a.StartY, c.shifted && !c.across ? c.startY - 1 : c.startY);
  }
}

TEST_F(TPlaces, NoTwoCellPlaceWithoutQuota) {
  Prepare(9, 9);
  m.WordsLeft[2] = 0;
  ASSERT_GT(f.Engine.FindNextEmpty(), 0);
  // Both directions stop at the first run that has the marker bit: two cells.
  EXPECT_FALSE(f.Engine.MakePlace(Current()));
  EXPECT_EQ(m.PlaceCount, 0);
}

TEST_F(TPlaces, StepBackAfterTheOnlyPlaceRunsOutOfAlternatives) {
  f.Settings.SetGridCols(9);
  f.Settings.SetGridRows(9);
  f.SetEntries(RandomVocabulary(5, "ABCD", {10}));  // two-letter words only
  f.Prepare();
  ASSERT_GT(f.Engine.FindNextEmpty(), 0);
  ASSERT_TRUE(f.Engine.MakePlace(Current()));
  const int left = m.WordsLeft[2];
  // Its clue stands at try 1, it cannot grow to three cells, so it goes.
  f.Engine.StepBackPlace();
  EXPECT_EQ(m.PlaceCount, -1);
  EXPECT_EQ(m.WordsLeft[2], left + 1);
  EXPECT_TRUE(m.Cell(9, 9).Across);  // tried across first next time
  EXPECT_EQ(m.Cell(9, 7).Kind, ckEmpty);
  EXPECT_EQ(m.Cell(9, 8).Kind, ckEmpty);
}

TEST_F(TPlaces, RetryMovesTheClueFirstThenGrowsThePlace) {
  Prepare(9, 9);
  // A down place (5, 6)-(5, 7) anchored at (5, 7), clue at try 2, (6, 6).
  ASSERT_TRUE(Record(5, 9, true, 4, 9, 3, 3, 9));  // place 1, across, for a crossing
  ASSERT_TRUE(Record(5, 8, false, 5, 7, 3, 5, 6)); // place 2 down through (5, 9)
  TCell& a = m.Anchor(2);
  a.ClueTry = 1;
  // Try 1 is the only position: the place goes and comes back one cell longer.
  m.CurX = 5;
  m.CurY = 8;
  a.CrossMask = 1;
  ASSERT_TRUE(f.Engine.RetryPlace(a));
  EXPECT_EQ(m.PlaceCount, 2);
  EXPECT_EQ(a.StartY, 6);
  EXPECT_EQ(a.Len, 4);
  EXPECT_EQ(a.ClueX, 5);
  EXPECT_EQ(a.ClueY, 5);
  EXPECT_EQ(m.Cell(5, 6).VPlace, 2);
}

TEST_F(TPlaces, RetryMovesAClueToItsNextPosition) {
  Prepare(9, 9);
  ASSERT_TRUE(Record(5, 9, true, 4, 9, 3, 3, 9));
  // Down (5, 7)-(5, 9) with its clue at try 2, right of the first letter.
  ASSERT_TRUE(Record(5, 8, false, 5, 7, 3, 6, 7));
  TCell& a = m.Anchor(2);
  a.ClueTry = 2;
  ASSERT_TRUE(f.Engine.RetryPlace(a));
  EXPECT_EQ(a.ClueTry, 3);
  EXPECT_EQ(a.ClueX, 4);
  EXPECT_EQ(a.ClueY, 7);
  EXPECT_EQ(m.Cell(6, 7).Kind, ckEmpty);
  const TCell& clue = m.Cell(4, 7);
  EXPECT_EQ(clue.Kind, ckClue);
  EXPECT_EQ(clue.VPlace, 2);
  EXPECT_EQ(clue.HPlace, 0);
  EXPECT_FALSE(clue.Across);
  EXPECT_EQ(m.PlaceCount, 2);
  EXPECT_EQ(a.StartY, 7);
  EXPECT_EQ(a.Len, 3);
}

TEST_F(TPlaces, RemovingEveryPlaceRestoresTheFreshGrid) {
  Prepare(9, 9);
  const auto fresh = m.WordsLeft;
  ASSERT_EQ(f.Build(), TBuildOutcome::boComplete);
  ASSERT_GT(m.PlaceCount, 20);
  f.Engine.RemovePlacesAbove(0);
  EXPECT_EQ(m.PlaceCount, 0);
  for (int length = 2; length <= 25; ++length) EXPECT_EQ(m.WordsLeft[length], fresh[length]) << length;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const TCell& c = m.Cell(x, y);
      EXPECT_EQ(c.Kind, ckEmpty) << x << "," << y;
      EXPECT_EQ(c.HPlace + c.VPlace, 0) << x << "," << y;
    }
  for (const TCellPos& p : m.Places) EXPECT_EQ(p.X + p.Y, 0);
}

}  // namespace
}  // namespace wl::test
