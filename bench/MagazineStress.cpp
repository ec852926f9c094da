// Magazine mode under random settings: every build of a random grid size,
// longest word, crossings, quotas, memory mode, excluded cells and
// vocabulary (the built-in list, or hunspell-ru nouns when Debian's
// dictionary is there), and a second result of each, held to the grid
// checker: a complete result must pass it whole. Each line of a failure
// names the build's number and settings, so that `--only N` repeats it.
//
//   magazine_stress [--builds N] [--seed S] [--cap SECONDS] [--only N]
//
// The exit status is 1 when a complete result failed the checker. A
// Release tool, not run by the tests (a build may take its whole cap).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine.h"
#include "GridCheck.h"
#include "HeadlessHost.h"
#include "HunspellNouns.h"
#include "Text1251.h"
#include "Vocabulary.h"

namespace wl {
namespace {

struct TOptions {
  int Builds = 200;
  unsigned Seed = 23;
  double CapSeconds = 20;
  int Only = 0;  // one build by its number; 0: all
};

// The lists a build draws from; their entries, made once.
struct TWordLists {
  std::vector<std::string> Names{"builtin"};
  std::map<std::string, std::vector<std::string>> Entries;  // none for the built-in list
};

TWordLists MakeWordLists() {
  TWordLists lists;
  try {
    lists.Entries["ru4000"] = bench::HunspellNouns(4000, bench::TNounChoice::ncRandom);
    lists.Entries["ru30000"] = bench::HunspellNouns(30000, bench::TNounChoice::ncRandom);
    lists.Names.push_back("ru4000");
    lists.Names.push_back("ru30000");
  } catch (const std::exception& e) {
    std::printf("(no hunspell-ru nouns: %s; the built-in list only)\n", e.what());
  }
  return lists;
}

struct TBuildSettings {
  TProjectSettings Settings;
  std::string List;
  std::string Text;  // how the line of a failure names them
};

TBuildSettings RandomSettings(std::mt19937& random, const TWordLists& lists) {
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  TBuildSettings b;
  TProjectSettings& s = b.Settings;
  s.SetMagazine(true);
  s.SetGridCols(pick(8, kMaxGridSize));
  s.SetGridRows(pick(8, kMaxGridSize));
  s.SetMaxWordLength(pick(4, 20));
  s.SetMaxIntersections(pick(2, 9));
  s.SetMayUse2(pick(1, 60));
  s.SetMayUse3(pick(1, 120));
  s.SetMemoryMode(pick(0, 1) ? mmEconom : mmFast);
  int excluded = 0;
  if (pick(0, 2) == 0) {
    excluded = pick(1, s.GridCols() * s.GridRows() / 20 + 1);
    for (int i = 0; i < excluded; ++i) s.SetCellMark(pick(1, s.GridRows()), pick(1, s.GridCols()), kExcludedMark);
  }
  b.List = lists.Names[static_cast<std::size_t>(pick(0, static_cast<int>(lists.Names.size()) - 1))];
  char text[160];
  std::snprintf(text, sizeof text, "%dx%d, max length %d, max cross %d, may2 %d, may3 %d, %s, %d excluded, %s",
                s.GridCols(), s.GridRows(), s.MaxWordLength(), s.MaxIntersections(), s.MayUse2(), s.MayUse3(),
                s.MemoryMode() == mmEconom ? "econom" : "fast", excluded, b.List.c_str());
  b.Text = text;
  return b;
}

struct TTally {
  int Builds = 0, Results = 0, Complete = 0, Failed = 0;
};

void RunBuild(int number, const TBuildSettings& b, const TWordLists& lists, const TOptions& options, TTally& tally) {
  TProjectSettings settings = b.Settings;
  TBranchCounter counter;
  TSilentUserInterface ui;
  TVocabulary vocabulary(counter, settings, ui);
  if (const auto entries = lists.Entries.find(b.List); entries != lists.Entries.end()) {
    TWordList& list = vocabulary.List();
    list.Clear();
    for (const std::string& entry : entries->second) list.Add(entry, true);
    list.Sort();
  }
  TSilentPreparationProgress progress;
  vocabulary.PrepareVocabulary(settings, progress);
  const TPreparedVocabulary prepared = PreparedVocabularyOf(vocabulary);
  TEngine engine;
  engine.TakeOptions(settings, vocabulary.Pack());
  engine.Init(settings, prepared);
  ++tally.Builds;
  // A first result and the next one, as Build again makes it.
  for (int result = 1; result <= 2; ++result) {
    const auto start = std::chrono::steady_clock::now();
    THeadlessHost host({}, nullptr, [&](const TEngine&) {
      if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > options.CapSeconds)
        engine.Stop();
    });
    ++tally.Results;
    if (engine.StepIt(fmMagazine, host) != TBuildOutcome::boComplete) break;
    ++tally.Complete;
    const std::vector<std::string> problems =
        CheckGrid(engine.Model(), engine.PlaceList(), settings, prepared, TCheckScope::csComplete);
    if (problems.empty()) continue;
    ++tally.Failed;
    std::printf("build %d, result %d (%s): %zu problems\n", number, result, b.Text.c_str(), problems.size());
    for (const std::string& problem : problems) std::printf("    %s\n", Cp1251ToUtf8(problem).c_str());
  }
  std::fflush(stdout);
}

TOptions ParseOptions(int argc, char** argv) {
  TOptions options;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--builds")) options.Builds = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--seed")) options.Seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    if (!std::strcmp(argv[i], "--cap")) options.CapSeconds = std::atof(argv[i + 1]);
    if (!std::strcmp(argv[i], "--only")) options.Only = std::atoi(argv[i + 1]);
  }
  return options;
}

}  // namespace
}  // namespace wl

int main(int argc, char** argv) {
  using namespace wl;
  const TOptions options = ParseOptions(argc, argv);
  const TWordLists lists = MakeWordLists();
  const auto start = std::chrono::steady_clock::now();
  TTally tally;
  for (int number = 1; number <= options.Builds; ++number) {
    // Each build's settings from its own numbers, so that --only repeats one.
    std::mt19937 random(options.Seed * 1000003u + static_cast<unsigned>(number));
    const TBuildSettings settings = RandomSettings(random, lists);
    if (options.Only != 0 && number != options.Only) continue;
    RunBuild(number, settings, lists, options, tally);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d builds, %d results, %d complete, %d failed the checker, %.0f s (seed %u, cap %.0f s)\n",
              tally.Builds, tally.Results, tally.Complete, tally.Failed, seconds, options.Seed, options.CapSeconds);
  return tally.Failed == 0 ? 0 : 1;
}
