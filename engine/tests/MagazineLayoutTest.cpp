#include "MagazineLayout.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

namespace wl::magazine {
namespace {

TEST(MagazineLayout, Explore) {
  for (int size : {15, 20, 30, 40}) {
    TLayout layout;
    layout.Reset(size, size, std::vector<bool>(static_cast<std::size_t>(size * size), false));
    TLayoutLimits limits;
    for (int len = 2; len < 32; ++len) limits.Quota[len] = 1000;
    limits.Quota[2] = 20;
    limits.Quota[3] = 50;
    std::mt19937 random(1);
    const auto t0 = std::chrono::steady_clock::now();
    layout.Seed(limits, random);
    const double cost = layout.Improve(limits, TLayoutWeights{}, random, 200 * size * size);
    const auto t1 = std::chrono::steady_clock::now();
    int n2 = 0, letters = 0;
    for (const TSlot& s : layout.Slots()) {
      if (s.Len == 2) ++n2;
      letters += s.Len;
    }
    std::cout << size << ": cost " << cost << " broken " << layout.Broken() << " clues " << layout.ClueCells()
              << " (" << 100.0 * layout.ClueCells() / (size * size) << "%) places " << layout.Slots().size()
              << " avg " << double(letters) / layout.Slots().size() << " two " << n2 << " ms "
              << std::chrono::duration<double, std::milli>(t1 - t0).count() << "\n";
    for (int y = 1; y <= size; ++y) {
      for (int x = 1; x <= size; ++x) std::cout << (layout.Kind(layout.Index(x, y)) == lkClue ? '#' : '.');
      std::cout << "\n";
    }
  }
}

}  // namespace
}  // namespace wl::magazine
