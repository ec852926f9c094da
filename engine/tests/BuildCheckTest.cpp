#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <random>

#include "EngineFixture.h"
#include "GridText.h"
#include "Text1251.h"

namespace wl::test {
namespace {

TEST(Explore, Sweep) {
  const std::string alphabet = Utf8ToCp1251("АБВГДЕИКЛМНОПРСТ");
  std::mt19937 random(12345);
  int completed = 0, total = 0, bad = 0;
  std::map<std::string,int> kinds;
  auto t0 = std::chrono::steady_clock::now();
  for (int round = 0; round < 400; ++round) {
    TEngineFixture f;
    const int rows = 4 + random() % 12, cols = 4 + random() % 12;
    f.Settings.SetGridRows(rows);
    f.Settings.SetGridCols(cols);
    const int holes = random() % 3 == 0 ? 0 : random() % (rows * cols / 6 + 1);
    for (int h = 0; h < holes; ++h) f.Settings.SetCellMark(random() % rows, random() % cols, '4');
    f.Settings.SetMaxWordLength(4 + random() % 6);
    f.Settings.SetMaxIntersections(2 + random() % 8);
    f.Settings.SetMayUse2(1 + random() % 40);
    f.Settings.SetMayUse3(1 + random() % 60);
    const int letters = 4 + random() % 8;
    f.SetEntries(RandomVocabulary(random(), alphabet.substr(0, letters), {30, 100, 300, 300, 300, 300, 300, 300}));
    const bool pack = random() % 2;
    f.Prepare(pack);
    const int mode = random() % 2;
    auto outcome = f.Build(3000, mode);
    ++total;
    const bool complete = outcome == TBuildOutcome::boComplete;
    completed += complete;
    if (!complete) continue;
    { auto& m = f.M(); for (int n = 1; n <= m.PlaceCount; ++n) { auto& a = m.Anchor(n);
        int bx = a.StartX - (a.Across?1:0), by = a.StartY - (a.Across?0:1);
        if (m.Cell(bx,by).Kind == ckLetter) kinds["before-letter"]++; } }
    auto problems = f.Check(complete);
    if (!problems.empty()) {
      ++bad;
      std::cout << rows << "x" << cols << " holes " << holes << " mode " << mode << " outcome " << int(outcome) << "\n";
      for (size_t i = 0; i < problems.size() && i < 4; ++i) std::cout << "   " << Cp1251ToUtf8(problems[i]) << "\n";
      if (problems[0].find("free") == std::string::npos) std::cout << GridText(f.M(), f.List);
      auto& m = f.M();
      for (int x = 1; x <= m.XMax; ++x) for (int y = 1; y <= m.YMax; ++y) if (m.Cell(x,y).Kind == ckEmpty) {
        int inorder = 0; for (int j = 1; j <= m.N(); ++j) if (m.CellOrder[j].X == x && m.CellOrder[j].Y == y) inorder = j;
        int nb = (m.Cell(x+1,y).Kind<3) + (m.Cell(x-1,y).Kind<3) + (m.Cell(x,y+1).Kind<3) + (m.Cell(x,y-1).Kind<3);
        std::cout << "     free " << x << "," << y << " orderidx " << m.Cell(x,y).OrderIdx << " inorder " << inorder << " orderpos " << m.OrderPos << " openNeighbours " << nb << "\n";
      }
      for (auto& p : problems) kinds[p.substr(0, 20)]++;
    }
  }
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::cout << "completed " << completed << "/" << total << " bad " << bad << " ms " << ms << "\n";
  for (auto& [k, v] : kinds) std::cout << k << " " << v << "\n";
}

}  // namespace
}  // namespace wl::test
