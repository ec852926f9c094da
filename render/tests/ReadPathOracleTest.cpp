// The renderer reads the place list; before that it read the grid model's
// anchors. Both read paths hand the hand-made puzzles and the engine's
// builds (fast, quality and magazine; complete, failed and stopped) to the
// back ends as the same objects in the same order, with the same riddles
// set the same way; every picture kind and the script are written from
// those calls alone.

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "CellGeometry.h"
#include "EngineFixture.h"
#include "OldReadPath.h"
#include "PuzzleFixture.h"
#include "RecordingSurface.h"
#include "Text1251.h"

namespace wl {
namespace {

using testing::TFixedPitchMeasure;
using testing::TRecordingSurface;

// Every call a back end gets, with everything it is given, one line each.
class TRecordingBackEnd : public TPuzzleBackEnd {
public:
  std::ostringstream Calls;

  void Begin(const TRect& r) override { Calls << "Begin " << Rect(r) << "\n"; }
  void AnswerCell(int x, int y, char letter, bool show) override {
    Calls << "AnswerCell " << x << " " << y << " " << int(static_cast<unsigned char>(letter)) << " " << show << "\n";
  }
  void Arrow(const TPlace& p) override {
    Calls << "Arrow " << p.Start.X << " " << p.Start.Y << " " << p.Clue.X << " " << p.Clue.Y << " " << p.Across << "\n";
  }
  void ClueCell(int x, int y, const TRiddleLayout& riddle) override {
    Calls << "ClueCell " << x << " " << y << " " << Riddle(riddle) << "\n";
  }
  void DoubleClueCell(int x, int y, const TRiddleLayout& upper, const TRiddleLayout& lower) override {
    Calls << "DoubleClueCell " << x << " " << y << " " << Riddle(upper) << " / " << Riddle(lower) << "\n";
  }
  void End() override { Calls << "End\n"; }

private:
  static std::string Rect(const TRect& r) {
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
  }
  static std::string Riddle(const TRiddleLayout& r) {
    std::string text = "[" + r.Explanation + "] " + std::to_string(r.Points) + " " + Rect(r.Outline) + " " + Rect(r.Box);
    if (r.Set) {
      text += " set " + std::to_string(r.Set->SizeIndex) + " " + std::to_string(r.Set->Fits) + " " +
              std::to_string(r.Set->MaxLines);
      for (const std::string& line : r.Set->Lines) text += " |" + line;
    }
    return text;
  }
};

struct TDrawn {
  std::string Calls;
  std::vector<std::string> Unfitted;
};

template <class TInput, class TDraw>
TDrawn Draw(const TInput& input, TDraw draw) {
  const TFixedPitchMeasure measure;
  TDrawn drawn;
  for (const int a : {kNominalCellSize, 30}) {
    TRecordingSurface measuring(measure);
    TRecordingBackEnd backEnd;
    const TRenderReport report = draw(backEnd, measuring, input, a);
    drawn.Calls += backEnd.Calls.str();
    drawn.Unfitted.insert(drawn.Unfitted.end(), report.UnfittedRiddles.begin(), report.UnfittedRiddles.end());
  }
  return drawn;
}

void ExpectBothReadPathsAgree(const TGridModel& grid, const oracle::TAnchorTextOf& anchorText,
                              const TPlaceList& places, const TEntryTextOf& placeText, const std::string& what) {
  TAppearance look;
  for (int variant = 0; variant < 3; ++variant) {
    const bool letters = variant != 1;
    look.TextLayout = variant == 2 ? tlTypeset : tlClassic;
    const TDrawn old = Draw(oracle::TGridRenderInput{grid, look, anchorText, letters},
                            [](TPuzzleBackEnd& b, TSurface& s, const oracle::TGridRenderInput& in, int a) {
                              return oracle::DrawPuzzleFromGrid(b, s, in, a);
                            });
    const TDrawn now = Draw(TRenderInput{places, look, placeText, letters},
                            [](TPuzzleBackEnd& b, TSurface& s, const TRenderInput& in, int a) {
                              return DrawPuzzle(b, s, in, a);
                            });
    const std::string name = what + ", variant " + std::to_string(variant);
    EXPECT_EQ(now.Calls, old.Calls) << name;
    EXPECT_EQ(now.Unfitted, old.Unfitted) << name;
  }
}

TEST(ReadPathOracle, TheHandMadePuzzlesDrawAlike) {
  struct Row {
    const char* name;
    fixture::TPuzzle puzzle;
  };
  const Row rows[] = {
      {"small", fixture::SmallPuzzle()},
      {"small, latin", fixture::SmallPuzzle(true)},
      {"double clue cells", fixture::DoubleCluePuzzle()},
      {"generated 23 x 17", fixture::GeneratedPuzzle(23, 17)},
  };
  for (const Row& row : rows) {
    const std::vector<std::string> entries = row.puzzle.Entries;
    const oracle::TAnchorTextOf anchorText = [entries](const TCell& anchor) -> std::string {
      if (anchor.CandIdx < 0 || static_cast<std::size_t>(anchor.CandIdx) >= entries.size()) return {};
      return entries[static_cast<std::size_t>(anchor.CandIdx)];
    };
    ExpectBothReadPathsAgree(row.puzzle.Grid, anchorText, row.puzzle.Places, row.puzzle.EntryText(), row.name);
  }
}

// Random grids as in the render sweep, each build stopped after a random
// number of yield points, with its next results.
TEST(ReadPathOracle, TheEnginesBuildsDrawAlike) {
  test::TEngineFixture prepared;
  prepared.Settings.SetGridRows(15);
  prepared.Settings.SetGridCols(15);
  prepared.Settings.SetMaxWordLength(12);
  prepared.SetEntries(test::RandomVocabulary(102, Utf8ToCp1251("АБВГДЕИК"),
                                             {30, 100, 250, 250, 250, 250, 250, 250, 60, 60, 60}));
  prepared.Prepare();
  const TPreparedVocabulary vocabulary = prepared.Vocabulary();

  std::mt19937 random(4321);
  auto pick = [&](int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); };
  int drawn = 0, stopped = 0;
  for (int i = 0; i < 240; ++i) {
    TProjectSettings settings;
    settings.SetGridCols(pick(5, 15));
    settings.SetGridRows(pick(5, 15));
    const int holes = pick(0, settings.GridRows() * settings.GridCols() / 6);
    for (int h = 0; h < holes; ++h)
      settings.SetCellMark(pick(0, settings.GridRows() - 1), pick(0, settings.GridCols() - 1), kExcludedMark);
    settings.SetMaxWordLength(pick(4, 12));
    settings.SetMaxIntersections(pick(2, 9));
    TEngine engine;
    engine.TakeOptions(settings, false);
    engine.Init(settings, vocabulary);
    long long yields = 0;
    const long long budget = pick(1, 3000);
    THeadlessHost host({}, nullptr, [&](const TEngine&) {
      if (++yields >= budget) engine.Stop();
    });
    for (int result = 1; result <= 2; ++result) {
      yields = 0;
      const TBuildOutcome outcome = engine.StepIt(static_cast<TFillMode>(i % 2), host);
      stopped += outcome == TBuildOutcome::boStopped;
      ++drawn;
      const TGridModel& m = engine.Model();
      ExpectBothReadPathsAgree(m, oracle::WordListEntryText(m, prepared.List), engine.PlaceList(),
                               WordListEntryText(prepared.List),
                               "build " + std::to_string(i) + ", result " + std::to_string(result));
      if (outcome != TBuildOutcome::boComplete) break;
    }
  }
  EXPECT_GT(stopped, 40);
  EXPECT_GT(drawn, 300);
}

TEST(ReadPathOracle, MagazineBuildsDrawAlike) {
  for (const auto& [cols, rows] : {std::pair{15, 11}, std::pair{20, 20}}) {
    test::TEngineFixture f;
    f.Settings.SetGridCols(cols);
    f.Settings.SetGridRows(rows);
    f.PrepareBuiltin();
    for (int result = 1; result <= 2; ++result) {
      ASSERT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boComplete);
      ExpectBothReadPathsAgree(f.M(), oracle::WordListEntryText(f.M(), f.Entries()), f.Engine.PlaceList(),
                               WordListEntryText(f.Entries()),
                               std::to_string(cols) + " x " + std::to_string(rows) + ", result " +
                                   std::to_string(result));
    }
  }
}

}  // namespace
}  // namespace wl
