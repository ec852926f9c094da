#include "Renderer.h"

#include "CellGeometry.h"
#include "Text1251.h"
#include "TextBox.h"
#include "Typesetting.h"

namespace wl {
namespace {

void DrawCell(TSurface& surface, const TRect& outline, const TCellGeometry& g, TCellStyle style) {
  if (style == csSquare)
    surface.Rectangle(outline);
  else
    surface.RoundRect(outline, g.R, g.R);
}

// Letters are Windows-1251 codes; anything up to the blank draws nothing.
bool IsShownLetter(char letter) { return static_cast<unsigned char>(letter) > 32; }

// Pass 1: the answer cells with their letters. Only letter cells count:
// a cell that became a clue cell may still hold a letter of a removed
// place, which must stay hidden under the clue.
void DrawAnswerCells(TSurface& surface, const TRenderInput& input, const TCellGeometry& g, TScriptWriter* script) {
  const TGridModel& grid = input.Grid;
  const TAppearance& look = input.Look;
  for (int x = 1; x <= grid.XMax; ++x) {
    for (int y = 1; y <= grid.YMax; ++y) {
      const TCell& cell = grid.Cell(x, y);
      if (cell.Kind != ckLetter || !IsShownLetter(cell.Letter)) continue;
      surface.SetPenStyle(psSolid);
      surface.SetPenColor(look.AnswerPen);
      surface.SetBrushStyle(bsSolid);
      surface.SetBrushColor(look.AnswerBrush);
      DrawCell(surface, g.CellOutline(x, y), g, look.CellStyle);
      if (script) ScriptAnswerCell(*script, look, x, y, cell.Letter, input.ShowLetters);
      surface.SetBrushStyle(bsClear);
      surface.SetPenStyle(psClear);
      if (input.ShowLetters) DrawTextBox(std::string_view(&cell.Letter, 1), g.CellTextBox(x, y), surface);
    }
  }
}

void DrawArrow(TSurface& surface, const TAppearance& look, const TCell& anchor, int a, TScriptWriter* script) {
  surface.SetBrushColor(look.ArrowColor);
  surface.SetPenColor(look.ArrowColor);
  surface.SetPenStyle(psSolid);

  const TArrow arrow = ArrowOf(anchor, a);
  surface.MoveTo(arrow.Point);
  surface.LineTo(arrow.Clue);
  surface.MoveTo(arrow.Point);
  if (script) ScriptArrow(*script, look, anchor);

  switch (look.ArrowStyle) {
    case asOutline:
      surface.SetBrushStyle(bsClear);
      break;
    case asFilled:
      surface.SetBrushStyle(bsSolid);
      surface.SetBrushColor(look.AnswerBrush);
      break;
    case asSolid:
      surface.SetBrushStyle(bsSolid);
      break;
  }
  if (arrow.BendEnd) surface.LineTo(*arrow.BendEnd);
  surface.Polygon(arrow.Head);
}

// Half a double clue cell may go smaller than a whole cell before a riddle
// counts as not fitting, as printed scanwords set their double clues.
constexpr int kHalfCellFloorSize = 4;

// A riddle as the script takes it: its text and size (points at the
// nominal cell size).
struct TScriptRiddle {
  std::string Text;
  int Size = 0;
};

// The riddle in box, set as the appearance says, starting at points (at
// the nominal cell size) in the surface's riddle font.
TScriptRiddle DrawRiddle(TSurface& surface, const TAppearance& look, const TCellGeometry& g, TFont font,
                         const TRect& box, int points, const std::string& explanation, TRenderReport& report,
                         int floor = kTypesetFloorSize) {
  if (look.TextLayout == tlClassic) {
    DrawTextBox(explanation, box, surface);
    return {explanation, points};
  }
  // The sizes from points down to the floor (or just points when it is
  // smaller), at this cell size.
  font.Color = look.RiddleColor;
  std::vector<int> nominal, sizes;
  for (int n = points; n >= std::min(floor, points); --n) {
    nominal.push_back(n);
    sizes.push_back(ScaledFontSize(n, g.A));
  }
  const TTypesetText set = TypesetText(surface, explanation, box, font, sizes, RussianHyphenator());
  if (!set.Fits) report.UnfittedRiddles.push_back(explanation);
  DrawTypesetText(set, box, surface);
  std::string lines;
  for (const std::string& line : set.Lines) lines += (lines.empty() ? "" : "\r") + line;
  return {lines, nominal[set.SizeIndex]};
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

void SetClueStyle(TSurface& surface, const TAppearance& look) {
  surface.SetPenStyle(psSolid);
  surface.SetPenColor(look.RiddlePen);
  surface.SetBrushStyle(bsSolid);
  surface.SetBrushColor(look.RiddleBrush);
}

void SetRiddleFont(TSurface& surface, const TAppearance& look, TFont font, int points, int a) {
  surface.SetBrushStyle(bsClear);
  font.Size = ScaledFontSize(points, a);
  font.Color = look.RiddleColor;
  surface.SetFont(font);
  surface.SetPenStyle(psClear);
}

// A double clue cell: both arrows, then the cell as two halves, each with
// its riddle in a smaller font. The place whose first letter stands higher
// (across first on a tie) takes the upper half, so each arrow leaves the
// cell on its own half's side.
void DrawDoubleClue(TSurface& surface, const TRenderInput& input, const TCellGeometry& g, TFont font,
                    const TCell& one, const TCell& other, TScriptWriter* script, TRenderReport& report) {
  const TAppearance& look = input.Look;
  const bool oneOnTop = one.StartY != other.StartY ? one.StartY < other.StartY : one.Across;
  const TCell& top = oneOnTop ? one : other;
  const TCell& bottom = oneOnTop ? other : one;
  DrawArrow(surface, look, top, g.A, script);
  DrawArrow(surface, look, bottom, g.A, script);

  const int x = one.ClueX, y = one.ClueY;
  const TRect outline = g.CellOutline(x, y);
  const int middle = outline.Top + g.H;
  const TRect halves[2] = {{outline.Left, outline.Top, outline.Right, middle},
                           {outline.Left, middle, outline.Right, outline.Bottom}};
  const std::string texts[2] = {ExplanationOf(input, top), ExplanationOf(input, bottom)};
  const int points = look.RiddleSize * 3 / 4;
  TScriptRiddle set[2];
  for (int i = 0; i < 2; ++i) {
    SetClueStyle(surface, look);
    DrawCell(surface, halves[i], g, look.CellStyle);
    SetRiddleFont(surface, look, font, points, g.A);
    const TRect box{halves[i].Left + 1, halves[i].Top + 1, halves[i].Right - 1, halves[i].Bottom - 1};
    set[i] = DrawRiddle(surface, look, g, font, box, points, texts[i], report, kHalfCellFloorSize);
    surface.SetPenStyle(psSolid);
  }
  if (script) ScriptDoubleClueCell(*script, look, x, y, set[0].Text, set[1].Text, set[0].Size, set[1].Size);
}

// Pass 2: each filled place's arrow, then its clue cell over the arrow's
// start, then the riddle. A double clue cell is drawn once, with the
// first of its two places met.
void DrawPlaces(TSurface& surface, const TRenderInput& input, const TCellGeometry& g, TFont font,
                TScriptWriter* script, TRenderReport& report) {
  const TGridModel& grid = input.Grid;
  const TAppearance& look = input.Look;
  for (const TCell* place : FilledAnchors(grid)) {
    const TCell& anchor = *place;
    if (const TCell* partner = CluePartnerOf(grid, anchor)) {
      // Cells are stored column by column, the order of this scan.
      if (partner > &anchor) DrawDoubleClue(surface, input, g, font, anchor, *partner, script, report);
      continue;
    }
    DrawArrow(surface, look, anchor, g.A, script);

    SetClueStyle(surface, look);
    DrawCell(surface, g.CellOutline(anchor.ClueX, anchor.ClueY), g, look.CellStyle);
    SetRiddleFont(surface, look, font, look.RiddleSize, g.A);

    const std::string explanation = ExplanationOf(input, anchor);
    const TScriptRiddle set = DrawRiddle(surface, look, g, font, g.CellTextBox(anchor.ClueX, anchor.ClueY),
                                         look.RiddleSize, explanation, report);
    if (script) ScriptClueCell(*script, look, anchor.ClueX, anchor.ClueY, set.Text, set.Size);
    surface.SetPenStyle(psSolid);
  }
}

}  // namespace

std::string ExplanationOf(const TRenderInput& input, const TCell& anchor) {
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

std::string RiddleOf(const std::string& entryText) {
  const std::size_t blank = entryText.find(' ');
  if (blank == std::string::npos) return Trim(entryText);
  return Trim(std::string_view(entryText).substr(blank));
}

TRenderReport DrawPreview(TSurface& surface, const TRenderInput& input, int a, TScriptWriter* script) {
  TRenderReport report;
  const TGridModel& grid = input.Grid;
  const TAppearance& look = input.Look;
  const TCellGeometry g = CellGeometryOf(a);
  if (script) script->BeginScript();

  surface.SetBrushStyle(bsSolid);
  surface.SetBrushColor(look.BackgroundBrush);
  surface.SetPenStyle(psClear);
  surface.FillRect({0, 0, grid.XMax * a, grid.YMax * a});

  TFont font;
  font.Family = look.AnswerFont;
  font.Bold = true;
  font.Color = look.AnswerColor;
  font.Size = ScaledFontSize(look.AnswerSize, a);
  font.Charset = kCyrillicCharset;
  surface.SetFont(font);
  DrawAnswerCells(surface, input, g, script);

  font.Family = look.RiddleFont;
  DrawPlaces(surface, input, g, font, script, report);

  if (script) script->EndScript();
  return report;
}

}  // namespace wl
