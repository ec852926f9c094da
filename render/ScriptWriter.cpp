#include "ScriptWriter.h"

#include <cassert>
#include <cstdarg>
#include <cstdio>

#include "CellGeometry.h"
#include "Text1251.h"

namespace wl {
namespace {

// printf-style formatting of one script line.
[[gnu::format(printf, 1, 2)]] std::string Line(const char* format, ...) {
  char buffer[256];  // numbers only: the longest line is far shorter
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  assert(n >= 0 && n < static_cast<int>(sizeof buffer));
  return std::string(buffer, static_cast<std::size_t>(n));
}

// The project name stands in a comment line and a font name inside a
// string literal; neither may start a new script line, and a font name
// may not end its string early.
std::string OneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return out;
}

std::string FontLiteralText(std::string_view family) {
  std::string out = OneLine(family);
  std::erase(out, '"');
  return out;
}

}  // namespace

std::string CSCCHR(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 9 + 2);
  for (char c : text) {
    out += "CHR(";
    out += std::to_string(static_cast<unsigned char>(c));
    out += ")+";
  }
  return out + "\"\"";
}

int ScriptAnswerSize(int answerSize) { return answerSize * 1380 / 200; }
int ScriptRiddleSize(int riddleSize) { return riddleSize * 1380 / 300; }

void TScriptWriter::BeginScript() {
  lines_.clear();
  Add("rem Wordloom project: " + OneLine(projectName_));
  Add(Line("WITHOBJECT \"CorelDRAW.Automation.%d\"", cdrVersion_));
  Add(".FileNew");
}

void TScriptWriter::EndScript() { Add("END WITHOBJECT"); }

void TScriptWriter::ScriptRectangle(int top, int left, int bottom, int right, int radius) {
  Add(Line(".CreateRectangle -(%d),%d,-(%d),%d,   %d,%d,%d,%d", top, left, bottom, right, radius, radius,
                  radius, radius));
}

void TScriptWriter::ScriptText(int top, int left, int bottom, int right, std::string_view text) {
  Add(Line(".CreateTextString -(%d),%d,-(%d),%d,", top, left, bottom, right) + CSCCHR(text));
  Add(".UnSelectAll");
  Add(Line(".SelectObjectAtPoint %d, -(%d), 0", left + 100, top - 100));
}

void TScriptWriter::ScriptFont(std::string_view family, int size) {
  Add(".SetCharacterAttributes 0, 0, \"" + FontLiteralText(family) +
      Line("\", 13, %d, 0, 0, 0, 0, 0, 0,1000, 2", size));
}

void TScriptWriter::StoreColor(TColor color) {
  Add(Line(".StoreColor 5, %d, %d, %d, 0, 0, 0, 0", RedOf(color), GreenOf(color), BlueOf(color)));
}

void TScriptWriter::ScriptOutlineColor(TColor color) {
  StoreColor(color);
  Add(".SetOutlineColor");
}

void TScriptWriter::ScriptFillColor(TColor color) {
  StoreColor(color);
  Add(".ApplyUniformFillColor");
}

void TScriptWriter::ScriptLine(int x0, int y0, int x1, int y1, TColor color) {
  Add(Line(".BeginDrawCurve %d, -(%d)", x0, y0));
  Add(Line(".DrawCurveLineTo %d,-(%d)", x1, y1));
  Add(".EndDrawCurve");
  ScriptArrowHeads();
  ScriptOutlineColor(color);
}

void TScriptWriter::ScriptArrowHeads() {
  for (const char* first : {".BeginDrawArrow TRUE, 0, 5", ".BeginDrawArrow FALSE, 0, 5"}) {
    Add(first);
    Add(".AddArrowPoint 0, 0, FALSE, FALSE, TRUE, TRUE, 0, 0");
    Add(".AddArrowPoint 0, -2500*69, FALSE, FALSE, TRUE, FALSE, 0, 1");
    Add(".AddArrowPoint 5000*69, 0, FALSE, FALSE, TRUE, FALSE, 0, 1");
    Add(".AddArrowPoint 0, 2500*69, FALSE, FALSE, TRUE, FALSE, 0, 1");
    Add(".AddArrowPoint 0, 0, FALSE, FALSE, TRUE, FALSE, 0, 1");
    Add(".EndDrawArrow");
  }
}

void TScriptWriter::ScriptArrowEnd(bool straight) {
  Add(straight ? ".SetOutlineArrow 0" : ".SetOutlineArrow 1");
}

std::string TScriptWriter::Text() const { return JoinLines(lines_); }

namespace {

int CornerRadius(const TAppearance& look) { return look.CellStyle == csRounded ? kScriptCell / 4 : 0; }

}  // namespace

void ScriptAnswerCell(TScriptWriter& script, const TAppearance& look, int x, int y, char letter, bool showLetter) {
  const int u = kScriptCell, gap = kScriptGap, m = kScriptInset;
  script.ScriptRectangle((y - 1) * u, (x - 1) * u, y * u - gap, x * u - gap, CornerRadius(look));
  script.ScriptOutlineColor(look.AnswerPen);
  script.ScriptFillColor(look.AnswerBrush);
  if (!showLetter) return;
  script.ScriptText((y - 1) * u + m, (x - 1) * u + m, y * u - m - gap, x * u - m - gap, std::string(1, letter));
  script.ScriptFont(look.AnswerFont, ScriptAnswerSize(look.AnswerSize));
  script.ScriptFillColor(look.AnswerColor);
}

void ScriptArrow(TScriptWriter& script, const TAppearance& look, const TPlace& place, TClueHalf half) {
  // The arrow at the nominal cell size, whatever the zoom of the picture.
  const TArrow arrow = ArrowOf(place, kNominalCellSize, half);
  const int x0 = arrow.Point.X * 1000, y0 = arrow.Point.Y * 1000;
  const int bend = CellGeometryOf(kNominalCellSize).Q * 1000;
  script.ScriptLine(x0, y0, arrow.Clue.X * 1000, arrow.Clue.Y * 1000, look.ArrowColor);
  switch (arrow.Case) {
    case acAcrossBent:
      script.ScriptLine(x0, y0, x0 + bend, y0, look.ArrowColor);
      script.ScriptArrowEnd(false);
      break;
    case acAcrossStraight:
      script.ScriptArrowEnd(true);
      script.ScriptOutlineColor(look.ArrowColor);
      break;
    case acDownBent:
      script.ScriptLine(x0, y0, x0, y0 + bend, look.ArrowColor);
      script.ScriptArrowEnd(false);
      break;
    case acDownStraight:
      script.ScriptArrowEnd(true);
      break;
  }
}

void ScriptClueCell(TScriptWriter& script, const TAppearance& look, int clueX, int clueY,
                    std::string_view explanation, int riddleSize) {
  const int u = kScriptCell, gap = kScriptGap, m = kScriptInset;
  script.ScriptRectangle((clueY - 1) * u, (clueX - 1) * u, clueY * u - gap, clueX * u - gap, CornerRadius(look));
  script.ScriptOutlineColor(look.RiddlePen);
  script.ScriptFillColor(look.RiddleBrush);
  // The riddle's frame keeps the gap off its right edge only.
  script.ScriptText((clueY - 1) * u + m, (clueX - 1) * u + m, clueY * u - m, clueX * u - m - gap, explanation);
  script.ScriptFont(look.RiddleFont, ScriptRiddleSize(riddleSize));
  script.ScriptFillColor(look.RiddleColor);
}

void ScriptDoubleClueCell(TScriptWriter& script, const TAppearance& look, int clueX, int clueY,
                          std::string_view upper, std::string_view lower, int upperSize, int lowerSize) {
  const int u = kScriptCell, gap = kScriptGap, m = kScriptInset;
  const int half = u / 2;
  const std::string_view texts[2] = {upper, lower};
  const int sizes[2] = {upperSize, lowerSize};
  for (int i = 0; i < 2; ++i) {
    const int top = (clueY - 1) * u + i * half;
    const int bottom = i == 0 ? top + half : clueY * u - gap;
    script.ScriptRectangle(top, (clueX - 1) * u, bottom, clueX * u - gap, CornerRadius(look) / 2);
    script.ScriptOutlineColor(look.RiddlePen);
    script.ScriptFillColor(look.RiddleBrush);
    script.ScriptText(top + m / 2, (clueX - 1) * u + m, bottom - m / 2, clueX * u - m - gap, texts[i]);
    script.ScriptFont(look.RiddleFont, ScriptRiddleSize(sizes[i]));
    script.ScriptFillColor(look.RiddleColor);
  }
}

void ScriptPictureBlock(TScriptWriter& script, const TAppearance& look, const TPictureBlock& block) {
  const int u = kScriptCell, gap = kScriptGap, m = kScriptInset;
  const int top = (block.Top - 1) * u, left = (block.Left - 1) * u;
  const int bottom = block.Bottom() * u - gap, right = block.Right() * u - gap;
  script.ScriptRectangle(top, left, bottom, right, 0);
  script.ScriptOutlineColor(look.RiddlePen);
  script.ScriptFillColor(look.BackgroundBrush);
  // The file to import into the frame, named for the editor.
  script.ScriptText(top + m, left + m, bottom - m, right - m, block.FileName);
  script.ScriptFont(look.RiddleFont, ScriptRiddleSize(look.RiddleSize));
  script.ScriptFillColor(look.RiddleColor);
}

namespace {

// Riddles are set on it; nothing is drawn.
class TMeasuringSurface : public TSurfaceBase {
public:
  using TSurfaceBase::TSurfaceBase;
  void FillRect(const TRect&) override {}
  void Rectangle(const TRect&) override {}
  void RoundRect(const TRect&, int, int) override {}
  void LineTo(TPoint p) override { MoveTo(p); }
  void Polygon(const TTriangle&) override {}
  void TextRect(const TRect&, int, int, std::string_view) override {}
  void StretchBitmap(const TRect&, const TBitmapFile&) override {}
};

// Each object as the CorelScript objects that draw it.
class TScriptBackEnd : public TPuzzleBackEnd {
public:
  TScriptBackEnd(TScriptWriter& script, const TAppearance& look) : script_(script), look_(look) {}

  void Begin(const TRect&) override { script_.BeginScript(); }
  void AnswerCell(int x, int y, char letter, bool showLetter) override {
    ScriptAnswerCell(script_, look_, x, y, letter, showLetter);
  }
  void Arrow(const TPlace& place, TClueHalf half) override { ScriptArrow(script_, look_, place, half); }
  void ClueCell(int x, int y, const TRiddleLayout& riddle) override {
    ScriptClueCell(script_, look_, x, y, TextOf(riddle), riddle.Points);
  }
  void DoubleClueCell(int x, int y, const TRiddleLayout& upper, const TRiddleLayout& lower) override {
    ScriptDoubleClueCell(script_, look_, x, y, TextOf(upper), TextOf(lower), upper.Points, lower.Points);
  }
  void PictureBlock(const TPictureBlock& block, const TRect&, const TBitmapFile*) override {
    ScriptPictureBlock(script_, look_, block);
  }
  void End() override { script_.EndScript(); }

private:
  // A typeset riddle keeps its lines, broken by carriage returns.
  static std::string TextOf(const TRiddleLayout& riddle) {
    if (!riddle.Set) return riddle.Explanation;
    std::string lines;
    for (const std::string& line : riddle.Set->Lines) lines += (lines.empty() ? "" : "\r") + line;
    return lines;
  }

  TScriptWriter& script_;
  const TAppearance& look_;
};

}  // namespace

TRenderReport DrawScript(TScriptWriter& script, const TRenderInput& input, int a, const TTextMeasure& measure) {
  TMeasuringSurface measuring(measure);
  TScriptBackEnd backEnd(script, input.Look);
  return DrawPuzzle(backEnd, measuring, input, a);
}

}  // namespace wl
