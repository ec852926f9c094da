// Preparation and lookup figures of the vocabulary, with the word index and
// with the letter tree it replaced: time, index bytes (and the tree's
// nodes) and peak heap, for the built-in vocabulary, for generated
// vocabularies of the largest size the index takes, and for 30,000 real
// nouns of the hunspell-ru dictionary.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HeapCounter.h"
#include "HunspellNouns.h"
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

// The worst case: as many entries as the index takes, of 2 to 20 letters
// in equal shares.
const TWordList& GeneratedLong() {
  static const TWordList list = [] {
    TRandom random;
    TWordList words;
    while (words.Count() < kMaxWordListEntries) {
      const int length = 2 + static_cast<int>(random.Next() % 19);
      std::string text;
      for (int i = 0; i < length; ++i) text += kLetters[random.Next() % (sizeof kLetters - 1)];
      words.Add(text + " generated word", true);
    }
    return words;
  }();
  return list;
}

const TWordList& Nouns() {
  static const TWordList list = [] {
    TWordList words;
    for (const std::string& entry : bench::HunspellNouns(30000)) words.Add(entry, true);
    return words;
  }();
  return list;
}

TIndexKind KindArg(std::int64_t tree) { return tree ? TIndexKind::ikLetterTree : TIndexKind::ikWordIndex; }

// Prepares as a project reset does, and reports the index's figures.
void RunPreparation(benchmark::State& state, TVocabulary& vocabulary, const TProjectSettings& settings,
                    TBranchCounter& counter) {
  TSilentPreparationProgress progress;
  std::size_t peak = 0;
  double indexMs = 0;
  for (auto _ : state) {
    vocabulary.FormDestroy();
    counter.Value = 0;  // a new project each time: the memory guard never stops it
    const std::size_t before = bench::HeapInUse();
    bench::ResetHeapPeak();
    vocabulary.PrepareVocabulary(settings, progress);
    peak = std::max(peak, bench::HeapPeak() - before);
    indexMs += vocabulary.IndexMilliseconds();
  }
  state.counters["L"] = vocabulary.L();
  if (const TLightTree* tree = vocabulary.Tree()) state.counters["nodes"] = static_cast<double>(tree->NodeCount());
  state.counters["index_MB"] = static_cast<double>(vocabulary.IndexBytes()) / 1e6;
  state.counters["index_ms"] = benchmark::Counter(indexMs, benchmark::Counter::kAvgIterations);
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.SetLabel(vocabulary.IndexKind() == TIndexKind::ikLetterTree ? "letter tree" : "word index");
}

void BM_PrepareBuiltin(benchmark::State& state) {
  TProjectSettings settings;
  settings.SetMemoryMode(static_cast<int>(state.range(0)));
  TBranchCounter counter;
  TSilentUserInterface ui;
  TVocabulary vocabulary(counter, settings, ui);
  vocabulary.SetIndexKind(KindArg(state.range(1)));
  RunPreparation(state, vocabulary, settings, counter);
}
BENCHMARK(BM_PrepareBuiltin)
    ->ArgNames({"pack", "tree"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// list: 0 the generated 2..15 letters, 1 the generated 2..20 letters, 2 the
// 30,000 nouns.
void BM_PrepareGenerated(benchmark::State& state) {
  TProjectSettings settings;
  settings.SetGridRows(static_cast<int>(state.range(0)));
  settings.SetGridCols(static_cast<int>(state.range(1)));
  settings.SetMaxWordLength(static_cast<int>(state.range(2)));
  settings.SetMemoryMode(static_cast<int>(state.range(3)));
  TBranchCounter counter;
  TVocabulary vocabulary(counter);
  vocabulary.SetPack(settings.MemoryMode() == mmEconom);
  vocabulary.SetIndexKind(KindArg(state.range(4)));
  const std::int64_t which = state.range(5);
  vocabulary.List() = which == 0 ? Generated() : which == 1 ? GeneratedLong() : Nouns();
  RunPreparation(state, vocabulary, settings, counter);
}
BENCHMARK(BM_PrepareGenerated)
    ->ArgNames({"rows", "cols", "max_length", "pack", "tree", "list"})
    ->Args({20, 20, 9, 0, 1, 0})
    ->Args({20, 20, 9, 1, 1, 0})
    ->Args({20, 20, 12, 0, 1, 0})
    ->Args({20, 20, 12, 1, 1, 0})
    ->Args({20, 20, 9, 0, 0, 0})
    ->Args({20, 20, 12, 0, 0, 0})
    ->Args({20, 20, 20, 0, 0, 1})
    ->Args({20, 20, 20, 1, 0, 1})
    ->Args({11, 15, 15, 0, 0, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_PrepareGenerated)
    ->Name("BM_PrepareGeneratedRepeated")
    ->ArgNames({"rows", "cols", "max_length", "pack", "tree", "list"})
    ->Args({20, 20, 20, 0, 0, 1})
    ->Args({11, 15, 15, 0, 0, 2})
    ->Unit(benchmark::kMillisecond);

// Lookups on the built-in vocabulary prepared for the default 9 x 9 grid,
// each with the walk over all its candidates.
struct TLookupFixture {
  TLookupFixture(bool pack, TIndexKind kind) {
    TProjectSettings settings;
    settings.SetMemoryMode(pack ? mmEconom : mmFast);
    TSilentUserInterface ui;
    vocabulary = std::make_unique<TVocabulary>(counter, settings, ui);
    vocabulary->SetIndexKind(kind);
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
  const TIndexKind kind = KindArg(state.range(2));
  static const TLookupFixture fixtures[2][2] = {
      {TLookupFixture(false, TIndexKind::ikWordIndex), TLookupFixture(false, TIndexKind::ikLetterTree)},
      {TLookupFixture(true, TIndexKind::ikWordIndex), TLookupFixture(true, TIndexKind::ikLetterTree)}};
  const TVocabulary& vocabulary = *fixtures[pack][state.range(2)].vocabulary;
  const std::string pattern = kPatterns[state.range(0)];
  const int len = static_cast<int>(pattern.size());
  int found = 0;
  for (auto _ : state) {
    int sum = 0;
    found = 0;
    if (kind == TIndexKind::ikWordIndex) {
      const TWordIndex& index = *vocabulary.Index();
      TWordIndex::TLookup lookup;
      if (index.Lookup(pattern.data(), len, lookup))
        for (int r = index.NextMatch(lookup, 0); r >= 0; r = index.NextMatch(lookup, r + 1), ++found)
          sum += index.WordAt(len, r);
    } else {
      const TLightTree& tree = *vocabulary.Tree();
      const TNodeRef node =
          pack ? tree.FindPacked(pattern.data(), len, vocabulary.Words()) : tree.Find(pattern.data(), len);
      for (int i = 0; node != kNoNode && i < tree.ChildCount(node); ++i, ++found) sum += tree.ChildValue(node, i);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetLabel(std::string(kind == TIndexKind::ikWordIndex ? "word index" : pack ? "FindPacked" : "Find") +
                 " pattern " + std::to_string(state.range(0)) + ", " + std::to_string(found) + " candidates");
}
BENCHMARK(BM_Lookup)
    ->ArgNames({"pattern", "pack", "tree"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {0, 1}, {0, 1}});

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
