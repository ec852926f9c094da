// Grid preparation: tables, quotas, word flags and the visiting order.

#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"

namespace wl::test {
namespace {

struct TPreparation : ::testing::Test {
  TEngineFixture f;
  void Prepare(int cols, int rows) {
    f.Settings.SetGridCols(cols);
    f.Settings.SetGridRows(rows);
    f.Prepare();
  }
};

TEST_F(TPreparation, FourByFourOrderIsTheFloodFromTheLastCell) {
  f.SetEntries(Lines({"АБ x", "ВГ y"}));
  Prepare(4, 4);
  const TCellPos expected[] = {{4, 4}, {3, 4}, {4, 3}, {3, 3}, {2, 4}, {4, 2}, {2, 3}, {3, 2},
                               {2, 2}, {1, 4}, {4, 1}, {1, 3}, {3, 1}, {1, 2}, {2, 1}, {1, 1}};
  const TGridModel& m = f.M();
  for (int j = 1; j <= 16; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(m.CellOrder[j].X, expected[j - 1].X);
    EXPECT_EQ(m.CellOrder[j].Y, expected[j - 1].Y);
    EXPECT_EQ(m.Cell(expected[j - 1].X, expected[j - 1].Y).OrderIdx, j);
  }
  EXPECT_EQ(m.CurX, 4);
  EXPECT_EQ(m.CurY, 4);
  EXPECT_DOUBLE_EQ(m.Cell(3, 3).Dist, std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(m.Cell(1, 1).Dist, std::sqrt(18.0));
}

TEST_F(TPreparation, TablesAreSizedByTheGrid) {
  struct {
    const char* name;
    int cols, rows;
    std::size_t cells, order, places;
  } cases[] = {
      // Places holds N div 2 places after the unused position 0.
      {"4 x 4", 4, 4, 36, 17, 9},
      {"5 x 5", 5, 5, 49, 26, 13},
      {"12 x 9", 12, 9, 154, 109, 55},
  };
  f.SetEntries(Lines({"АБ x"}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.cols, c.rows);
    const TGridModel& m = f.M();
    EXPECT_EQ(m.Cells.size(), c.cells);
    EXPECT_EQ(m.CellOrder.size(), c.order);
    EXPECT_EQ(m.Places.size(), c.places);
    EXPECT_EQ(f.Engine.Caption(), c.name);
  }
}

TEST_F(TPreparation, FreshStateIsIdleWithAFrameOfBlockedCells) {
  f.SetEntries(Lines({"АБ x"}));
  Prepare(9, 9);
  const TGridModel& m = f.M();
  EXPECT_EQ(m.PlaceCount, 0);
  EXPECT_EQ(m.FillPos, 1);
  EXPECT_EQ(m.OrderPos, 1);
  EXPECT_FALSE(m.Complete);
  for (int x = 0; x <= 10; ++x)
    for (int y = 0; y <= 10; ++y) {
      const bool frame = x == 0 || y == 0 || x == 10 || y == 10;
      EXPECT_EQ(m.Cell(x, y).Kind, frame ? ckBlocked : ckEmpty) << x << "," << y;
    }
}

TEST_F(TPreparation, LeftOutCellIsBlockedAndOutsideTheFlood) {
  f.SetEntries(Lines({"АБ x"}));
  f.Settings.SetCellMark(1, 2, kExcludedMark);  // row 1, column 2: cell (3, 2)
  f.Settings.SetCellMark(0, 0, 'x');            // any other mark leaves the cell usable
  Prepare(4, 4);
  const TGridModel& m = f.M();
  EXPECT_EQ(m.Cell(3, 2).Kind, ckBlocked);
  EXPECT_EQ(m.Cell(1, 1).Kind, ckEmpty);
  // The 15 free cells come first, (1, 1) last of them.
  for (int j = 1; j <= 15; ++j) EXPECT_FALSE(m.CellOrder[j].X == 3 && m.CellOrder[j].Y == 2) << j;
  EXPECT_EQ(m.CellOrder[15].X, 1);
  EXPECT_EQ(m.CellOrder[15].Y, 1);
}

TEST_F(TPreparation, QuotasTakeTheSmallerOfSettingAndCheckedWords) {
  struct {
    const char* name;
    int mayUse2, twoLetterWords;
    int expected;
  } cases[] = {
      {"more words than allowed", 20, 35, 20},
      {"fewer words than allowed", 20, 12, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.Settings.SetMayUse2(c.mayUse2);
    f.Settings.SetMayUse3(50);
    f.SetEntries(RandomVocabulary(1, "ABCDEFG", {c.twoLetterWords, 7, 3}));
    Prepare(9, 9);
    EXPECT_EQ(f.M().WordsLeft[2], c.expected);
    EXPECT_EQ(f.M().WordsLeft[3], 7);
    EXPECT_EQ(f.M().WordsLeft[4], 3);
    EXPECT_EQ(f.M().WordsLeft[5], 0);
  }
}

TEST_F(TPreparation, WordFlagsMarkUncheckedEntriesAndImageNumbers) {
  // Sorted: ABC, ABD, ABE, ABF, ABG, X.
  f.SetEntries({"ABC plain", "ABD picture #3", "ABE wrong #x", "-ABF unchecked", "ABG #0", "X"});
  Prepare(9, 9);
  const TGridModel& m = f.M();
  ASSERT_EQ(m.WordFlags.size(), 6u);
  const struct {
    bool used;
    int shape;
  } expected[] = {{false, 0}, {false, 3}, {false, 0}, {true, 0}, {false, 0}, {false, 0}};
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(f.List[i].Text);
    EXPECT_EQ(m.WordFlags[i].Used, expected[i].used);
    EXPECT_EQ(m.WordFlags[i].Shape, expected[i].shape);
  }
  EXPECT_EQ(std::string(m.WordTexts[1].Chars), "ABD");
}

TEST_F(TPreparation, WithoutAPreparedVocabularyTheTablesStartEmpty) {
  f.Settings.SetGridCols(6);
  f.Settings.SetGridRows(5);
  f.Engine.TakeOptions(f.Settings, false);
  f.Engine.Init(f.Settings, TPreparedVocabulary{});
  EXPECT_TRUE(f.M().WordFlags.empty());
  EXPECT_TRUE(f.M().WordTexts.empty());
  EXPECT_EQ(f.M().WordsLeft[2], 0);
  EXPECT_EQ(f.M().Cells.size(), 8u * 7u);
}

}  // namespace
}  // namespace wl::test
