// The read side of a build: the clue positions' table, and the place list
// that builds, complete, failed or stopped, leave behind.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "EngineFixture.h"
#include "PlaceList.h"
#include "Text1251.h"

namespace wl::test {
namespace {

TEST(CluePositions, OffsetsInTheOrderTheLayoutTriesThem) {
  struct Row {
    TCluePosition position;
    TClueOffset across, down;
  };
  const Row rows[] = {
      {cpBefore, {-1, 0}, {0, -1}},      {cpBelow, {0, 1}, {1, 0}},         {cpAbove, {0, -1}, {-1, 0}},
      {cpBelowSecond, {1, 1}, {1, 1}},   {cpBelowBefore, {-1, 1}, {1, -1}}, {cpAboveSecond, {1, -1}, {-1, 1}},
      {cpAboveBefore, {-1, -1}, {-1, -1}},
  };
  ASSERT_EQ(std::size(rows), static_cast<std::size_t>(kCluePositions));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.position);
    for (const bool across : {true, false}) {
      const TClueOffset expected = across ? row.across : row.down;
      const TClueOffset o = ClueOffset(row.position, across);
      EXPECT_EQ(o.DX, expected.DX);
      EXPECT_EQ(o.DY, expected.DY);
      EXPECT_EQ(CluePositionOf(o.DX, o.DY, across), row.position);
    }
  }
  // The first letter itself, and a cell two away, are no position.
  EXPECT_EQ(CluePositionOf(0, 0, true), cpNone);
  EXPECT_EQ(CluePositionOf(-2, 0, true), cpNone);
  EXPECT_EQ(CluePositionOf(1, 0, true), cpNone);  // after the first letter: the word's own cell
}

// What a list must say about the grid model it was made from.
void CheckList(const TGridModel& m, const TPlaceList& list, const std::string& what) {
  ASSERT_EQ(list.XMax, m.XMax) << what;
  ASSERT_EQ(list.YMax, m.YMax) << what;
  for (int x = 1; x <= m.XMax; ++x)
    for (int y = 1; y <= m.YMax; ++y) {
      const TCell& c = m.Cell(x, y);
      const TPlacedCell& l = list.Cell(x, y);
      EXPECT_EQ(l.Kind, c.Kind) << what;
      EXPECT_EQ(l.Letter, c.Kind == ckLetter ? c.Letter : '\0') << what;
      EXPECT_EQ(l.HPlace, c.HPlace) << what;
      EXPECT_EQ(l.VPlace, c.VPlace) << what;
    }
  ASSERT_EQ(static_cast<int>(list.Places.size()), std::max(m.PlaceCount, 0)) << what;
  std::set<int> entries;
  std::vector<std::int32_t> filled;
  for (const TPlace& p : list.Places) {
    const TCell& a = m.Anchor(p.Number);
    const std::string name = what + ", place " + std::to_string(p.Number);
    EXPECT_EQ(p.Start, (TCellPos{a.StartX, a.StartY})) << name;
    EXPECT_EQ(p.Clue, (TCellPos{a.ClueX, a.ClueY})) << name;
    EXPECT_NE(p.CluePosition, cpNone) << name;
    EXPECT_EQ(p.Len, a.Len) << name;
    EXPECT_EQ(p.Entry, m.PlacedWordIndex(a)) << name;
    if (!p.Filled()) continue;
    filled.push_back(p.Number - 1);
    EXPECT_TRUE(m.WordFlags[static_cast<std::size_t>(p.Entry)].Used) << name;
    EXPECT_TRUE(entries.insert(p.Entry).second) << name << ": entry " << p.Entry << " listed twice";
    for (int i = 0; i < p.Len; ++i)
      EXPECT_EQ(list.Cell(p.LetterCell(i).X, p.LetterCell(i).Y).Letter, p.Letters()[static_cast<std::size_t>(i)])
          << name << ", letter " << i;
  }
  // Every filled place drawn once, column by column of the anchors.
  std::vector<std::int32_t> drawn = list.DrawingOrder;
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, filled) << what;
  for (std::size_t i = 1; i < list.DrawingOrder.size(); ++i) {
    const TCellPos a = m.Places[static_cast<std::size_t>(list.DrawingOrder[i - 1]) + 1];
    const TCellPos b = m.Places[static_cast<std::size_t>(list.DrawingOrder[i]) + 1];
    EXPECT_TRUE(a.X < b.X || (a.X == b.X && a.Y < b.Y)) << what;
  }
}

// Stopped builds are where the anchors' words and the search's cursors
// used to part: the list takes the cursor's word, which the used marks
// follow, so no listed word is free for another place.
TEST(PlaceList, BuildsOfEveryOutcomeListTheWordsTheirCursorsHold) {
  TEngineFixture prepared;
  prepared.Settings.SetGridRows(15);
  prepared.Settings.SetGridCols(15);
  prepared.Settings.SetMaxWordLength(12);
  prepared.SetEntries(RandomVocabulary(103, Utf8ToCp1251("АБВГДЕИКЛМНОПРСТ"), {30, 100, 250, 250, 250, 250, 250, 250, 60, 60, 60}));
  prepared.Prepare();
  const TPreparedVocabulary vocabulary = prepared.Vocabulary();

  std::mt19937 random(77);
  auto pick = [&](int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); };
  int outcomes[3] = {};
  for (int i = 0; i < 150; ++i) {
    TProjectSettings settings;
    settings.SetGridCols(pick(5, 15));
    settings.SetGridRows(pick(5, 15));
    settings.SetMaxWordLength(pick(4, 12));
    settings.SetMaxIntersections(pick(2, 9));
    TEngine engine;
    engine.TakeOptions(settings, false);
    engine.Init(settings, vocabulary);
    const std::string what = "build " + std::to_string(i);
    CheckList(engine.Model(), engine.PlaceList(), what + ", prepared");
    long long yields = 0;
    const long long budget = pick(1, 4000);
    THeadlessHost host({}, nullptr, [&](const TEngine&) {
      if (++yields >= budget) engine.Stop();
    });
    const TBuildOutcome outcome = engine.StepIt(static_cast<TFillMode>(i % 2), host);
    outcomes[static_cast<int>(outcome)]++;
    CheckList(engine.Model(), engine.PlaceList(), what);
  }
  EXPECT_GT(outcomes[static_cast<int>(TBuildOutcome::boComplete)], 10);
  EXPECT_GT(outcomes[static_cast<int>(TBuildOutcome::boStopped)], 10);

}

}  // namespace
}  // namespace wl::test
