#include "Renderer.h"

#include "CellGeometry.h"
#include "Text1251.h"
#include "TextBox.h"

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
      if (script) ScriptAnswerCell(*script, look, x, y, cell.Letter);
      surface.SetBrushStyle(bsClear);
      surface.SetPenStyle(psClear);
      DrawTextBox(std::string_view(&cell.Letter, 1), g.CellTextBox(x, y), surface);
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

// Pass 2: each filled place's arrow, then its clue cell over the arrow's
// start, then the riddle.
void DrawPlaces(TSurface& surface, const TRenderInput& input, const TCellGeometry& g, TFont font,
                TScriptWriter* script) {
  const TGridModel& grid = input.Grid;
  const TAppearance& look = input.Look;
  for (int x = 1; x <= grid.XMax; ++x) {
    for (int y = 1; y <= grid.YMax; ++y) {
      const TCell& anchor = grid.Cell(x, y);
      if (anchor.Word == nullptr || anchor.Kind != ckLetter) continue;
      DrawArrow(surface, look, anchor, g.A, script);

      surface.SetPenStyle(psSolid);
      surface.SetPenColor(look.RiddlePen);
      surface.SetBrushStyle(bsSolid);
      surface.SetBrushColor(look.RiddleBrush);
      DrawCell(surface, g.CellOutline(anchor.ClueX, anchor.ClueY), g, look.CellStyle);

      surface.SetBrushStyle(bsClear);
      font.Size = ScaledFontSize(look.RiddleSize, g.A);
      font.Color = look.RiddleColor;
      surface.SetFont(font);
      surface.SetPenStyle(psClear);

      const std::string explanation = input.EntryText ? RiddleOf(input.EntryText(anchor)) : std::string();
      DrawTextBox(explanation, g.CellTextBox(anchor.ClueX, anchor.ClueY), surface);
      if (script) ScriptClueCell(*script, look, anchor.ClueX, anchor.ClueY, explanation);
      surface.SetPenStyle(psSolid);
    }
  }
}

}  // namespace

std::string RiddleOf(const std::string& entryText) {
  const std::size_t blank = entryText.find(' ');
  if (blank == std::string::npos) return Trim(entryText);
  return Trim(std::string_view(entryText).substr(blank));
}

void DrawPreview(TSurface& surface, const TRenderInput& input, int a, TScriptWriter* script) {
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
  DrawPlaces(surface, input, g, font, script);

  if (script) script->EndScript();
}

}  // namespace wl
