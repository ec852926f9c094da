// Many builds over random grids, options and vocabularies: every build that
// completes must pass the checker, and every stopped or failed one must
// still hold a consistent layout.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <random>

#include "EngineFixture.h"
#include "GridCheck.h"
#include "GridText.h"
#include "Text1251.h"

namespace wl::test {
namespace {

// A vocabulary prepared once, indexed up to the longest word, shared by
// many builds.
struct TSharedVocabulary {
  std::string name;
  TEngineFixture prepared;
};

std::unique_ptr<TSharedVocabulary> MakeVocabulary(const std::string& name, const std::vector<std::string>& lines,
                                                  bool pack) {
  auto v = std::make_unique<TSharedVocabulary>();
  v->name = name;
  v->prepared.Settings.SetGridRows(kMaxGridSize);
  v->prepared.Settings.SetGridCols(kMaxGridSize);
  v->prepared.Settings.SetMaxWordLength(12);
  if (lines.empty()) {
    v->prepared.PrepareBuiltin(pack);
    return v;
  }
  v->prepared.SetEntries(lines);
  v->prepared.Prepare(pack);
  return v;
}

struct TSweepResult {
  int builds = 0;
  int completed = 0;
  int stopped = 0;
  int failed = 0;
};

TSweepResult Sweep(const std::vector<std::unique_ptr<TSharedVocabulary>>& vocabularies, int builds, unsigned seed,
                   long long yieldBudget) {
  std::mt19937 random(seed);
  auto pick = [&](int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); };
  TSweepResult result;
  for (int i = 0; i < builds; ++i) {
    const TSharedVocabulary& v = *vocabularies[static_cast<std::size_t>(i) % vocabularies.size()];
    TProjectSettings settings;
    settings.SetGridCols(4 + i % 12);
    settings.SetGridRows(pick(4, 15));
    if (pick(0, 2) > 0) {
      const int holes = pick(0, settings.GridRows() * settings.GridCols() / 6);
      for (int h = 0; h < holes; ++h)
        settings.SetCellMark(pick(0, settings.GridRows() - 1), pick(0, settings.GridCols() - 1), kExcludedMark);
    }
    settings.SetMaxWordLength(pick(4, 12));
    settings.SetMaxIntersections(pick(2, 9));
    settings.SetMayUse2(pick(1, 40));
    settings.SetMayUse3(pick(1, 80));
    const int fillMode = (i / 2) % 2;
    const bool pack = v.prepared.Engine.Model().PackedIndex;

    TEngine engine;
    engine.TakeOptions(settings, pack);
    const TPreparedVocabulary vocabulary = v.prepared.Vocabulary();
    engine.Init(settings, vocabulary);
    long long yields = 0;
    THeadlessHost host({}, nullptr, [&](const TEngine&) {
      if (++yields >= yieldBudget) engine.Stop();
    });
    const TBuildOutcome outcome = engine.StepIt(static_cast<TFillMode>(fillMode), host);
    result.builds++;
    const std::string what = v.name + " " + std::to_string(settings.GridCols()) + " x " +
                             std::to_string(settings.GridRows()) + ", mode " + std::to_string(fillMode) + ", build " +
                             std::to_string(i);
    const TGridModel& m = engine.Model();
    if (outcome == TBuildOutcome::boComplete) {
      result.completed++;
      EXPECT_EQ(m.PlaceCount, m.FillPos) << what;
    } else if (outcome == TBuildOutcome::boStopped) {
      result.stopped++;
      if (m.PlaceCount < 0) continue;  // stopped right after the layout gave up
    } else {
      result.failed++;
      // The layout gave up, or the filling reached the last place and
      // found no word for it.
      EXPECT_TRUE(m.FillPos == 1 || (m.FillPos == 0 && m.Complete)) << what;
      continue;  // nothing left to check once the layout gave up
    }
    for (const std::string& problem : CheckGrid(m, engine.PlaceList(), settings, vocabulary,
                                                 outcome == TBuildOutcome::boComplete ? TCheckScope::csComplete
                                                                                      : TCheckScope::csLayout))
      ADD_FAILURE() << what << ": " << Cp1251ToUtf8(problem);
  }
  return result;
}

void Report(const char* what, const TSweepResult& r) {
  std::cout << "[ BUILDS   ] " << what << ": " << r.builds << " builds, " << r.completed << " completed, " << r.failed
            << " failed, " << r.stopped << " stopped at the step budget\n";
  ::testing::Test::RecordProperty(what, r.completed);
}

TEST(BuildCheck, EveryCompletedBuildWithSmallVocabulariesIsAValidScanword) {
  const std::string cyrillic = Utf8ToCp1251("АБВГДЕИКЛМНОПРСТ");
  std::vector<std::unique_ptr<TSharedVocabulary>> vocabularies;
  const std::vector<int> counts = {30, 100, 250, 250, 250, 250, 250, 250, 60, 60, 60};
  for (int pack = 0; pack < 2; ++pack) {
    const std::string mode = pack ? "packed" : "unpacked";
    vocabularies.push_back(MakeVocabulary("5 letters " + mode, RandomVocabulary(101, cyrillic.substr(0, 5), counts), pack));
    vocabularies.push_back(MakeVocabulary("8 letters " + mode, RandomVocabulary(102, cyrillic.substr(0, 8), counts), pack));
    vocabularies.push_back(MakeVocabulary("16 letters " + mode, RandomVocabulary(103, cyrillic, counts), pack));
  }
  const TSweepResult r = Sweep(vocabularies, 3000, 2024, 5000);
  Report("small vocabularies", r);
  EXPECT_GT(r.completed, r.builds / 4);
}

TEST(BuildCheck, EveryCompletedBuildWithTheBuiltinVocabularyIsAValidScanword) {
  std::vector<std::unique_ptr<TSharedVocabulary>> vocabularies;
  vocabularies.push_back(MakeVocabulary("built-in unpacked", {}, false));
  vocabularies.push_back(MakeVocabulary("built-in packed", {}, true));
  const TSweepResult r = Sweep(vocabularies, 2000, 7, 20000);
  Report("built-in vocabulary", r);
  EXPECT_GT(r.completed, r.builds / 10);
}

TEST(BuildCheck, DefaultProjectWithTheBuiltinVocabularyBuildsTheSamePuzzleEachTime) {
  std::string texts[2];
  for (int pack = 0; pack < 2; ++pack) {
    TEngineFixture f;  // the start values: 9 x 9, fast fill
    f.PrepareBuiltin(pack == 1);
    ASSERT_EQ(f.Build(), TBuildOutcome::boComplete);
    const auto problems = f.Check(true);
    EXPECT_TRUE(problems.empty()) << Cp1251ToUtf8(problems.front());
    EXPECT_EQ(f.M().StepCount, 1);
    texts[pack] = GridText(f.Engine.PlaceList(), f.Entries());
    f.InitGrid();
    ASSERT_EQ(f.Build(), TBuildOutcome::boComplete);
    EXPECT_EQ(GridText(f.Engine.PlaceList(), f.Entries()), texts[pack]);
  }
  EXPECT_EQ(texts[0], texts[1]);
}

}  // namespace
}  // namespace wl::test
