#include <gtest/gtest.h>

#include <iostream>

#include "EngineFixture.h"
#include "GridText.h"
#include "Text1251.h"

namespace wl::test {
namespace {

TEST(Explore, Rates) {
  const std::string alphabet = Utf8ToCp1251("АБВГДЕИКЛМНОПРСТ");
  for (int size = 4; size <= 15; ++size) {
    for (int mode = 0; mode < 2; ++mode) {
      TEngineFixture f;
      f.Settings.SetGridRows(size);
      f.Settings.SetGridCols(size);
      f.SetEntries(RandomVocabulary(7, alphabet.substr(0, 6), {30, 100, 300, 300, 300, 300, 300, 300}));
      f.Prepare(false);
      auto t0 = std::chrono::steady_clock::now();
      auto outcome = f.Build(20000, mode);
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      auto problems = f.Check(outcome == TBuildOutcome::boComplete);
      std::cout << size << " mode " << mode << " outcome " << int(outcome) << " places " << f.M().PlaceCount
                << " steps " << f.M().StepCount << " ms " << ms << " problems " << problems.size() << "\n";
      for (size_t i = 0; i < problems.size() && i < 5; ++i) std::cout << "   " << problems[i] << "\n";
      if (size == 9 && outcome == TBuildOutcome::boComplete) std::cout << GridText(f.M(), f.List);
    }
  }
}

}  // namespace
}  // namespace wl::test
