// Magazine builds: every complete one passes the checker, has double clue
// cells and no diagonal clue position; the same project gives the same puzzle, a further result a
// different one; a stop and a vocabulary too small end the run cleanly.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "BuiltinVocabulary.h"
#include "EngineFixture.h"
#include "GridCheck.h"
#include "GridText.h"
#include "Messages.h"
#include "Text1251.h"

namespace wl::test {
namespace {

struct TMagazineCase {
  int cols, rows;
  int maxLen, maxCross;
  int holes;
  bool pack;
  TIndexKind index = TIndexKind::ikWordIndex;
};

void Configure(TEngineFixture& f, const TMagazineCase& c) {
  f.Settings.SetGridCols(c.cols);
  f.Settings.SetGridRows(c.rows);
  f.Settings.SetMaxWordLength(c.maxLen);
  f.Settings.SetMaxIntersections(c.maxCross);
  std::mt19937 random(static_cast<unsigned>(c.cols * 41 + c.rows));
  for (int i = 0; i < c.holes; ++i)
    f.Settings.SetCellMark(static_cast<int>(random() % c.rows), static_cast<int>(random() % c.cols), kExcludedMark);
}

int DoubleClueCells(const TGridModel& m) {
  int count = 0;
  for (int x = 1; x <= m.XMax; ++x)
    for (int y = 1; y <= m.YMax; ++y) count += m.Cell(x, y).Kind == ckClue && m.Cell(x, y).Place2 > 0;
  return count;
}

std::string Letters(const TGridModel& m) {
  std::string letters;
  for (const TCell& c : m.Cells) letters += c.Kind == ckLetter ? c.Letter : '#';
  return letters;
}

class MagazineBuild : public ::testing::TestWithParam<TMagazineCase> {};

TEST_P(MagazineBuild, CompleteCheckedAndDifferentEachResult) {
  TEngineFixture f;
  Configure(f, GetParam());
  f.PrepareBuiltin(GetParam().pack, GetParam().index);
  std::string previous;
  for (int result = 0; result < 2; ++result) {
    SCOPED_TRACE(::testing::Message() << "result " << result + 1);
    ASSERT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boComplete) << f.Engine.ProgressText();
    for (const std::string& problem : f.Check(true)) ADD_FAILURE() << problem;
    EXPECT_GT(DoubleClueCells(f.M()), 0);
    // Arrows a reader cannot misread: straight, or bent from a side
    // neighbour of the first letter; never from a corner.
    for (const TPlace& place : f.Engine.PlaceList().Places)
      EXPECT_TRUE(place.CluePosition == cpBefore || place.CluePosition == cpBelow || place.CluePosition == cpAbove)
          << "place " << place.Number << " has clue position " << place.CluePosition;
    EXPECT_NE(Letters(f.M()), previous);
    previous = Letters(f.M());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MagazineBuild,
                         ::testing::Values(TMagazineCase{15, 11, 9, 5, 0, false}, TMagazineCase{20, 20, 9, 5, 0, false},
                                           TMagazineCase{30, 30, 12, 5, 0, false}, TMagazineCase{25, 17, 9, 5, 30, false},
                                           TMagazineCase{20, 20, 9, 5, 0, true, TIndexKind::ikLetterTree},
                                           TMagazineCase{20, 20, 9, 5, 0, false, TIndexKind::ikLetterTree},
                                           // Long, much-crossed places: fills fail in several regions at
                                           // once, and each needs a change of the layout.
                                           TMagazineCase{30, 30, 12, 7, 0, false}));

// With room for long words (and words enough for them), answers come out
// long: the layout aims at runs up to the longest word.
TEST(MagazineBuildRuns, LongWordsWhereTheLimitsAllowThem) {
  TEngineFixture f;
  Configure(f, {16, 16, 12, 9, 0, false});
  f.SetEntries(RandomVocabulary(5, "\xC0\xC1\xC2\xC5\xC8\xCA\xCB\xCD\xCE\xD0\xD1\xD2",
                                {60, 400, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500}));
  f.Prepare();
  ASSERT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boComplete) << f.Engine.ProgressText();
  for (const std::string& problem : f.Check(true)) ADD_FAILURE() << problem;
  int letters = 0;
  for (const TPlace& place : f.Engine.PlaceList().Places) letters += place.Len;
  EXPECT_GE(letters, 5 * f.M().PlaceCount);
}

// The checker holds double clue cells to the rules of any clue cell: both
// places point back at it, and it names two different places.
TEST(MagazineBuildRuns, TheCheckerCatchesABrokenDoubleClueCell) {
  TEngineFixture f;
  Configure(f, {15, 11, 9, 5, 0, false});
  f.PrepareBuiltin();
  ASSERT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boComplete);
  ASSERT_TRUE(f.Check(true).empty());
  TCell* clue = nullptr;
  for (TCell& c : f.M().Cells)
    if (c.Kind == ckClue && c.Place2 > 0) clue = &c;
  ASSERT_NE(clue, nullptr);
  const int second = clue->Place2;
  clue->Place2 = clue->HPlace > 0 ? clue->HPlace : clue->VPlace;
  EXPECT_FALSE(f.Check(true).empty());
  clue->Place2 = second;
  ASSERT_TRUE(f.Check(true).empty());
  TPlaceList moved = f.Engine.PlaceList();
  TCellPos& at = moved.Places[static_cast<std::size_t>(second - 1)].Clue;
  at.Y += at.Y > 1 ? -1 : 1;
  EXPECT_FALSE(CheckGrid(f.M(), moved, f.Settings, f.Vocabulary(), TCheckScope::csComplete).empty());
}

TEST(MagazineBuildRuns, TheSameProjectGivesTheSamePuzzle) {
  std::string letters[2];
  for (std::string& l : letters) {
    TEngineFixture f;
    Configure(f, {20, 20, 9, 5, 0, false});
    f.PrepareBuiltin();
    ASSERT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boComplete);
    l = Letters(f.M());
  }
  EXPECT_EQ(letters[0], letters[1]);
}

// A magazine result keeps no anchors for the search to go on from: a fast
// build after it starts from the prepared grid, as on a fresh project.
TEST(MagazineBuildRuns, AFastBuildAfterAMagazineResultStartsAfresh) {
  TEngineFixture fresh, after;
  for (TEngineFixture* f : {&fresh, &after}) {
    Configure(*f, {15, 11, 9, 5, 0, false});
    f->PrepareBuiltin();
  }
  ASSERT_EQ(after.Build(0, fmMagazine), TBuildOutcome::boComplete);
  ASSERT_EQ(after.Build(0, fmFast), TBuildOutcome::boComplete);
  ASSERT_EQ(fresh.Build(0, fmFast), TBuildOutcome::boComplete);
  for (const std::string& problem : after.Check(true)) ADD_FAILURE() << problem;
  EXPECT_EQ(Letters(after.M()), Letters(fresh.M()));
  EXPECT_EQ(GridText(after.Engine.PlaceList(), after.Entries()), GridText(fresh.Engine.PlaceList(), fresh.Entries()));
}

TEST(MagazineBuildRuns, AStoppedRunLeavesThePreparedGrid) {
  TEngineFixture f;
  Configure(f, {30, 30, 9, 5, 0, false});
  f.PrepareBuiltin();
  EXPECT_EQ(f.Build(1, fmMagazine), TBuildOutcome::boStopped);
  EXPECT_EQ(f.M().PlaceCount, 0);
  for (const TCell& c : f.M().Cells) EXPECT_TRUE(c.Kind == ckEmpty || c.Kind == ckBlocked);
  for (const std::string& problem : f.Check(false)) ADD_FAILURE() << problem;
}

// A vocabulary with words for a layout but too few to fill it: the search
// gives up and says so, or says that no layout keeps to the limits.
TEST(MagazineBuildRuns, AVocabularyTooSmallFailsAndSaysWhy) {
  TEngineFixture f;
  Configure(f, {12, 12, 9, 5, 0, false});
  f.SetEntries(RandomVocabulary(3, "\xC0\xC1\xC2\xC5\xCE", {5, 10, 10, 10}));
  f.Prepare();
  EXPECT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boFailed);
  EXPECT_EQ(f.M().PlaceCount, 0);
  const std::string text = f.Engine.ProgressText();
  const std::string gaveUp = Message(msgMagazineGaveUp);
  const std::string noLayout = Message(msgMagazineNoLayout);
  EXPECT_TRUE(text.starts_with(gaveUp.substr(0, gaveUp.find('%'))) ||
              text.starts_with(noLayout.substr(0, noLayout.find('%'))))
      << text;
}

// A vocabulary that cannot fill even the fewest places of the grid fails
// before any layout is searched, naming the lengths it lacks.
TEST(MagazineBuildRuns, AVocabularyFarTooSmallFailsAtOnceNamingTheLengths) {
  struct TCase {
    const char* name;
    int size;
    std::vector<int> wordsPerLength;  // from two letters on
    const char* lengths;              // named in the message
  };
  const TCase cases[] = {
      {"one word", 40, {0, 0, 1}, "(fewest of 2-9 letters)"},
      {"no words", 30, {}, "(fewest of 2-9 letters)"},
      {"a few short words", 40, {3, 20, 20}, "(fewest of 2, 5-9 letters)"},
      {"long words missing", 40, {20, 50, 40, 40}, "(fewest of 6-9 letters)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TEngineFixture f;
    Configure(f, {c.size, c.size, 9, 5, 0, false});
    f.SetEntries(RandomVocabulary(11, "\xC0\xC1\xC2\xC5\xCE\xD0\xD2", c.wordsPerLength));
    f.Prepare();
    EXPECT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boFailed);
    const std::string text = f.Engine.ProgressText();
    const std::string tooSmall = Message(msgMagazineVocabularyTooSmall);
    EXPECT_TRUE(text.starts_with(tooSmall.substr(0, tooSmall.find('%')))) << text;
    EXPECT_NE(text.find(c.lengths), std::string::npos) << text;
  }
}

// No clue of a puzzle gives another of its answers away: every entry's
// clue names twenty other entries' words, and no two placed entries may
// stand together where one's clue names the other's word.
TEST(MagazineBuildRuns, NoClueNamesAnotherAnswerOfThePuzzle) {
  TEngineFixture f;
  Configure(f, {15, 11, 9, 5, 0, false});
  f.Settings.SetMagazine(true);
  std::vector<std::string> lines = RandomVocabulary(
      5, "\xC0\xC1\xC2\xC5\xC8\xCA\xCB\xCD\xCE\xD0\xD1\xD2", {60, 400, 1500, 1500, 1500, 1500, 1500, 1500});
  const std::size_t n = lines.size();
  std::vector<std::string> words(n);
  for (std::size_t i = 0; i < n; ++i) words[i] = lines[i].substr(0, lines[i].find(' '));
  for (std::size_t i = 0; i < n; ++i) {
    lines[i] = words[i];
    for (std::size_t k = 1; k <= 20; ++k) lines[i] += " " + words[(i * 7919 + k * 104729) % n];
  }
  f.SetEntries(lines);
  f.Prepare();
  for (int result = 0; result < 3; ++result) {
    SCOPED_TRACE(::testing::Message() << "result " << result + 1);
    ASSERT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boComplete) << f.Engine.ProgressText();
    const auto& places = f.Engine.PlaceList().Places;
    std::set<std::string> answers;
    for (const TPlace& place : places) answers.insert(std::string(place.Letters()));
    for (const TPlace& place : places) {
      std::istringstream entry(f.List[static_cast<std::size_t>(place.Entry)].Text);
      std::string token;
      entry >> token;  // the answer itself
      while (entry >> token) EXPECT_FALSE(answers.count(token)) << place.Letters() << "'s clue names " << token;
    }
  }
}

// The checker holds the fill's rule of clue clashes: a complete puzzle
// passes it until one answer's clue is made to name another answer, its
// inflected form or its stem.
TEST(MagazineBuildRuns, TheCheckerCatchesAClueGivingAnotherAnswerAway) {
  TEngineFixture f;
  Configure(f, {15, 11, 9, 5, 0, false});
  f.Settings.SetMagazine(true);
  f.SetEntries(RandomVocabulary(5, "\xC0\xC1\xC2\xC5\xC8\xCA\xCB\xCD\xCE\xD0\xD1\xD2",
                                {60, 400, 1500, 1500, 1500, 1500, 1500, 1500}));
  f.Prepare();
  ASSERT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boComplete) << f.Engine.ProgressText();
  ASSERT_TRUE(f.Check(true).empty());
  const auto& places = f.Engine.PlaceList().Places;
  const auto longer = std::find_if(places.begin(), places.end(), [](const TPlace& p) { return p.Len >= 6; });
  ASSERT_NE(longer, places.end());
  const TPlace& other = places[longer == places.begin() ? 1 : 0];
  const std::string given(longer->Letters());
  struct TClue {
    const char* name;
    std::string text;
  };
  const TClue clues[] = {
      {"the word", Utf8ToCp1251("это ") + given},
      {"an inflected form", given + "\xC0\xCC"},            // + "АМ"
      {"the stem of a longer word", given.substr(0, 5) + "\xC8\xCA"},  // the first five letters + "ИК"
  };
  std::string& text = f.List[static_cast<std::size_t>(other.Entry)].Text;
  const std::string kept = text;
  for (const TClue& clue : clues) {
    SCOPED_TRACE(clue.name);
    text = std::string(other.Letters()) + " " + clue.text;
    const std::vector<std::string> problems = f.Check(true);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(given), std::string::npos) << problems[0];
  }
  text = kept;
  EXPECT_TRUE(f.Check(true).empty());
}

// Magazine mode prefers better-scored words: with every third entry of
// the built-in list scored 1 and the rest 5 to 9, far fewer than a third
// of the answers score 1.
TEST(MagazineBuildRuns, BetterScoredWordsArePreferred) {
  TEngineFixture f;
  Configure(f, {20, 20, 9, 5, 0, false});
  f.SetEntries(SplitLines(BuiltinVocabularyText()));
  f.Prepare();
  f.Scores.resize(f.List.Count());
  for (std::size_t i = 0; i < f.Scores.size(); ++i) f.Scores[i] = static_cast<std::uint8_t>(i % 3 == 0 ? 1 : 5 + i % 5);
  f.InitGrid();
  int answers = 0, low = 0;
  for (int result = 0; result < 3; ++result) {
    ASSERT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boComplete) << f.Engine.ProgressText();
    for (const TPlace& place : f.Engine.PlaceList().Places) {
      ++answers;
      low += f.Scores[static_cast<std::size_t>(place.Entry)] == 1;
    }
  }
  EXPECT_LT(low * 100, answers * 15) << low << " of " << answers << " answers score 1";
}

}  // namespace
}  // namespace wl::test
