// The back end of every picture kind: each object of a rendering painted
// onto a drawing surface.

#include <algorithm>

#include "CellGeometry.h"
#include "Renderer.h"
#include "TextBox.h"

namespace wl {
namespace {

class TSurfacePainter : public TPuzzleBackEnd {
public:
  TSurfacePainter(TSurface& surface, const TAppearance& look, int a, TDrawing drawing)
      : surface_(surface), look_(look), g_(CellGeometryOf(a)), drawing_(drawing) {}

  void Begin(const TRect& picture) override {
    picture_ = picture;
    surface_.SetBrushStyle(bsSolid);
    surface_.SetBrushColor(look_.BackgroundBrush);
    surface_.SetPenStyle(psClear);
    surface_.FillRect(picture);

    TFont font;
    font.Family = look_.AnswerFont;
    font.Bold = true;
    font.Color = LetterColorOf(look_, drawing_);
    font.Size = ScaledFontSize(look_.AnswerSize, g_.A);
    font.Charset = kCyrillicCharset;
    surface_.SetFont(font);
  }

  void AnswerCell(int x, int y, char letter, bool showLetter) override {
    surface_.SetPenStyle(psSolid);
    surface_.SetPenColor(look_.AnswerPen);
    surface_.SetBrushStyle(bsSolid);
    surface_.SetBrushColor(look_.AnswerBrush);
    DrawCell(g_.CellOutline(x, y));
    surface_.SetBrushStyle(bsClear);
    surface_.SetPenStyle(psClear);
    if (showLetter) DrawTextBox(std::string_view(&letter, 1), g_.CellTextBox(x, y), surface_);
  }

  void Arrow(const TPlace& place, TClueHalf half) override {
    surface_.SetBrushColor(look_.ArrowColor);
    surface_.SetPenColor(look_.ArrowColor);
    surface_.SetPenStyle(psSolid);

    const TArrow arrow = ArrowOf(place, g_.A, half, ArrowFitOf(drawing_));
    surface_.MoveTo(arrow.Point);
    surface_.LineTo(arrow.Clue);
    surface_.MoveTo(arrow.Point);

    switch (look_.ArrowStyle) {
      case asOutline:
        surface_.SetBrushStyle(bsClear);
        break;
      case asFilled:
        surface_.SetBrushStyle(bsSolid);
        surface_.SetBrushColor(look_.AnswerBrush);
        break;
      case asSolid:
        surface_.SetBrushStyle(bsSolid);
        break;
    }
    if (arrow.BendEnd) surface_.LineTo(*arrow.BendEnd);
    surface_.Polygon(arrow.Head);
  }

  void ClueCell(int, int, const TRiddleLayout& riddle) override { DrawRiddleCell(riddle); }

  void DoubleClueCell(int, int, const TRiddleLayout& upper, const TRiddleLayout& lower) override {
    DrawRiddleCell(upper);
    DrawRiddleCell(lower);
  }

  // A frame in the clue cells' pen on the background, the bitmap in it.
  void PictureBlock(const TPictureBlock&, const TRect& outline, const TBitmapFile* bitmap) override {
    surface_.SetPenStyle(psSolid);
    surface_.SetPenColor(look_.RiddlePen);
    surface_.SetBrushStyle(bsSolid);
    surface_.SetBrushColor(look_.BackgroundBrush);
    surface_.Rectangle(outline);
    if (bitmap != nullptr) {
      const TRect fitted = FittedPicture(outline, bitmap->Width, bitmap->Height);
      if (fitted.Width() > 0) surface_.StretchBitmap(fitted, *bitmap);
    }
  }

  void End() override {}

private:
  void DrawCell(const TRect& cell) {
    const TRect outline = DrawnOutline(cell, picture_, drawing_);
    if (look_.CellStyle == csSquare)
      surface_.Rectangle(outline);
    else
      surface_.RoundRect(outline, g_.R, g_.R);
  }

  // The cell (or half) in the clue colours, then its riddle in the size it
  // was set in.
  void DrawRiddleCell(const TRiddleLayout& riddle) {
    surface_.SetPenStyle(psSolid);
    surface_.SetPenColor(look_.RiddlePen);
    surface_.SetBrushStyle(bsSolid);
    surface_.SetBrushColor(look_.RiddleBrush);
    DrawCell(riddle.Outline);

    surface_.SetBrushStyle(bsClear);
    TFont font = RiddleFontOf(look_);
    font.Size = ScaledFontSize(riddle.Points, g_.A);
    font.ExactSize = riddle.ExactSize;
    surface_.SetFont(font);
    surface_.SetPenStyle(psClear);
    if (riddle.Set)
      DrawTypesetText(*riddle.Set, riddle.Box, surface_);
    else
      DrawTextBox(riddle.Explanation, riddle.Box, surface_);
    surface_.SetPenStyle(psSolid);
  }

  TSurface& surface_;
  const TAppearance& look_;
  const TCellGeometry g_;
  const TDrawing drawing_;
  TRect picture_;
};

}  // namespace

TColor LetterColorOf(const TAppearance& look, TDrawing drawing) {
  const bool defaultSilver = look.AnswerColor == TAppearance().AnswerColor;
  return drawing == TDrawing::drPaper && defaultSilver ? kPaperLetterColor : look.AnswerColor;
}

TRect DrawnOutline(TRect outline, const TRect& picture, TDrawing drawing) {
  if (drawing == TDrawing::drSeed) return outline;
  outline.Right = std::min(outline.Right + 2, picture.Right);
  outline.Bottom = std::min(outline.Bottom + 2, picture.Bottom);
  return outline;
}

TArrowFit ArrowFitOf(TDrawing drawing) {
  return drawing == TDrawing::drPaper ? TArrowFit::afInsideFirstCell : TArrowFit::afSeed;
}

TRenderReport DrawPreview(TSurface& surface, const TRenderInput& input, int a, TDrawing drawing) {
  TSurfacePainter painter(surface, input.Look, a, drawing);
  return DrawPuzzle(painter, surface, input, a);
}

}  // namespace wl
