// Build runs with the built-in vocabulary: the default 9 x 9 project, a
// 12 x 12, a 15 x 11 and a 20 x 20 one, in both fill modes, over the word
// index and over the letter tree (the same builds, so the times compare
// the lookups and candidate walks). Each build is a fresh grid preparation
// and one StepIt; a build that reaches the yield budget is stopped and
// counts as not complete. Counters per build: places laid out, filling
// passes, complete (1/0) and yield points; steps/s is yield points per
// second.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "Engine.h"
#include "HeadlessHost.h"
#include "HunspellNouns.h"
#include "Vocabulary.h"

namespace wl {
namespace {

constexpr long long kYieldBudget = 2'000'000;

struct TPrepared {
  TBranchCounter counter;
  TProjectSettings settings;
  std::unique_ptr<TVocabulary> vocabulary;
};

// One prepared built-in vocabulary per grid size, quota choice and index.
// With nouns, the word list is 30,000 nouns of the hunspell-ru dictionary
// and MaxLength 15; the letter tree is then packed (the same candidates in
// a tenth of the memory).
TPrepared& Prepared(int cols, int rows, int mayUse, TIndexKind kind, bool nouns = false) {
  static std::map<std::tuple<int, int, int, TIndexKind, bool>, std::unique_ptr<TPrepared>> cache;
  auto& slot = cache[{cols, rows, mayUse, kind, nouns}];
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
  if (nouns) {
    slot->settings.SetMaxWordLength(15);
    TWordList& list = slot->vocabulary->List();
    list.Clear();
    for (const std::string& entry : bench::HunspellNouns(30000)) list.Add(entry, true);
    list.Sort();
    slot->vocabulary->SetPack(kind == TIndexKind::ikLetterTree);
  }
  slot->vocabulary->SetIndexKind(kind);
  TSilentPreparationProgress progress;
  slot->vocabulary->PrepareVocabulary(slot->settings, progress);
  return *slot;
}

void BM_Build(benchmark::State& state) {
  const int cols = static_cast<int>(state.range(0));
  const int rows = static_cast<int>(state.range(1));
  const int fillMode = static_cast<int>(state.range(2));
  const int mayUse = static_cast<int>(state.range(3));
  const auto kind = state.range(4) ? TIndexKind::ikLetterTree : TIndexKind::ikWordIndex;
  const bool nouns = state.range(5) != 0;
  TPrepared& p = Prepared(cols, rows, mayUse, kind, nouns);
  const TVocabulary& v = *p.vocabulary;
  const TPreparedVocabulary prepared = PreparedVocabularyOf(v);
  double places = 0, passes = 0, complete = 0, yields = 0;
  for (auto _ : state) {
    TEngine engine;
    engine.TakeOptions(p.settings, v.Pack());
    engine.Init(p.settings, prepared);
    long long count = 0;
    THeadlessHost host({}, nullptr, [&](const TEngine&) {
      if (++count >= kYieldBudget) engine.Stop();
    });
    const TBuildOutcome outcome = engine.StepIt(static_cast<TFillMode>(fillMode), host);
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
  state.counters["steps/s"] = benchmark::Counter(yields, benchmark::Counter::kIsRate);
  state.SetLabel(std::string(nouns ? "30,000 nouns, " : "built-in, ") +
                 (kind == TIndexKind::ikLetterTree ? "letter tree" : "word index"));
}

// cols, rows, fill mode (0 fast, 1 quality), MayUse2 = MayUse3 (0: the
// start values), index (0 word index, 1 letter tree), vocabulary (0
// built-in, 1 the 30,000 nouns)
void BuildArgs(benchmark::internal::Benchmark* b) {
  const std::vector<std::vector<std::int64_t>> builds = {
      {9, 9, 0, 0, 0},      {9, 9, 1, 0, 0},      {12, 12, 0, 0, 0}, {12, 12, 1, 0, 0}, {15, 11, 0, 0, 0},
      {15, 11, 1, 0, 0},    {20, 20, 0, 0, 0},    {20, 20, 1, 0, 0}, {20, 20, 0, 1000, 0},
      {20, 20, 1, 1000, 0}, {15, 11, 0, 0, 1},    {15, 11, 1, 0, 1},
  };
  for (const auto& args : builds)
    for (std::int64_t kind : {0, 1}) {
      auto withKind = args;
      withKind.insert(withKind.begin() + 4, kind);
      b->Args(withKind);
    }
}
BENCHMARK(BM_Build)
    ->ArgNames({"cols", "rows", "quality", "mayuse", "tree", "nouns"})
    ->Apply(BuildArgs)
    ->Unit(benchmark::kMillisecond);

// The filling alone: the layout of a complete build stays, and each
// iteration fills it again from scratch, as FillWords does (a step is one
// NextCandidate: a lookup or the next candidate of a place's walk).
void BM_Fill(benchmark::State& state) {
  const int cols = static_cast<int>(state.range(0));
  const int rows = static_cast<int>(state.range(1));
  const int fillMode = static_cast<int>(state.range(2));
  const auto kind = state.range(3) ? TIndexKind::ikLetterTree : TIndexKind::ikWordIndex;
  const bool nouns = state.range(4) != 0;
  TPrepared& p = Prepared(cols, rows, 0, kind, nouns);
  const TVocabulary& v = *p.vocabulary;
  const TPreparedVocabulary prepared = PreparedVocabularyOf(v);
  TEngine engine;
  engine.TakeOptions(p.settings, v.Pack());
  engine.Init(p.settings, prepared);
  long long count = 0;
  THeadlessHost host({}, nullptr, [&](const TEngine&) {
    if (++count >= kYieldBudget) engine.Stop();
  });
  if (engine.StepIt(static_cast<TFillMode>(fillMode), host) != TBuildOutcome::boComplete) {
    state.SkipWithError("the build does not complete");
    return;
  }
  TGridModel& m = engine.Model();
  engine.SetRunning(true);
  double steps = 0;
  for (auto _ : state) {
    engine.UnfillTo(0);
    m.FillPos = 1;
    while (m.FillPos > 0 && m.FillPos <= m.PlaceCount) {
      TCell& a = m.Anchor(m.FillPos);
      engine.BuildPattern(a);
      ++steps;
      if (engine.NextCandidate(a)) {
        m.FillPos++;
        continue;
      }
      engine.UnfillTo(a.BackLink);
    }
    if (m.FillPos <= m.PlaceCount) state.SkipWithError("the layout no longer fills");
  }
  state.counters["steps"] = benchmark::Counter(steps, benchmark::Counter::kAvgIterations);
  state.counters["steps/s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
  state.SetLabel(std::string(nouns ? "30,000 nouns, " : "built-in, ") +
                 (kind == TIndexKind::ikLetterTree ? "letter tree" : "word index"));
}
BENCHMARK(BM_Fill)
    ->ArgNames({"cols", "rows", "quality", "tree", "nouns"})
    ->ArgsProduct({{12}, {12}, {0, 1}, {0, 1}, {0}})
    ->ArgsProduct({{15}, {11}, {0, 1}, {0, 1}, {0, 1}});

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
