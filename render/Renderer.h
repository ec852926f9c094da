#pragma once
// Drawing a finished (or partly filled) scanword: the answer cells with
// their letters, then every filled place's arrow and clue cell with its
// riddle. The routine only reads the grid, the entries and the appearance.

#include <functional>
#include <string>
#include <vector>

#include "Appearance.h"
#include "GridModel.h"
#include "ScriptWriter.h"
#include "Surface.h"

namespace wl {

class TWordList;

// The word-list text of the entry placed at a filled place's anchor, or
// an empty text when it cannot be read.
using TEntryTextOf = std::function<std::string(const TCell& anchor)>;

// Entry texts through the grid's letter tree and the word list.
TEntryTextOf WordListEntryText(const TGridModel& grid, const TWordList& words);

// What a rendering reads.
struct TRenderInput {
  const TGridModel& Grid;
  const TAppearance& Look;
  TEntryTextOf EntryText;
  // The key shows the letters (the seed's picture); the puzzle leaves the
  // letter cells empty for the solver.
  bool ShowLetters = true;
};

// The riddle of an entry: the text after its first blank, trimmed, or the
// whole text trimmed when it has no blank.
std::string RiddleOf(const std::string& entryText);

// The riddle of the place anchored at anchor; empty without entry texts.
std::string ExplanationOf(const TRenderInput& input, const TCell& anchor);

// The anchors of the places 1..PlaceCount that hold a word, in drawing
// order (columns left to right, each from the top). A cell that anchored a
// place the layout has removed since may still hold its word and be a
// letter of another place: it is no anchor.
std::vector<const TCell*> FilledAnchors(const TGridModel& grid);

// What a rendering has to tell besides its picture.
struct TRenderReport {
  // Typeset riddles that do not fit their cells even at the smallest size,
  // in drawing order; they are drawn cut.
  std::vector<std::string> UnfittedRiddles;
};

// Draws the picture onto surface, sized XMax*a by YMax*a by the caller.
// With script, the script is begun, every object is written as it is
// drawn, and the script is ended.
TRenderReport DrawPreview(TSurface& surface, const TRenderInput& input, int a, TScriptWriter* script = nullptr);

}  // namespace wl
