// The word fitting search: patterns, candidates, back-jumps, bad joins and
// whole runs on small vocabularies.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "EngineFixture.h"
#include "Text1251.h"

namespace wl::test {
namespace {

struct TSearch : ::testing::Test {
  TEngineFixture f;
  TGridModel& m = f.M();

  void Grid(int cols, int rows) {
    f.Settings.SetGridCols(cols);
    f.Settings.SetGridRows(rows);
  }
  bool MakeNextPlace() {
    return f.Engine.FindNextEmpty() > 0 && f.Engine.MakePlace(m.Cell(m.CurX, m.CurY));
  }
  std::string PatternOf(int place) {
    TCell& a = m.Anchor(place);
    f.Engine.BuildPattern(a);
    return std::string(a.Pattern + 1, static_cast<std::size_t>(a.Len));
  }
  std::string WordOf(int place) {
    const TCell& a = m.Anchor(place);
    const int w = m.PlacedWordIndex(a);
    return w >= 0 ? std::string(m.WordTexts[static_cast<std::size_t>(w)].Chars, static_cast<std::size_t>(a.Len)) : "";
  }
};

TEST_F(TSearch, FirstPlaceAsksForAnyWordEvenWhenExtendedBackward) {
  Grid(9, 9);
  f.SetEntries({"AB x", "BB x", "CB x", "BA x"});
  f.Prepare();
  ASSERT_TRUE(MakeNextPlace());
  // The marker bit ended on the first cell's position ...
  EXPECT_EQ(m.Anchor(1).CrossMask, 2);
  // ... but place 1 crosses nothing, so its pattern fixes nothing.
  EXPECT_EQ(PatternOf(1), "**");
  ASSERT_TRUE(f.Engine.NextCandidate(m.Anchor(1)));
  EXPECT_EQ(WordOf(1), "AB");
  ASSERT_TRUE(MakeNextPlace());
  // Place 2 ends in place 1's last letter; AB is taken, so BB comes next.
  EXPECT_EQ(PatternOf(2), "*B");
  ASSERT_TRUE(f.Engine.NextCandidate(m.Anchor(2)));
  EXPECT_EQ(WordOf(2), "BB");
  EXPECT_TRUE(m.WordFlags[0].Used);
  EXPECT_TRUE(m.WordFlags[2].Used);  // sorted: AB, BA, BB, CB
  // The next candidate releases the word it had.
  ASSERT_TRUE(f.Engine.NextCandidate(m.Anchor(2)));
  EXPECT_EQ(WordOf(2), "CB");
  EXPECT_FALSE(m.WordFlags[2].Used);
  EXPECT_EQ(m.Cell(8, 9).Letter, 'C');
  EXPECT_FALSE(f.Engine.NextCandidate(m.Anchor(2)));
  EXPECT_EQ(m.Anchor(2).Cands, kNoNode);
  EXPECT_FALSE(m.WordFlags[3].Used);
  // Out of candidates, the place holds no word: its anchor no longer names
  // the one it let go (which another place may now take).
  EXPECT_EQ(m.PlacedWordIndex(m.Anchor(2)), -1);
  EXPECT_EQ(WordOf(2), "");
}

TEST_F(TSearch, PlaceWithoutEarlierCrossingThatFindsNoWordUnfillsEverything) {
  Grid(9, 9);
  // The two-letter words are all image words: counted, laid out, never placed.
  f.SetEntries({"AB #1", "BA #2", "CC #3", "ABC x"});
  f.Prepare();
  ASSERT_TRUE(MakeNextPlace());
  ASSERT_EQ(m.Anchor(1).Len, 2);
  f.Engine.ComputeBackLinks();
  m.FillPos = 1;
  f.Engine.SetRunning(true);
  EXPECT_EQ(f.Engine.FillWords(m.PlaceCount + 1), 1);
  EXPECT_EQ(m.FillPos, 0);
  for (const TWordFlag& flag : m.WordFlags) EXPECT_FALSE(flag.Used);
}

TEST_F(TSearch, BackLinkIsTheLatestEarlierCrossingPlace) {
  Grid(9, 9);
  f.SetEntries(RandomVocabulary(11, "ABCDEF", {30, 60, 60, 60, 60, 60, 60, 60}));
  f.Prepare();
  ASSERT_EQ(f.Build(), TBuildOutcome::boComplete);
  for (int p = 1; p <= m.PlaceCount; ++p) {
    const TCell& a = m.Anchor(p);
    int expected = 0;
    for (int i = 0; i < a.Len; ++i) {
      const TCell& c = m.Cell(a.StartX + (a.Across ? i : 0), a.StartY + (a.Across ? 0 : i));
      const int q = a.Across ? c.VPlace : c.HPlace;
      if (q < p) expected = std::max(expected, q);
    }
    EXPECT_EQ(a.BackLink, expected) << "place " << p;
  }
  EXPECT_EQ(m.Anchor(1).BackLink, 0);
}

TEST_F(TSearch, BackjumpTargetLooksForCluesThenForPlacesNearby) {
  Grid(9, 9);
  f.SetEntries({"AB x"});
  f.Prepare();
  struct TMark {
    int x, y;
    TCellKind kind;
    int hplace, vplace;
  };
  struct {
    const char* name;
    std::vector<TMark> marks;
    int expected;
  } cases[] = {
      {"nothing nearby", {}, 1},
      {"clue to the right past letters", {{7, 5, ckLetter, 2, 0}, {8, 5, ckClue, 3, 0}}, 3},
      {"largest of the clues on the lines", {{5, 8, ckClue, 0, 7}, {2, 5, ckClue, 4, 0}}, 7},
      {"a blocked cell hides the clue", {{7, 5, ckBlocked, 0, 0}, {8, 5, ckClue, 3, 0}}, 1},
      {"diagonal clue", {{6, 4, ckClue, 6, 0}}, 6},
      {"clue further on a diagonal is not seen", {{7, 3, ckClue, 6, 0}}, 1},
      {"no clue: the nearest letter cells", {{5, 3, ckLetter, 2, 5}, {9, 5, ckLetter, 4, 0}}, 5},
      {"no clue: a diagonal letter", {{4, 6, ckLetter, 8, 0}}, 8},
      {"a clue found: letters do not count", {{6, 4, ckClue, 2, 0}, {5, 3, ckLetter, 9, 0}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.InitGrid();
    for (const TMark& mark : c.marks) {
      TCell& cell = m.Cell(mark.x, mark.y);
      cell.Kind = mark.kind;
      cell.HPlace = mark.hplace;
      cell.VPlace = mark.vplace;
    }
    m.CurX = 5;
    m.CurY = 5;
    EXPECT_EQ(f.Engine.BackjumpTarget(), c.expected);
  }
}

TEST_F(TSearch, BadJoinIsTwoTouchingLettersOfNoCommonPlaceClosedByAClue) {
  Grid(9, 9);
  f.SetEntries({"AB x"});
  f.Prepare();
  struct {
    const char* name;
    TCellKind leftKind;  // the cell left of the pair
    int expected;
  } cases[] = {
      {"closed by a clue", ckClue, 4},
      {"closed by the frame side", ckBlocked, 4},
      {"still open: a later place may make it a word", ckEmpty, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.InitGrid();
    // (3, 3) of down place 4 and (4, 3) of down place 5, side by side.
    m.Cell(3, 3).Kind = ckLetter;
    m.Cell(3, 3).VPlace = 4;
    m.Cell(4, 3).Kind = ckLetter;
    m.Cell(4, 3).VPlace = 5;
    m.Cell(2, 3).Kind = c.leftKind;
    m.OrderPos = m.Cell(3, 3).OrderIdx + 1;
    EXPECT_EQ(f.Engine.BadJoinTarget(2), c.expected);
  }
  // Letters of one across place do not join badly.
  f.InitGrid();
  for (int x = 3; x <= 4; ++x) {
    m.Cell(x, 3).Kind = ckLetter;
    m.Cell(x, 3).HPlace = 2;
  }
  m.Cell(2, 3).Kind = ckClue;
  m.OrderPos = m.Cell(3, 3).OrderIdx + 1;
  EXPECT_EQ(f.Engine.BadJoinTarget(2), 0);
}

TEST_F(TSearch, QualityModeLeavesNoBadJoinBehind) {
  Grid(8, 8);
  f.SetEntries(RandomVocabulary(21, "ABCDEF", {30, 80, 200, 200, 200, 200, 200}));
  f.Prepare();
  ASSERT_EQ(f.Build(0, 1), TBuildOutcome::boComplete);
  EXPECT_EQ(f.Engine.BadJoinTarget(2), 0);
  EXPECT_TRUE(f.Check(true).empty());
}

TEST_F(TSearch, FreshDefaultGridFillsInItsFirstPass) {
  Grid(9, 9);
  // Filler words of the letters Р..Я sort after the solution's letters А..П
  // and match no pattern that fixes a solution letter.
  std::string fillerLetters, solutionLetters;
  for (int c = 0xD0; c <= 0xDF; ++c) fillerLetters += static_cast<char>(c);
  for (int c = 0xC0; c <= 0xCF; ++c) solutionLetters += static_cast<char>(c);
  const auto fillers = RandomVocabulary(5, fillerLetters, {60, 60, 60, 60, 60, 60, 60, 60});
  f.SetEntries(fillers);
  f.Prepare();

  // The first layout, as the first filling pass sees it. With 60 words of
  // every length the quotas stay the same once the solution is added.
  struct TRun {
    int startX, startY, len;
    bool across;
    bool operator<(const TRun& o) const {
      return std::tie(startX, startY, len, across) < std::tie(o.startX, o.startY, o.len, o.across);
    }
  };
  auto layout = [&] {
    std::vector<TRun> runs;
    for (int n = 1; n <= m.PlaceCount; ++n) {
      const TCell& a = m.Anchor(n);
      runs.push_back({a.StartX, a.StartY, a.Len, a.Across});
    }
    return runs;
  };
  std::vector<TRun> first;
  THeadlessHost host({}, nullptr, [&](const TEngine&) {
    if (m.StepCount == 1 && first.empty()) {
      first = layout();
      f.Engine.Stop();
    }
  });
  f.Engine.StepIt(fmFast, host);
  if (first.empty()) first = layout();  // filled without a single failure
  ASSERT_GT(first.size(), 20u);

  // A solution: random letters in the cells, distinct words.
  std::mt19937 random(9);
  std::vector<std::string> words;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::map<std::pair<int, int>, char> letters;
    words.clear();
    std::set<std::string> distinct;
    for (const TRun& run : first) {
      std::string word;
      for (int i = 0; i < run.len; ++i) {
        const auto cell = run.across ? std::pair{run.startX + i, run.startY} : std::pair{run.startX, run.startY + i};
        if (!letters.count(cell)) letters[cell] = solutionLetters[random() % solutionLetters.size()];
        word += letters[cell];
      }
      distinct.insert(word);
      words.push_back(word);
    }
    if (distinct.size() == words.size()) break;
  }
  std::vector<std::string> lines = fillers;
  for (const auto& word : words) lines.push_back(word + " solution");
  f.SetEntries(lines);
  f.Prepare();

  ASSERT_EQ(f.Build(), TBuildOutcome::boComplete);
  EXPECT_EQ(m.StepCount, 1);
  EXPECT_EQ(layout().size(), first.size());
  EXPECT_TRUE(f.Check(true).empty());
}

TEST_F(TSearch, NextResultChangesTheWordsOfTheSameLayout) {
  Grid(7, 7);
  f.SetEntries(RandomVocabulary(13, "ABCDEF", {30, 100, 200, 200, 200, 200}));
  f.Prepare();
  std::set<std::vector<std::string>> results;
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    ASSERT_EQ(f.Build(), TBuildOutcome::boComplete);
    EXPECT_TRUE(f.Check(true).empty());
    std::vector<std::string> words;
    for (int p = 1; p <= m.PlaceCount; ++p) words.push_back(WordOf(p));
    EXPECT_TRUE(results.insert(words).second);
  }
}

TEST_F(TSearch, LayoutWithoutAlternativesEndsTheRun) {
  Grid(4, 4);
  f.Settings.SetMayUse2(1);
  f.SetEntries(RandomVocabulary(17, "ABCD", {10}));
  f.Prepare();
  EXPECT_EQ(f.Build(), TBuildOutcome::boFailed);
  EXPECT_EQ(m.PlaceCount, -1);
  EXPECT_EQ(m.FillPos, 1);
  EXPECT_FALSE(m.Complete);
}

TEST_F(TSearch, NoPlaceAtTheFirstCellEndsTheRun) {
  Grid(9, 9);
  // No two-letter words: both runs through (9, 9) stop at two cells.
  f.SetEntries(RandomVocabulary(19, "ABCD", {0, 20, 20}));
  f.Prepare();
  EXPECT_EQ(f.Build(), TBuildOutcome::boFailed);
  EXPECT_EQ(m.PlaceCount, -1);
  EXPECT_EQ(m.FillPos, 1);
}

}  // namespace
}  // namespace wl::test
