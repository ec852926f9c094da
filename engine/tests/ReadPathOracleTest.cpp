// The grid text, the bad-join marks and UnCheckSome's words read the place
// list; before that they read the grid model's anchors. The old read paths
// are kept here as the oracle: over builds of every mode and outcome, both
// give the same text, the same marks and the same words.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "EngineFixture.h"
#include "GridText.h"
#include "MarkBadJoins.h"
#include "Text1251.h"

namespace wl::test {
namespace {

namespace oracle {

// Characters on the terminal, counting each UTF-8 sequence as one.
std::size_t DisplayWidth(const std::string& utf8) {
  // A UTF-8 continuation byte has the form 10xxxxxx, so masking with 0xC0 leaves 0x80 and it is
  // not counted. The right arrow is the three bytes E2 86 92, so "12" plus the arrow is five bytes
  // but has width 3.
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string CellField(const TGridModel& model, const TCell& cell) {
  switch (cell.Kind) {
    case ckClue: {
      std::string field =
          cell.HPlace > 0 ? std::to_string(cell.HPlace) + "\u2192" : std::to_string(cell.VPlace) + "\u2193";
      // The range test comes first so that Anchor is not asked for a place outside Places. With
      // HPlace 3 and Place2 4 running down, the field reads 3, right arrow, 4, down arrow.
      if (cell.Place2 > 0 && cell.Place2 < static_cast<int>(model.Places.size()))
        field += std::to_string(cell.Place2) + (model.Anchor(cell.Place2).Across ? "\u2192" : "\u2193");
      return field;
    }
    case ckLetter:
      return cell.Letter != 0 ? Cp1251ToUtf8(std::string(1, cell.Letter)) : "?";
    case ckEmpty:
      return ".";
    default:
      return "#";
  }
}

// Works in two passes, since no field can be padded before the widest is known. Both run row by
// row, so i finds the field pushed for the same cell.
std::string OldGridText(const TGridModel& model, const TWordList& list) {
  std::vector<std::string> fields;
  std::size_t width = 1;
  for (int y = 1; y <= model.YMax; ++y)
    for (int x = 1; x <= model.XMax; ++x) {
      fields.push_back(CellField(model, model.Cell(x, y)));
      width = std::max(width, DisplayWidth(fields.back()));
    }

  std::string out;
  std::size_t i = 0;
  for (int y = 1; y <= model.YMax; ++y) {
    for (int x = 1; x <= model.XMax; ++x, ++i) {
      if (x > 1) out += ' ';
      out.append(width - DisplayWidth(fields[i]), ' ');
      out += fields[i];
    }
    out += '\n';
  }

  out += '\n';
  for (int n = 1; n <= model.PlaceCount; ++n) {
    const TCell& anchor = model.Anchor(n);
    out += std::to_string(n);
    out += anchor.Across ? " across " : " down ";
    const int w = model.PlacedWordIndex(anchor);
    if (anchor.Word == nullptr || w < 0) {
      out += "-\n";
      continue;
    }
    out += Cp1251ToUtf8(std::string(anchor.Word->Chars, static_cast<std::size_t>(anchor.Len)));
    if (static_cast<std::size_t>(w) < list.Count()) {
      const std::string explanation = EntryExplanation(list[static_cast<std::size_t>(w)].Text);
      if (!explanation.empty()) out += " " + Cp1251ToUtf8(explanation);
    }
    out += '\n';
  }
  return out;
}

// Marks both letters of a touching pair unless one place runs through both in the pair's
// direction. Vertical neighbours with VPlace 4 and 4 stay unmarked; 4 and 5, or 0 and 0, mark
// both. Marks are only ever set, so one already in the grid stays.
void OldMarkBadJoins(TGridModel& grid) {
  auto badPair = [](TCell& a, TCell& b, std::int32_t TCell::*place) {
    if (a.Kind != ckLetter || b.Kind != ckLetter) return;
    if (a.*place != b.*place || a.*place == 0) a.BadJoin = b.BadJoin = true;
  };
  // Starting the inner loops one short of the edge keeps the y + 1 and x + 1 neighbours inside the
  // grid. Vertical pairs in column 1 and horizontal pairs in row 1 are not compared.
  for (int x = grid.XMax; x >= 2; --x)
    for (int y = grid.YMax - 1; y >= 1; --y) badPair(grid.Cell(x, y), grid.Cell(x, y + 1), &TCell::VPlace);
  for (int y = grid.YMax; y >= 2; --y)
    for (int x = grid.XMax - 1; x >= 1; --x) badPair(grid.Cell(x, y), grid.Cell(x + 1, y), &TCell::HPlace);
}


std::vector<int> UnCheckSomeWords(const TGridModel& model) {
  std::vector<int> words;
  // After a failed build PlaceCount can be -1; the loop then does not run and the expected list is
  // empty.
  for (int k = 1; k <= model.PlaceCount; ++k) words.push_back(model.PlacedWordIndex(model.Anchor(k)));
  return words;
}

}  // namespace oracle

std::vector<bool> BadJoinMarks(const TGridModel& m) {
  std::vector<bool> marks;
  for (const TCell& c : m.Cells) marks.push_back(c.BadJoin);
  return marks;
}

void ExpectBothReadPathsAgree(const TEngine& engine, const TWordList& list, const std::string& what) {
  const TGridModel& m = engine.Model();
  const TPlaceList& places = engine.PlaceList();
  EXPECT_EQ(GridText(places, list), oracle::OldGridText(m, list)) << what;
  // Each marking gets its own copy, so both start from the same BadJoin values and neither changes
  // the engine's grid.
  TGridModel old = m, now = m;
  oracle::OldMarkBadJoins(old);
  MarkBadJoins(places, now);
  EXPECT_TRUE(BadJoinMarks(now) == BadJoinMarks(old)) << what << ": the bad joins differ";
  std::vector<int> words;
  for (const TPlace& place : places.Places) words.push_back(place.Entry);
  EXPECT_EQ(words, oracle::UnCheckSomeWords(m)) << what;
}

TEST(ReadPathOracle, FastAndQualityBuildsOfEveryOutcomeReadAlike) {
  TEngineFixture prepared;
  prepared.Settings.SetGridRows(15);
  prepared.Settings.SetGridCols(15);
  prepared.Settings.SetMaxWordLength(12);
  prepared.SetEntries(RandomVocabulary(103, Utf8ToCp1251("АБВГДЕИКЛМНОПРСТ"), {30, 100, 250, 250, 250, 250, 250, 250, 60, 60, 60}));
  prepared.Prepare();
  const TPreparedVocabulary vocabulary = prepared.Vocabulary();
  std::mt19937 random(99);
  // Both ends are included: pick(4, 15) takes the remainder by 12, 0 to 11, and adds 4. All
  // settings draw on one seeded sequence, so an added call shifts every later build.
  auto pick = [&](int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); };
  int outcomes[3] = {};
  for (int i = 0; i < 300; ++i) {
    TProjectSettings settings;
    settings.SetGridCols(pick(4, 15));
    settings.SetGridRows(pick(4, 15));
    const int holes = pick(0, settings.GridRows() * settings.GridCols() / 6);
    for (int h = 0; h < holes; ++h)
      settings.SetCellMark(pick(0, settings.GridRows() - 1), pick(0, settings.GridCols() - 1), kExcludedMark);
    settings.SetMaxWordLength(pick(4, 12));
    settings.SetMaxIntersections(pick(2, 9));
    settings.SetMayUse2(pick(1, 40));
    TEngine engine;
    engine.TakeOptions(settings, false);
    engine.Init(settings, vocabulary);
    long long yields = 0;
    const long long budget = pick(1, 5000);
    // The callback stops the engine once the budget of yields is used up, so that some builds end
    // unfinished.
    THeadlessHost host({}, nullptr, [&](const TEngine&) {
      if (++yields >= budget) engine.Stop();
    });
    for (int result = 1; result <= 2; ++result) {
      yields = 0;
      const TBuildOutcome outcome = engine.StepIt(static_cast<TFillMode>(i % 2), host);
      outcomes[static_cast<int>(outcome)]++;
      ExpectBothReadPathsAgree(engine, prepared.List, "build " + std::to_string(i) + ", result " + std::to_string(result));
      if (outcome != TBuildOutcome::boComplete) break;
    }
  }
  // Without enough builds of each outcome the comparisons above would prove little, so all three
  // must occur more than ten times.
  for (int outcome : outcomes) EXPECT_GT(outcome, 10);
}

TEST(ReadPathOracle, MagazineBuildsReadAlike) {
  TEngineFixture f;
  f.Settings.SetGridCols(20);
  f.Settings.SetGridRows(20);
  f.PrepareBuiltin();
  // The three builds share one fixture, so the later results are compared on an engine that has
  // already built.
  for (int result = 1; result <= 3; ++result) {
    ASSERT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boComplete);
    ExpectBothReadPathsAgree(f.Engine, f.Entries(), "result " + std::to_string(result));
  }
}

}  // namespace
}  // namespace wl::test
