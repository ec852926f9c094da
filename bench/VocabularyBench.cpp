// Preparation and lookup figures of the vocabulary: time, index nodes,
// bytes per node and peak heap, for the built-in vocabulary and for a
// generated vocabulary of the largest size the index takes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HeapCounter.h"
#include "Vocabulary.h"

namespace wl {
namespace {

// Cyrillic capitals (Windows-1251, А = 0xC0) weighted roughly by how often
// they occur in Russian, so generated words share prefixes like real ones.
const char kLetters[] =
    "\xCE\xCE\xCE\xCE\xCE\xC5\xC5\xC5\xC5\xC0\xC0\xC0\xC0\xC8\xC8\xC8\xCD\xCD\xCD\xD2\xD2\xD2\xD1\xD1"
    "\xD0\xD0\xC2\xC2\xCB\xCB\xCA\xCA\xCC\xC4\xCF\xD3\xDF\xDB\xDC\xC3\xC7\xC1\xD7\xC9\xD5\xC6\xD8\xDE"
    "\xD6\xD9\xDD\xD4";
// How many words of each length 2..15 per 100.
const int kLengthWeights[] = {1, 4, 8, 12, 14, 14, 12, 10, 8, 6, 4, 3, 2, 2};

// A fixed-seed generator, so every run indexes the same words.
class TRandom {
public:
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

private:
  std::uint32_t state_ = 2463534242u;
};

TWordList GeneratedList() {
  TRandom random;
  std::vector<int> lengths;
  for (int i = 0; i < 14; ++i) lengths.insert(lengths.end(), kLengthWeights[i], i + 2);
  TWordList list;
  while (list.Count() < kMaxWordListEntries) {
    const int length = lengths[random.Next() % lengths.size()];
    std::string text;
    for (int i = 0; i < length; ++i) text += kLetters[random.Next() % (sizeof kLetters - 1)];
    list.Add(text + " generated word", true);
  }
  return list;
}

const TWordList& Generated() {
  static const TWordList list = GeneratedList();
  return list;
}

// Prepares as a project reset does, and reports the index's figures.
void RunPreparation(benchmark::State& state, TVocabulary& vocabulary, const TProjectSettings& settings,
                    TBranchCounter& counter) {
  TSilentPreparationProgress progress;
  std::size_t peak = 0;
  for (auto _ : state) {
    vocabulary.FormDestroy();
    counter.Value = 0;  // a new project each time: the memory guard never stops it
    const std::size_t before = bench::HeapInUse();
    bench::ResetHeapPeak();
    vocabulary.PrepareVocabulary(settings, progress);
    peak = std::max(peak, bench::HeapPeak() - before);
  }
  const TLightTree& tree = *vocabulary.Tree();
  state.counters["L"] = vocabulary.L();
  state.counters["nodes"] = static_cast<double>(tree.NodeCount());
  state.counters["bytes/node"] = static_cast<double>(tree.MemoryBytes()) / static_cast<double>(tree.NodeCount());
  state.counters["index_MB"] = static_cast<double>(tree.MemoryBytes()) / 1e6;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
}

void BM_PrepareBuiltin(benchmark::State& state) {
  TProjectSettings settings;
  settings.SetMemoryMode(static_cast<int>(state.range(0)));
  TBranchCounter counter;
  TSilentUserInterface ui;
  TVocabulary vocabulary(counter, settings, ui);
  RunPreparation(state, vocabulary, settings, counter);
}
BENCHMARK(BM_PrepareBuiltin)->ArgName("pack")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PrepareGenerated(benchmark::State& state) {
  TProjectSettings settings;
  settings.SetGridRows(20);
  settings.SetGridCols(20);
  settings.SetMaxWordLength(static_cast<int>(state.range(0)));
  settings.SetMemoryMode(static_cast<int>(state.range(1)));
  TBranchCounter counter;
  TVocabulary vocabulary(counter);
  vocabulary.SetPack(settings.MemoryMode() == 1);
  vocabulary.List() = Generated();
  RunPreparation(state, vocabulary, settings, counter);
}
BENCHMARK(BM_PrepareGenerated)
    ->ArgNames({"max_length", "pack"})
    ->Args({9, 0})
    ->Args({9, 1})
    ->Args({12, 0})
    ->Args({12, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Lookups on the built-in vocabulary prepared for the default 9 x 9 grid.
struct TLookupFixture {
  explicit TLookupFixture(bool pack) {
    TProjectSettings settings;
    settings.SetMemoryMode(pack ? 1 : 0);
    TSilentUserInterface ui;
    vocabulary = std::make_unique<TVocabulary>(counter, settings, ui);
    TSilentPreparationProgress progress;
    vocabulary->PrepareVocabulary(settings, progress);
  }
  TBranchCounter counter;
  std::unique_ptr<TVocabulary> vocabulary;
};

const char* const kPatterns[] = {
    "***",          // every three-letter word
    "\xCA*\xD2",    // К*Т
    "*****",        // every five-letter word
    "*\xC0*\xC0*",  // *А*А*
    "\xCA******",   // К******
    "**\xD0**\xC0*",  // **Р**А*
    "*********",    // every nine-letter word
    "\xCF*******\xC0",  // П*******А
};

void BM_Lookup(benchmark::State& state) {
  const bool pack = state.range(1) != 0;
  static const TLookupFixture unpacked(false), packed(true);
  const TVocabulary& vocabulary = *(pack ? packed : unpacked).vocabulary;
  const TLightTree& tree = *vocabulary.Tree();
  const std::string pattern = kPatterns[state.range(0)];
  const int len = static_cast<int>(pattern.size());
  int found = 0;
  for (auto _ : state) {
    const TNodeRef node =
        pack ? tree.FindPacked(pattern.data(), len, vocabulary.Words()) : tree.Find(pattern.data(), len);
    benchmark::DoNotOptimize(node);
    found = node == kNoNode ? 0 : tree.ChildCount(node);
  }
  state.SetLabel(std::string(pack ? "FindPacked" : "Find") + " pattern " + std::to_string(state.range(0)) +
                 ", " + std::to_string(found) + " leaves");
}
BENCHMARK(BM_Lookup)->ArgNames({"pattern", "pack"})->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {0, 1}});

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
