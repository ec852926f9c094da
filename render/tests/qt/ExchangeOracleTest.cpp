// The exchange files (ipuz, JPZ, the web page) read the place list; before
// that they read the grid model's anchors. The old read path, kept here as
// the oracle, gives the same puzzle from the hand-made puzzles and from
// fast, quality and magazine builds.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "EngineFixture.h"
#include "ExchangePuzzle.h"
#include "OldReadPath.h"
#include "PuzzleFixture.h"
#include "Text1251.h"

namespace wl {
namespace {

TPlace PlaceOf(const TCell& a) {
  TPlace p;
  p.Start = {a.StartX, a.StartY};
  p.Clue = {a.ClueX, a.ClueY};
  p.Across = a.Across;
  return p;
}

bool IsShownLetter(const TCell& cell) {
  return cell.Kind == ckLetter && static_cast<unsigned char>(cell.Letter) > 32;
}

TExchangePuzzle OldExchangePuzzleOf(const oracle::TGridRenderInput& input) {
  const TGridModel& grid = input.Grid;
  TExchangePuzzle puzzle;
  puzzle.Width = grid.XMax;
  puzzle.Height = grid.YMax;
  puzzle.Cells.assign(static_cast<std::size_t>(grid.XMax * grid.YMax), TExchangeCell{});
  for (int y = 1; y <= grid.YMax; ++y)
    for (int x = 1; x <= grid.XMax; ++x)
      if (IsShownLetter(grid.Cell(x, y))) puzzle.At(x, y) = {ekLetter, grid.Cell(x, y).Letter, 0};

  const std::vector<const TCell*> anchors = oracle::FilledAnchors(grid);
  // The places of each clue cell, to find the halves of the double ones.
  std::map<std::pair<int, int>, std::vector<const TCell*>> byClueCell;
  for (const TCell* a : anchors) {
    puzzle.At(a->ClueX, a->ClueY) = {ekClue, 0, 0};
    byClueCell[{a->ClueX, a->ClueY}].push_back(a);
  }

  for (const TCell* a : anchors) {
    TExchangeClue clue;
    clue.Across = a->Across;
    clue.ClueX = a->ClueX;
    clue.ClueY = a->ClueY;
    clue.StartX = a->StartX;
    clue.StartY = a->StartY;
    clue.Length = a->Len;
    for (int i = 0; i < a->Len; ++i) clue.Word += grid.Cell(clue.CellX(i), clue.CellY(i)).Letter;
    clue.Text = oracle::ExplanationOf(input, *a);
    clue.Arrow = ArrowOf(PlaceOf(*a), kNominalCellSize);
    const std::vector<const TCell*>& sharing = byClueCell[{a->ClueX, a->ClueY}];
    if (sharing.size() == 2) {
      // Decided once for the pair, in drawing order, as the picture does.
      const TCell* upper = TakesUpperHalf(PlaceOf(*sharing[0]), PlaceOf(*sharing[1])) ? sharing[0] : sharing[1];
      clue.Half = a == upper ? chUpper : chLower;
    }
    puzzle.Clues.push_back(clue);
  }

  // Numbers in reading order: each first letter, and each cell where a run
  // of two or more letters begins, as a reader that numbers the grid itself
  // finds them (in magazine puzzles every run is an answer).
  std::vector<bool> starts(puzzle.Cells.size(), false);
  auto letter = [&](int x, int y) {
    return x >= 1 && y >= 1 && x <= puzzle.Width && y <= puzzle.Height && puzzle.At(x, y).Kind == ekLetter;
  };
  for (int y = 1; y <= puzzle.Height; ++y)
    for (int x = 1; x <= puzzle.Width; ++x)
      starts[static_cast<std::size_t>((y - 1) * puzzle.Width + x - 1)] =
          letter(x, y) && ((!letter(x - 1, y) && letter(x + 1, y)) || (!letter(x, y - 1) && letter(x, y + 1)));
  for (const TExchangeClue& c : puzzle.Clues)
    starts[static_cast<std::size_t>((c.StartY - 1) * puzzle.Width + c.StartX - 1)] = true;
  int number = 0;
  for (std::size_t i = 0; i < starts.size(); ++i)
    if (starts[i]) puzzle.Cells[i].Number = ++number;
  for (TExchangeClue& c : puzzle.Clues) c.Number = puzzle.At(c.StartX, c.StartY).Number;

  std::stable_sort(puzzle.Clues.begin(), puzzle.Clues.end(), [](const TExchangeClue& l, const TExchangeClue& r) {
    return l.Across != r.Across ? l.Across : l.Number < r.Number;
  });
  return puzzle;
}


std::string Text(const TExchangePuzzle& p) {
  std::ostringstream out;
  out << p.Width << " x " << p.Height << "\n";
  for (const TExchangeCell& c : p.Cells) out << c.Kind << " " << int(static_cast<unsigned char>(c.Letter)) << " " << c.Number << "\n";
  for (const TExchangeClue& c : p.Clues) {
    out << c.Across << " " << c.Number << " " << c.ClueX << "," << c.ClueY << " " << c.StartX << "," << c.StartY << " "
        << c.Length << " " << c.Half << " [" << c.Word << "] [" << c.Text << "] " << c.Arrow.Case << " " << c.Arrow.Point.X
        << "," << c.Arrow.Point.Y << "\n";
  }
  return out.str();
}

const TAppearance kLook;

TEST(ExchangeOracle, TheHandMadePuzzlesGiveTheSamePuzzle) {
  for (const fixture::TPuzzle& puzzle : {fixture::SmallPuzzle(), fixture::SmallPuzzle(true), fixture::DoubleCluePuzzle()}) {
    const std::vector<std::string> entries = puzzle.Entries;
    const oracle::TAnchorTextOf anchorText = [entries](const TCell& anchor) -> std::string {
      if (anchor.CandIdx < 0 || static_cast<std::size_t>(anchor.CandIdx) >= entries.size()) return {};
      return entries[static_cast<std::size_t>(anchor.CandIdx)];
    };
    EXPECT_EQ(Text(ExchangePuzzleOf(TRenderInput{puzzle.Places, kLook, puzzle.EntryText()})),
              Text(OldExchangePuzzleOf(oracle::TGridRenderInput{puzzle.Grid, kLook, anchorText})));
  }
}

TEST(ExchangeOracle, BuildsGiveTheSamePuzzle) {
  for (const TFillMode mode : {fmFast, fmQuality, fmMagazine}) {
    test::TEngineFixture f;
    f.Settings.SetGridCols(mode == fmMagazine ? 20 : 11);
    f.Settings.SetGridRows(mode == fmMagazine ? 20 : 9);
    f.PrepareBuiltin();
    for (int result = 1; result <= 2; ++result) {
      ASSERT_EQ(f.Build(0, mode), TBuildOutcome::boComplete);
      EXPECT_EQ(Text(ExchangePuzzleOf(TRenderInput{f.Engine.PlaceList(), kLook, WordListEntryText(f.Entries())})),
                Text(OldExchangePuzzleOf(
                    oracle::TGridRenderInput{f.M(), kLook, oracle::WordListEntryText(f.M(), f.Entries())})))
          << "mode " << mode << ", result " << result;
    }
  }
}

}  // namespace
}  // namespace wl
