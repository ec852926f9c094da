// The read path of the renderer before the place list: it read the grid
// model, its anchors and their words. Kept as the oracle that the place
// list's readers are compared with.

#include "OldReadPath.h"

#include "Renderer.h"

#include "CellGeometry.h"
#include "Text1251.h"
#include "TextBox.h"
#include "Typesetting.h"

namespace wl::oracle {
namespace {

// The back end now takes a place where it took the anchor cell.
TPlace PlaceOf(const TCell& a) {
  TPlace p;
  p.Start = {a.StartX, a.StartY};
  p.Clue = {a.ClueX, a.ClueY};
  p.Across = a.Across;
  p.Len = a.Len;
  return p;
}

// Letters are Windows-1251 codes; anything up to the blank draws nothing.
bool IsShownLetter(char letter) { return static_cast<unsigned char>(letter) > 32; }

// Pass 1: the answer cells with their letters. Only letter cells count:
// a cell that became a clue cell may still hold a letter of a removed
// place, which must stay hidden under the clue.
void DrawAnswerCells(TPuzzleBackEnd& backEnd, const TGridRenderInput& input) {
  const TGridModel& grid = input.Grid;
  for (int x = 1; x <= grid.XMax; ++x) {
    for (int y = 1; y <= grid.YMax; ++y) {
      const TCell& cell = grid.Cell(x, y);
      if (cell.Kind != ckLetter || !IsShownLetter(cell.Letter)) continue;
      backEnd.AnswerCell(x, y, cell.Letter, input.ShowLetters);
    }
  }
}

// Half a double clue cell may go smaller than a whole cell before a riddle
// counts as not fitting, as printed scanwords set their double clues.
constexpr int kHalfCellFloorSize = 4;

// The riddle in box, set as the appearance says, starting at points (at
// the nominal cell size) in the riddle font.
TRiddleLayout LayOutRiddle(TSurface& measuring, const TAppearance& look, const TCellGeometry& g, const TRect& outline,
                           const TRect& box, int points, std::string explanation, TRenderReport& report,
                           int floor = kTypesetFloorSize) {
  TRiddleLayout riddle{std::move(explanation), points, std::nullopt, outline, box};
  if (look.TextLayout == tlClassic) return riddle;
  // The sizes from points down to the floor (or just points when it is
  // smaller), at this cell size.
  TFont font = RiddleFontOf(look);
  std::vector<int> nominal, sizes;
  for (int n = points; n >= std::min(floor, points); --n) {
    nominal.push_back(n);
    sizes.push_back(ScaledFontSize(n, g.A));
  }
  riddle.Set = TypesetText(measuring, riddle.Explanation, box, font, sizes, RussianHyphenator());
  if (!riddle.Set->Fits) report.UnfittedRiddles.push_back(riddle.Explanation);
  riddle.Points = nominal[riddle.Set->SizeIndex];
  return riddle;
}

// The filled place that shares anchor's clue cell (a double clue cell), or
// null when the clue heads anchor's place alone.
const TCell* CluePartnerOf(const TGridModel& grid, const TCell& anchor) {
  const THeadedPlaces headed = HeadedPlaces(grid.Cell(anchor.ClueX, anchor.ClueY));
  if (headed.Count < 2) return nullptr;
  for (int i = 0; i < 2; ++i) {
    const int n = headed.Place[i];
    if (n < 1 || n > grid.PlaceCount || static_cast<std::size_t>(n) >= grid.Places.size()) continue;
    const TCell& other = grid.Anchor(n);
    if (&other != &anchor && other.Word != nullptr && other.Kind == ckLetter) return &other;
  }
  return nullptr;
}

// A double clue cell: both arrows, then the cell as two halves, each with
// its riddle in a smaller font. The place whose first letter stands higher
// (across first on a tie) takes the upper half, so each arrow leaves the
// cell on its own half's side.
void DrawDoubleClue(TPuzzleBackEnd& backEnd, TSurface& measuring, const TGridRenderInput& input, const TCellGeometry& g,
                    const TCell& one, const TCell& other, TRenderReport& report) {
  const TAppearance& look = input.Look;
  const bool oneOnTop = one.StartY != other.StartY ? one.StartY < other.StartY : one.Across;
  const TCell& top = oneOnTop ? one : other;
  const TCell& bottom = oneOnTop ? other : one;
  backEnd.Arrow(PlaceOf(top));
  backEnd.Arrow(PlaceOf(bottom));

  const int x = one.ClueX, y = one.ClueY;
  const TRect outline = g.CellOutline(x, y);
  const int middle = outline.Top + g.H;
  const TRect halves[2] = {{outline.Left, outline.Top, outline.Right, middle},
                           {outline.Left, middle, outline.Right, outline.Bottom}};
  const TCell* places[2] = {&top, &bottom};
  const int points = look.RiddleSize * 3 / 4;
  TRiddleLayout set[2];
  for (int i = 0; i < 2; ++i) {
    const TRect box{halves[i].Left + 1, halves[i].Top + 1, halves[i].Right - 1, halves[i].Bottom - 1};
    set[i] = LayOutRiddle(measuring, look, g, halves[i], box, points, ExplanationOf(input, *places[i]), report,
                          kHalfCellFloorSize);
  }
  backEnd.DoubleClueCell(x, y, set[0], set[1]);
}

// Pass 2: each filled place's arrow, then its clue cell over the arrow's
// start, then the riddle. A double clue cell is drawn once, with the
// first of its two places met.
void DrawPlaces(TPuzzleBackEnd& backEnd, TSurface& measuring, const TGridRenderInput& input, const TCellGeometry& g,
                TRenderReport& report) {
  const TGridModel& grid = input.Grid;
  for (const TCell* place : FilledAnchors(grid)) {
    const TCell& anchor = *place;
    if (const TCell* partner = CluePartnerOf(grid, anchor)) {
      // Cells are stored column by column, the order of this scan.
      if (partner > &anchor) DrawDoubleClue(backEnd, measuring, input, g, anchor, *partner, report);
      continue;
    }
    backEnd.Arrow(PlaceOf(anchor));
    const int x = anchor.ClueX, y = anchor.ClueY;
    backEnd.ClueCell(x, y,
                     LayOutRiddle(measuring, input.Look, g, g.CellOutline(x, y), g.CellTextBox(x, y),
                                  input.Look.RiddleSize, ExplanationOf(input, anchor), report));
  }
}

}  // namespace

std::string ExplanationOf(const TGridRenderInput& input, const TCell& anchor) {
  return input.EntryText ? RiddleOf(input.EntryText(anchor)) : std::string();
}

std::vector<const TCell*> FilledAnchors(const TGridModel& grid) {
  std::vector<const TCell*> anchors;
  if (!grid.Exists()) return anchors;
  std::vector<bool> isAnchor(grid.Cells.size(), false);
  const TCell* first = &grid.Cells.front();
  for (int n = 1; n <= grid.PlaceCount && static_cast<std::size_t>(n) < grid.Places.size(); ++n)
    isAnchor[static_cast<std::size_t>(&grid.Anchor(n) - first)] = true;
  for (int x = 1; x <= grid.XMax; ++x)
    for (int y = 1; y <= grid.YMax; ++y) {
      const TCell& cell = grid.Cell(x, y);
      if (isAnchor[static_cast<std::size_t>(&cell - first)] && cell.Word != nullptr && cell.Kind == ckLetter)
        anchors.push_back(&cell);
    }
  return anchors;
}

TRenderReport DrawPuzzleFromGrid(TPuzzleBackEnd& backEnd, TSurface& measuring, const TGridRenderInput& input, int a) {
  TRenderReport report;
  const TGridModel& grid = input.Grid;
  backEnd.Begin({0, 0, grid.XMax * a, grid.YMax * a});
  DrawAnswerCells(backEnd, input);
  DrawPlaces(backEnd, measuring, input, CellGeometryOf(a), report);
  backEnd.End();
  return report;
}

TAnchorTextOf WordListEntryText(const TGridModel& grid, const TWordList& words) {
  return [&grid, &words](const TCell& anchor) -> std::string {
    const int index = grid.PlacedWordIndex(anchor);
    if (index < 0 || static_cast<std::size_t>(index) >= words.Count()) return {};
    return words[static_cast<std::size_t>(index)].Text;
  };
}

}  // namespace wl::oracle
