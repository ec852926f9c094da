// The search allocates nothing: a whole build run, with its lookups,
// back-jumps and layout changes, without a single call of operator new.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "EngineFixture.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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

}  // namespace
}  // namespace wl::test
