#pragma once
// The CorelDraw script: CorelScript commands that draw the puzzle as
// editable objects. It is a back end of the renderer (Renderer.h), so the
// script lists the objects in the picture's order.
//
// Lengths are in CorelScript units, 69000 to a cell, y measured downward
// and written negated. Word-list text is spelled out character by
// character (CSCCHR), never written literally.

#include <string>
#include <string_view>
#include <vector>

#include "Appearance.h"
#include "PlaceList.h"
#include "Renderer.h"

namespace wl {

inline constexpr int kScriptCell = 69000;        // cell pitch
inline constexpr int kScriptGap = 1000;          // rectangles stop short of the next cell
inline constexpr int kScriptInset = 1380;        // text frames inside the cell edge
inline constexpr int kDefaultCDRVersion = 10;

// Each character's Windows-1251 code as "CHR(c)+", then an empty string
// literal: "ab" -> CHR(97)+CHR(98)+"".
std::string CSCCHR(std::string_view text);

int ScriptAnswerSize(int answerSize);  // AnswerSize * 1380 div 200
int ScriptRiddleSize(int riddleSize);  // RiddleSize * 1380 div 300

class TScriptWriter {
public:
  TScriptWriter(std::string projectName, int cdrVersion)
      : projectName_(std::move(projectName)), cdrVersion_(cdrVersion) {}

  // Clears the text, then writes the header naming the project and the
  // CorelDraw automation object of the version.
  void BeginScript();
  void EndScript();
  void ScriptRectangle(int top, int left, int bottom, int right, int radius);
  void ScriptText(int top, int left, int bottom, int right, std::string_view text);
  void ScriptFont(std::string_view family, int size);
  void ScriptOutlineColor(TColor color);
  void ScriptFillColor(TColor color);
  void ScriptLine(int x0, int y0, int x1, int y1, TColor color);
  void ScriptArrowHeads();
  void ScriptArrowEnd(bool straight);

  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines, each ended by CR LF: the contents of a ".csc" file.
  std::string Text() const;

private:
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  void StoreColor(TColor color);

  std::string projectName_;
  int cdrVersion_;
  std::vector<std::string> lines_;
};

// The script of a rendering at cell size a: begun, every object written in
// drawing order, ended. Riddles are set as the picture at a sets them,
// measured through measure; the script's lengths and sizes are those of
// the nominal cell size.
TRenderReport DrawScript(TScriptWriter& script, const TRenderInput& input, int a, const TTextMeasure& measure);

// The objects of one cell or arrow, as a rendering writes them.
// Without showLetter (the puzzle) the cell has no text object.
void ScriptAnswerCell(TScriptWriter& script, const TAppearance& look, int x, int y, char letter,
                      bool showLetter = true);
void ScriptArrow(TScriptWriter& script, const TAppearance& look, const TPlace& place, TClueHalf half);
// The riddle's text (its lines broken by carriage returns when typeset) in
// the riddle font at riddleSize, points at the nominal cell size.
void ScriptClueCell(TScriptWriter& script, const TAppearance& look, int clueX, int clueY,
                    std::string_view explanation, int riddleSize);
// A double clue cell: its upper and lower halves, each with its riddle at
// its size.
void ScriptDoubleClueCell(TScriptWriter& script, const TAppearance& look, int clueX, int clueY,
                          std::string_view upper, std::string_view lower, int upperSize, int lowerSize);

// A picture block: its frame, and in it the name of the bitmap file the
// editor imports there.
void ScriptPictureBlock(TScriptWriter& script, const TAppearance& look, const TPictureBlock& block);

}  // namespace wl
