#include "ExchangePuzzle.h"

#include <algorithm>
#include <map>

#include "Text1251.h"

namespace wl {
namespace {

bool IsShownLetter(const TPlacedCell& cell) {
  return cell.Kind == ckLetter && static_cast<unsigned char>(cell.Letter) > 32;
}

}  // namespace

TExchangePuzzle ExchangePuzzleOf(const TRenderInput& input) {
  const TPlaceList& grid = input.Places;
  TExchangePuzzle puzzle;
  puzzle.Width = grid.XMax;
  puzzle.Height = grid.YMax;
  puzzle.Cells.assign(static_cast<std::size_t>(grid.XMax * grid.YMax), TExchangeCell{});
  for (int y = 1; y <= grid.YMax; ++y)
    for (int x = 1; x <= grid.XMax; ++x) {
      if (IsShownLetter(grid.Cell(x, y))) puzzle.At(x, y) = {ekLetter, grid.Cell(x, y).Letter, 0};
      if (grid.Cell(x, y).Kind == ckPicture) puzzle.At(x, y).Kind = ekPicture;
    }

  const std::vector<const TPlace*> places = FilledPlaces(grid);
  // The places of each clue cell, to find the halves of the double ones.
  std::map<std::pair<int, int>, std::vector<const TPlace*>> byClueCell;
  for (const TPlace* a : places) {
    if (puzzle.At(a->Clue.X, a->Clue.Y).Kind != ekPicture) puzzle.At(a->Clue.X, a->Clue.Y) = {ekClue, 0, 0};
    byClueCell[{a->Clue.X, a->Clue.Y}].push_back(a);
  }

  for (const TPlace* a : places) {
    TExchangeClue clue;
    clue.Across = a->Across;
    clue.ClueX = a->Clue.X;
    clue.ClueY = a->Clue.Y;
    clue.StartX = a->Start.X;
    clue.StartY = a->Start.Y;
    clue.Length = a->Len;
    for (int i = 0; i < a->Len; ++i) clue.Word += grid.Cell(clue.CellX(i), clue.CellY(i)).Letter;
    clue.Text = ExplanationOf(input, *a);
    if (grid.Cell(a->Clue.X, a->Clue.Y).Kind == ckPicture) clue.Picture = grid.Cell(a->Clue.X, a->Clue.Y).Picture;
    const std::vector<const TPlace*>& sharing = byClueCell[{a->Clue.X, a->Clue.Y}];
    if (sharing.size() == 2) {
      // Decided once for the pair, in drawing order, as the picture does.
      const TPlace* upper = TakesUpperHalf(*sharing[0], *sharing[1]) ? sharing[0] : sharing[1];
      clue.Half = a == upper ? chUpper : chLower;
    }
    clue.Arrow = ArrowOf(*a, kNominalCellSize, clue.Half);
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
  // An image word's entry has no riddle ("#3"): the picture is its clue.
  const std::string pictureText = PictureClueText(puzzle);
  for (TExchangeClue& c : puzzle.Clues)
    if (c.Picture > 0) c.Text = pictureText;
  return puzzle;
}

std::string PictureClueText(const TExchangePuzzle& puzzle) {
  return HasCyrillicLetters(puzzle) ? Utf8ToCp1251("(рисунок)") : "(picture)";
}

bool HasCyrillicLetters(const TExchangePuzzle& puzzle) {
  // Windows-1251 letters from 0xC0 on are the Russian alphabet (Ё and ё
  // stand apart).
  return std::any_of(puzzle.Cells.begin(), puzzle.Cells.end(), [](const TExchangeCell& cell) {
    const auto c = static_cast<unsigned char>(cell.Letter);
    return cell.Kind == ekLetter && (c >= 0xC0 || c == 0xA8 || c == 0xB8);
  });
}

}  // namespace wl
