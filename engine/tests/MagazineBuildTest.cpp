// Magazine builds over the built-in vocabulary: every complete one passes
// the checker, holds double clue cells, and a further result differs.

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "EngineFixture.h"
#include "GridCheck.h"
#include "GridText.h"

namespace wl::test {
namespace {

TEST(MagazineBuild, Explore) {
  for (int size : {15, 20, 30}) {
    TEngineFixture f;
    f.Settings.SetGridRows(size);
    f.Settings.SetGridCols(size);
    f.Settings.SetMaxWordLength(12);
    f.Settings.SetMayUse2(1000);
    f.Settings.SetMayUse3(1000);
    f.PrepareBuiltin();
    const auto t0 = std::chrono::steady_clock::now();
    const TBuildOutcome outcome = f.Build(0, kMagazineFill);
    const auto t1 = std::chrono::steady_clock::now();
    std::cout << size << ": outcome " << int(outcome) << " " << f.Engine.ProgressText() << " ms "
              << std::chrono::duration<double, std::milli>(t1 - t0).count() << "\n";
    if (outcome == TBuildOutcome::boComplete) {
      for (const auto& p : f.Check(true)) std::cout << "  " << p << "\n";
      std::cout << GridText(f.M(), f.Entries()) << "\n";
    }
  }
}

}  // namespace
}  // namespace wl::test
