#include "Renderer.h"

#include <algorithm>
#include <filesystem>

#include "CellGeometry.h"
#include "Text1251.h"
#include "TextBox.h"
#include "Typesetting.h"

namespace wl {
namespace {

// Letters are Windows-1251 codes; anything up to the blank draws nothing.
bool IsShownLetter(char letter) { return static_cast<unsigned char>(letter) > 32; }

// Pass 1: the answer cells with their letters. Only letter cells count:
// a cell that became a clue cell may still hold a letter of a removed
// place, which must stay hidden under the clue.
void DrawAnswerCells(TPuzzleBackEnd& backEnd, const TRenderInput& input) {
  const TPlaceList& grid = input.Places;
  for (int x = 1; x <= grid.XMax; ++x) {
    for (int y = 1; y <= grid.YMax; ++y) {
      const TPlacedCell& cell = grid.Cell(x, y);
      if (cell.Kind != ckLetter || !IsShownLetter(cell.Letter)) continue;
      backEnd.AnswerCell(x, y, cell.Letter, input.ShowLetters);
    }
  }
}

// Half a double clue cell may go smaller than a whole cell before a riddle
// counts as not fitting, as printed scanwords set their double clues.
constexpr int kHalfCellFloorSize = 4;

// What a riddle's size aims at: a size in the rendering's points, reached
// by raising the start size up to ceiling (nominal points); exact: the
// sizes are exact (TFont::ExactSize), the aim itself among them.
struct TSizeAim {
  double Size = 0;
  int Ceiling = 0;
  bool Exact = false;
};

// The riddle in box, set as the appearance says, starting at points (at
// the nominal cell size) in the riddle font; raised towards the aim when
// points comes out smaller, so that a riddle that fits at a readable size
// gets it.
TRiddleLayout LayOutRiddle(TSurface& measuring, const TAppearance& look, const TCellGeometry& g, const TRect& outline,
                           const TRect& box, int points, std::string explanation, TRenderReport& report, int floor,
                           const TSizeAim& aim) {
  TRiddleLayout riddle{std::move(explanation), points, 0, std::nullopt, outline, box};
  double& smallest = floor == kHalfCellFloorSize ? report.SmallestHalfSize : report.SmallestFullSize;
  auto keepSmallest = [&] {
    const double size = riddle.ExactSize > 0 ? riddle.ExactSize : ScaledFontSize(riddle.Points, g.A);
    if (smallest == 0 || size < smallest) smallest = size;
  };
  if (look.TextLayout == tlClassic) {
    keepSmallest();
    return riddle;
  }
  auto scaled = [&](double n) {
    return aim.Exact ? n * g.A / kNominalCellSize : ScaledFontSize(static_cast<int>(n), g.A);
  };
  int top = points;
  while (top < aim.Ceiling && scaled(top) < aim.Size) ++top;
  // The sizes from top down to the floor (or just top when it is
  // smaller), at this cell size: the first that fits wins. Exact sizes go
  // down in quarter points, so that a riddle is set as large as it fits.
  constexpr int kExactStepsPerPoint = 4;
  const int bottom = std::min(floor, top);
  TFont font = RiddleFontOf(look);
  std::vector<int> nominal;
  std::vector<TFontSize> sizes;
  for (int n = top; n >= bottom; --n) {
    const int steps = aim.Exact && n > bottom ? kExactStepsPerPoint : 1;
    for (int k = 0; k < steps; ++k) {
      const double size = scaled(n - static_cast<double>(k) / steps);
      const int whole = k == 0 ? n : n - 1;  // the nominal size's whole points
      // The aim between two sizes: the smallest that still reads.
      if (aim.Exact && !sizes.empty() && aim.Size < sizes.back().InPoints() && aim.Size > size) {
        nominal.push_back(whole);
        sizes.push_back(TFontSize::ExactOf(aim.Size));
      }
      nominal.push_back(whole);
      sizes.push_back(aim.Exact ? TFontSize::ExactOf(size) : TFontSize(static_cast<int>(size)));
    }
  }
  riddle.Set = TypesetText(measuring, riddle.Explanation, box, font, sizes, RussianHyphenator());
  if (!riddle.Set->Fits) report.UnfittedRiddles.push_back(riddle.Explanation);
  riddle.Points = nominal[riddle.Set->SizeIndex];
  riddle.ExactSize = sizes[riddle.Set->SizeIndex].Exact;
  keepSmallest();
  return riddle;
}

// A double clue cell: both arrows, then the cell as two halves, each with
// its riddle in a smaller font. The place whose first letter stands higher
// (across first on a tie) takes the upper half; each arrow leaves from its
// own half.
void DrawDoubleClue(TPuzzleBackEnd& backEnd, TSurface& measuring, const TRenderInput& input, const TCellGeometry& g,
                    const TPlace& one, const TPlace& other, TRenderReport& report) {
  const TAppearance& look = input.Look;
  const bool oneOnTop = TakesUpperHalf(one, other);
  const TPlace& top = oneOnTop ? one : other;
  const TPlace& bottom = oneOnTop ? other : one;
  backEnd.Arrow(top, chUpper);
  backEnd.Arrow(bottom, chLower);

  const int x = one.Clue.X, y = one.Clue.Y;
  const TRect outline = g.CellOutline(x, y);
  const int middle = outline.Top + g.H;
  const TRect halves[2] = {{outline.Left, outline.Top, outline.Right, middle},
                           {outline.Left, middle, outline.Right, outline.Bottom}};
  const TPlace* places[2] = {&top, &bottom};
  const int points = look.RiddleSize * 3 / 4;
  TRiddleLayout set[2];
  for (int i = 0; i < 2; ++i) {
    const TRect box{halves[i].Left + 1, halves[i].Top + 1, halves[i].Right - 1, halves[i].Bottom - 1};
    set[i] = LayOutRiddle(measuring, look, g, halves[i], box, points, ExplanationOf(input, *places[i]), report,
                          kHalfCellFloorSize, {input.Aims.Half, look.RiddleSize, input.Aims.ForPage()});
  }
  backEnd.DoubleClueCell(x, y, set[0], set[1]);
}

// Pass 2: each filled place's arrow, then its clue cell over the arrow's
// start, then the riddle. A double clue cell is drawn once, with the
// first of its two places met.
void DrawPlaces(TPuzzleBackEnd& backEnd, TSurface& measuring, const TRenderInput& input, const TCellGeometry& g,
                TRenderReport& report) {
  const TPlaceList& grid = input.Places;
  // Each place's position in the drawing order.
  std::vector<std::size_t> drawn(grid.Places.size(), 0);
  for (std::size_t i = 0; i < grid.DrawingOrder.size(); ++i) drawn[static_cast<std::size_t>(grid.DrawingOrder[i])] = i;
  for (const TPlace* placed : FilledPlaces(grid)) {
    const TPlace& place = *placed;
    if (const TPlace* partner = grid.CluePartner(place)) {
      if (drawn[static_cast<std::size_t>(partner->Number - 1)] > drawn[static_cast<std::size_t>(place.Number - 1)])
        DrawDoubleClue(backEnd, measuring, input, g, place, *partner, report);
      continue;
    }
    backEnd.Arrow(place, chWhole);
    const int x = place.Clue.X, y = place.Clue.Y;
    // A picture block heads its answer: drawn over the arrow's start later.
    if (grid.Cell(x, y).Kind == ckPicture) continue;
    backEnd.ClueCell(x, y,
                     LayOutRiddle(measuring, input.Look, g, g.CellOutline(x, y), g.CellTextBox(x, y),
                                  input.Look.RiddleSize, ExplanationOf(input, place), report, kTypesetFloorSize,
                                  {input.Aims.Full, input.Look.RiddleSize, input.Aims.ForPage()}));
  }
}

// Pass 3: the picture blocks, each file read as it is drawn.
void DrawPictures(TPuzzleBackEnd& backEnd, const TPlaceList& grid, int a) {
  for (const TPictureBlock& block : grid.Pictures) {
    const std::optional<TBitmapFile> bitmap = ReadBitmapFile(std::filesystem::path(block.Path));
    backEnd.PictureBlock(block, PictureOutline(block, a), bitmap ? &*bitmap : nullptr);
  }
}

// A back end that draws nothing: the rendering's report alone.
class TNoDrawing : public TPuzzleBackEnd {
public:
  void Begin(const TRect&) override {}
  void AnswerCell(int, int, char, bool) override {}
  void Arrow(const TPlace&, TClueHalf) override {}
  void ClueCell(int, int, const TRiddleLayout&) override {}
  void DoubleClueCell(int, int, const TRiddleLayout&, const TRiddleLayout&) override {}
  void PictureBlock(const TPictureBlock&, const TRect&, const TBitmapFile*) override {}
  void End() override {}
};

}  // namespace

TRenderReport MeasurePuzzle(TSurface& measuring, const TRenderInput& input, int a) {
  TNoDrawing nothing;
  return DrawPuzzle(nothing, measuring, input, a);
}

TRect PictureOutline(const TPictureBlock& block, int a) {
  const TCellGeometry g = CellGeometryOf(a);
  const TRect first = g.CellOutline(block.Left, block.Top);
  const TRect last = g.CellOutline(block.Right(), block.Bottom());
  return {first.Left, first.Top, last.Right, last.Bottom};
}

TRect FittedPicture(const TRect& outline, int width, int height) {
  const int boxWidth = outline.Width() - 4, boxHeight = outline.Height() - 4;
  if (width <= 0 || height <= 0 || boxWidth <= 0 || boxHeight <= 0) return {};
  // The larger scale that keeps both sides inside, in whole pixels.
  int w = boxWidth, h = static_cast<int>(static_cast<long long>(height) * boxWidth / width);
  if (h > boxHeight) {
    h = boxHeight;
    w = static_cast<int>(static_cast<long long>(width) * boxHeight / height);
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
  const int left = outline.Left + (outline.Width() - w) / 2, top = outline.Top + (outline.Height() - h) / 2;
  return {left, top, left + w, top + h};
}

bool TakesUpperHalf(const TPlace& one, const TPlace& other) {
  return one.Start.Y != other.Start.Y ? one.Start.Y < other.Start.Y : one.Across;
}

std::string ExplanationOf(const TRenderInput& input, const TPlace& place) {
  return input.EntryText ? RiddleOf(input.EntryText(place)) : std::string();
}

std::vector<const TPlace*> FilledPlaces(const TPlaceList& places) {
  std::vector<const TPlace*> filled;
  for (std::int32_t i : places.DrawingOrder) filled.push_back(&places.Places[static_cast<std::size_t>(i)]);
  return filled;
}

std::string RiddleOf(const std::string& entryText) {
  const std::size_t blank = entryText.find(' ');
  if (blank == std::string::npos) return Trim(entryText);
  return Trim(std::string_view(entryText).substr(blank));
}

TFont RiddleFontOf(const TAppearance& look) {
  TFont font;
  font.Family = look.RiddleFont;
  font.Bold = true;
  font.Color = look.RiddleColor;
  font.Charset = kCyrillicCharset;
  return font;
}

TRenderReport DrawPuzzle(TPuzzleBackEnd& backEnd, TSurface& measuring, const TRenderInput& input, int a) {
  TRenderReport report;
  const TPlaceList& grid = input.Places;
  backEnd.Begin({0, 0, grid.XMax * a, grid.YMax * a});
  DrawAnswerCells(backEnd, input);
  DrawPlaces(backEnd, measuring, input, CellGeometryOf(a), report);
  DrawPictures(backEnd, grid, a);
  backEnd.End();
  return report;
}

}  // namespace wl
