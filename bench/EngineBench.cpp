// Build runs with the built-in vocabulary: the default 9 x 9 project, a
// 12 x 12, a 15 x 11 and a 20 x 20 one, in both fill modes. Each build is
// a fresh grid preparation and one StepIt; a build that reaches the yield
// budget is stopped and counts as not complete. Counters per build:
// places laid out, filling passes, complete (1/0) and yield points.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <tuple>

#include "Engine.h"
#include "HeadlessHost.h"
#include "Vocabulary.h"

namespace wl {
namespace {

constexpr long long kYieldBudget = 2'000'000;

struct TPrepared {
  TBranchCounter counter;
  TProjectSettings settings;
  std::unique_ptr<TVocabulary> vocabulary;
};

// One prepared built-in vocabulary per grid size and quota choice.
TPrepared& Prepared(int cols, int rows, int mayUse) {
  static std::map<std::tuple<int, int, int>, std::unique_ptr<TPrepared>> cache;
  auto& slot = cache[{cols, rows, mayUse}];
  if (slot) return *slot;
  slot = std::make_unique<TPrepared>();
  slot->settings.SetGridCols(cols);
  slot->settings.SetGridRows(rows);
  if (mayUse > 0) {
    slot->settings.SetMayUse2(mayUse);
    slot->settings.SetMayUse3(mayUse);
  }
  TSilentUserInterface ui;
  slot->vocabulary = std::make_unique<TVocabulary>(slot->counter, slot->settings, ui);
  TSilentPreparationProgress progress;
  slot->vocabulary->PrepareVocabulary(slot->settings, progress);
  return *slot;
}

void BM_Build(benchmark::State& state) {
  const int cols = static_cast<int>(state.range(0));
  const int rows = static_cast<int>(state.range(1));
  const int fillMode = static_cast<int>(state.range(2));
  const int mayUse = static_cast<int>(state.range(3));
  TPrepared& p = Prepared(cols, rows, mayUse);
  const TVocabulary& v = *p.vocabulary;
  const TPreparedVocabulary prepared{&v.List(), &v.Words(), &v.WordCountByLength(), v.Tree()};
  double places = 0, passes = 0, complete = 0, yields = 0;
  for (auto _ : state) {
    TEngine engine;
    engine.TakeOptions(p.settings, v.Pack());
    engine.Init(p.settings, prepared);
    long long count = 0;
    THeadlessHost host({}, nullptr, [&](const TEngine&) {
      if (++count >= kYieldBudget) engine.Stop();
    });
    const TBuildOutcome outcome = engine.StepIt(fillMode, host);
    places += engine.Model().PlaceCount;
    passes += engine.Model().StepCount;
    complete += outcome == TBuildOutcome::boComplete;
    yields += static_cast<double>(count);
  }
  const auto perBuild = benchmark::Counter::kAvgIterations;
  state.counters["places"] = benchmark::Counter(places, perBuild);
  state.counters["passes"] = benchmark::Counter(passes, perBuild);
  state.counters["complete"] = benchmark::Counter(complete, perBuild);
  state.counters["yields"] = benchmark::Counter(yields, perBuild);
}

// cols, rows, fill mode (0 fast, 1 quality), MayUse2 = MayUse3 (0: the start values)
BENCHMARK(BM_Build)
    ->ArgNames({"cols", "rows", "quality", "mayuse"})
    ->Args({9, 9, 0, 0})
    ->Args({9, 9, 1, 0})
    ->Args({12, 12, 0, 0})
    ->Args({12, 12, 1, 0})
    ->Args({15, 11, 0, 0})
    ->Args({15, 11, 1, 0})
    ->Args({20, 20, 0, 0})
    ->Args({20, 20, 1, 0})
    ->Args({20, 20, 0, 1000})
    ->Args({20, 20, 1, 1000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
