// The engine's grids as the renderer draws them, over many random builds
// (left-out cells included): every place gets exactly one arrow and one
// clue, in the picture and in the script alike, however often the layout
// made and removed places on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "CellGeometry.h"
#include "EngineFixture.h"
#include "RecordingSurface.h"
#include "Renderer.h"
#include "ScriptWriter.h"
#include "Text1251.h"

namespace wl {
namespace {

using testing::TFixedPitchMeasure;
using testing::TRecordedOp;
using testing::TRecordingSurface;

int Count(const std::vector<std::string>& lines, std::string_view prefix) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
}

int ShownLetters(const TPlaceList& m) {
  int n = 0;
  for (int x = 1; x <= m.XMax; ++x)
    for (int y = 1; y <= m.YMax; ++y)
      if (m.Cell(x, y).Kind == ckLetter && static_cast<unsigned char>(m.Cell(x, y).Letter) > 32) ++n;
  return n;
}

// One drawing of a grid: an arrowhead, a clue cell and a clue text for
// each place that holds a word, and nothing else.
void CheckDrawing(const TPlaceList& m, const TWordList& words, const std::string& what) {
  std::vector<const TPlace*> filled;
  for (const TPlace& place : m.Places)
    if (place.Filled()) filled.push_back(&place);

  const TAppearance look;
  const TFixedPitchMeasure measure;
  TRecordingSurface surface(measure);
  TScriptWriter script("Project1", 10);
  const TRenderInput input{m, look, WordListEntryText(words)};
  DrawPreview(surface, input, kNominalCellSize);
  DrawScript(script, input, kNominalCellSize, measure);

  const std::vector<TRecordedOp> heads = surface.Only("Polygon");
  ASSERT_EQ(heads.size(), filled.size()) << what;
  for (const TPlace* place : filled) {
    const TTriangle head = ArrowOf(*place, kNominalCellSize).Head;
    EXPECT_EQ(std::count_if(heads.begin(), heads.end(), [&](const TRecordedOp& op) { return op.Points == head; }), 1)
        << what << ": place at " << place->Start.X << "," << place->Start.Y;
  }
  // A clue cell is outlined once for each place it heads, after the arrows began.
  const auto firstLine =
      std::find_if(surface.Ops.begin(), surface.Ops.end(), [](const TRecordedOp& op) { return op.Name == "LineTo"; });
  const long clueCells = std::count_if(firstLine, surface.Ops.end(),
                                       [](const TRecordedOp& op) { return op.Name == "RoundRect"; });
  EXPECT_EQ(clueCells, static_cast<long>(filled.size())) << what;

  const std::vector<std::string>& lines = script.Lines();
  EXPECT_EQ(Count(lines, ".CreateTextString"), ShownLetters(m) + static_cast<int>(filled.size())) << what;
  int curves = 0;
  for (const TPlace* place : filled) curves += ArrowOf(*place, kNominalCellSize).BendEnd ? 2 : 1;
  EXPECT_EQ(Count(lines, ".BeginDrawCurve"), curves) << what;
}

TEST(RenderSweep, EveryPlaceIsDrawnOnceWithOneArrowAndOneClue) {
  test::TEngineFixture prepared;
  prepared.Settings.SetGridRows(kMaxGridSize);
  prepared.Settings.SetGridCols(kMaxGridSize);
  prepared.Settings.SetMaxWordLength(12);
  prepared.SetEntries(test::RandomVocabulary(102, Utf8ToCp1251("АБВГДЕИК"),
                                             {30, 100, 250, 250, 250, 250, 250, 250, 60, 60, 60}));
  prepared.Prepare();
  const TPreparedVocabulary vocabulary = prepared.Vocabulary();

  std::mt19937 random(1234);
  auto pick = [&](int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); };
  int drawn = 0;
  for (int i = 0; i < 800; ++i) {
    TProjectSettings settings;
    settings.SetGridCols(pick(5, 15));
    settings.SetGridRows(pick(5, 15));
    const int holes = pick(1, settings.GridRows() * settings.GridCols() / 6);
    for (int h = 0; h < holes; ++h)
      settings.SetCellMark(pick(0, settings.GridRows() - 1), pick(0, settings.GridCols() - 1), kExcludedMark);
    settings.SetMaxWordLength(pick(4, 12));
    settings.SetMaxIntersections(pick(2, 9));

    TEngine engine;
    engine.TakeOptions(settings, false);
    engine.Init(settings, vocabulary);
    long long yields = 0;
    THeadlessHost host({}, nullptr, [&](const TEngine&) {
      if (++yields >= 3000) engine.Stop();
    });
    // Successive results, as repeated Builds make them: each resumes the
    // search from the last complete grid.
    for (int result = 1; result <= 3; ++result) {
      yields = 0;
      const TBuildOutcome outcome = engine.StepIt(static_cast<TFillMode>(i % 2), host);
      if (engine.Model().PlaceCount <= 0) break;
      ++drawn;
      CheckDrawing(engine.PlaceList(), prepared.List,
                   std::to_string(settings.GridCols()) + " x " + std::to_string(settings.GridRows()) + ", build " +
                       std::to_string(i) + ", result " + std::to_string(result));
      if (outcome != TBuildOutcome::boComplete) break;
    }
  }
  EXPECT_GT(drawn, 400);
}

}  // namespace
}  // namespace wl
