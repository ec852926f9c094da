// The search allocates nothing: a whole build run, with its lookups,
// back-jumps and layout changes, without a single call of operator new.
// And the letter tree's memory guard counts what the tree really holds.

#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "EngineFixture.h"
#include "PreparationProgress.h"
#include "Text1251.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
// The bytes operator new has handed out and not yet got back, and their most.
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  const long long live = liveBytes += static_cast<long long>(malloc_usable_size(p));
  for (long long peak = peakBytes; live > peak && !peakBytes.compare_exchange_weak(peak, live);) {
  }
  return p;
}
void operator delete(void* p) noexcept {
  if (p) liveBytes -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace wl::test {
namespace {

TEST(Allocation, BuildRunsAllocateNothing) {
  for (int mode = 0; mode < 2; ++mode) {
    TEngineFixture f;
    f.Settings.SetGridCols(12);
    f.Settings.SetGridRows(10);
    f.Settings.SetCellMark(4, 4, kExcludedMark);
    f.SetEntries(RandomVocabulary(61, "ABCDEFG", {40, 100, 200, 200, 200, 200, 200, 200}));
    f.Prepare(mode == 1);
    long long yields = 0;
    THeadlessHost host({}, nullptr, [&](const TEngine&) {
      if (++yields == 200000) f.Engine.Stop();
    });
    allocations = 0;
    counting = true;
    f.Engine.StepIt(static_cast<TFillMode>(mode), host);  // a first result
    f.Engine.StepIt(static_cast<TFillMode>(mode), host);  // and the next one, from the complete grid
    counting = false;
    EXPECT_EQ(allocations, 0) << "mode " << mode;
    EXPECT_GT(yields, 0);
  }
}

TEST(Allocation, TheLetterTreeHoldsNoMoreThanItsBudget) {
  // Long words: 2 to the power of 20 patterns each, far more than the budget.
  TProjectSettings settings;
  settings.SetGridRows(20);
  settings.SetGridCols(20);
  settings.SetMaxWordLength(20);
  TBranchCounter counter;
  TVocabulary vocabulary(counter);
  std::vector<int> counts(19, 0);  // lengths 2 to 20
  counts.back() = 60;
  for (const std::string& line : RandomVocabulary(8, Utf8ToCp1251("АБВГДЕЖЗИКЛМНОПР"), counts))
    vocabulary.AddEntry(line, true);
  vocabulary.SetIndexKind(TIndexKind::ikLetterTree);
  constexpr long long kMemory = 128ll << 20;  // a budget of 32 MB
  vocabulary.SetPhysicalMemorySource([] { return static_cast<std::uint64_t>(kMemory); });
  TSilentPreparationProgress progress;
  const long long before = liveBytes;
  peakBytes = before;
  EXPECT_THROW(vocabulary.PrepareVocabulary(settings, progress), TIndexError);
  // Besides the tree, the preparation holds little: the records of 60 words.
  EXPECT_LE(peakBytes - before, kMemory / 4 + (1 << 20));
  EXPECT_EQ(vocabulary.Tree(), nullptr);
}

}  // namespace
}  // namespace wl::test
