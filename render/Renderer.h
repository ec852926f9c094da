#pragma once
// Drawing a finished (or partly filled) scanword: the answer cells with
// their letters, then every filled place's arrow and clue cell with its
// riddle. The renderer decides what is drawn, in which order, and how each
// riddle is set; a back end draws each object in its own form: onto a
// drawing surface (DrawPreview: the bitmap, the metafiles, PDF and SVG) or
// as CorelScript objects (DrawScript, ScriptWriter.h). The renderer only
// reads the place list, the entries and the appearance.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Appearance.h"
#include "CellGeometry.h"
#include "PlaceList.h"
#include "Surface.h"
#include "Typesetting.h"

namespace wl {

class TWordList;

// The word-list text of a filled place's entry, or an empty text when it
// cannot be read.
using TEntryTextOf = std::function<std::string(const TPlace& place)>;

// Entry texts from the word list, by the places' entry indexes.
TEntryTextOf WordListEntryText(const TWordList& words);

// The smallest riddle sizes the page a rendering prints on still reads,
// in the rendering's points at its cell size (fractions kept); 0: no page
// to aim at. A rendering for a page sets its riddles in exact sizes
// (TFont::ExactSize), the aims among them; without a page, in whole
// points, as the seed's kinds draw them.
struct TRiddleAims {
  double Full = 0;  // riddles of whole cells
  double Half = 0;  // of the halves of double clue cells
  bool ForPage() const { return Full > 0 || Half > 0; }
};

// What a rendering reads.
struct TRenderInput {
  const TPlaceList& Places;
  const TAppearance& Look;
  TEntryTextOf EntryText;
  // The key shows the letters (the seed's picture); the puzzle leaves the
  // letter cells empty for the solver.
  bool ShowLetters = true;
  // Riddles set larger than their start size where a page asks for it:
  // a half cell's riddle up to the whole cells' size (the appearance's
  // riddle size stays the largest any riddle is set in).
  TRiddleAims Aims = {};
};

// The same rendering in another look.
inline TRenderInput WithLook(const TRenderInput& input, const TAppearance& look) {
  return TRenderInput{input.Places, look, input.EntryText, input.ShowLetters, input.Aims};
}

// The riddle of an entry: the text after its first blank, trimmed, or the
// whole text trimmed when it has no blank.
std::string RiddleOf(const std::string& entryText);

// The riddle of a filled place; empty without entry texts.
std::string ExplanationOf(const TRenderInput& input, const TPlace& place);

// The places that hold a word, in drawing order.
std::vector<const TPlace*> FilledPlaces(const TPlaceList& places);

// Of the two places of a double clue cell, whether one takes the cell's
// upper half: the one whose first letter stands higher, across first on a
// tie, so that each arrow leaves the cell on its own half's side.
bool TakesUpperHalf(const TPlace& one, const TPlace& other);

// What a rendering has to tell besides its picture.
struct TRenderReport {
  // Typeset riddles that do not fit their cells even at the smallest size,
  // in drawing order; they are drawn cut.
  std::vector<std::string> UnfittedRiddles;
  // The smallest font a riddle of a whole cell and of a half cell is set
  // in, in the surface's points at this cell size; 0: no such riddle.
  double SmallestFullSize = 0;
  double SmallestHalfSize = 0;
};

// A riddle as the renderer set it, at cell size a.
struct TRiddleLayout {
  std::string Explanation;
  // The size it is set in: points at the nominal cell size.
  int Points = 0;
  // Set for a page (TRiddleAims::ForPage): the exact size at this cell
  // size, which Points only approximates; 0: Points scaled.
  double ExactSize = 0;
  // Its lines when typeset; none under the classic layout, where the back
  // end wraps the explanation itself.
  std::optional<TTypesetText> Set;
  TRect Outline;  // of the clue cell, or of its half
  TRect Box;      // the text is centred in
};

// The appearance's riddle font; each riddle sets its size.
TFont RiddleFontOf(const TAppearance& look);

// What a rendering draws, object by object, in drawing order.
class TPuzzleBackEnd {
public:
  virtual ~TPuzzleBackEnd() = default;
  // First: the background of the whole picture.
  virtual void Begin(const TRect& picture) = 0;
  // A letter cell (pass 1); without showLetter (the puzzle) it stays empty.
  virtual void AnswerCell(int x, int y, char letter, bool showLetter) = 0;
  // A filled place's arrow from its clue cell (or the half it takes) to its
  // first letter.
  virtual void Arrow(const TPlace& place, TClueHalf half) = 0;
  // The clue cell at (x, y), over the arrow's start.
  virtual void ClueCell(int x, int y, const TRiddleLayout& riddle) = 0;
  // A clue cell heading two places, as its upper and lower halves.
  virtual void DoubleClueCell(int x, int y, const TRiddleLayout& upper, const TRiddleLayout& lower) = 0;
  // A picture block over outline (the outlines of its cells joined), after
  // every arrow: bitmap fitted inside, or the frame alone when its file
  // cannot be read (null).
  virtual void PictureBlock(const TPictureBlock& block, const TRect& outline, const TBitmapFile* bitmap) = 0;
  virtual void End() = 0;
};

// The outline of a picture block at cell size a.
TRect PictureOutline(const TPictureBlock& block, int a);

// Where a bitmap of width by height pixels stands inside outline: as large
// as fits within a pixel's margin, its proportions kept, centred.
TRect FittedPicture(const TRect& outline, int width, int height);

// Draws the picture, XMax*a by YMax*a, through backEnd. Riddles are set in
// measuring's fonts (any surface: every one measures through the same
// TTextMeasure); its font is left changed.
TRenderReport DrawPuzzle(TPuzzleBackEnd& backEnd, TSurface& measuring, const TRenderInput& input, int a);

// What DrawPuzzle would report, drawing nothing.
TRenderReport MeasurePuzzle(TSurface& measuring, const TRenderInput& input, int a);

// How a picture is drawn for its kind. The seed's kinds (the bitmap, the
// metafiles, the script) keep the first versions' picture; the print kinds
// (PDF, SVG) are drawn for paper: each cell's outline on its square's
// edges, so that neighbours share one border line however far the page is
// zoomed in (the seed leaves a pixel between two outlines); the key's
// letters darker than the look's default silver, which is pale on paper
// (a colour the user chose stays); and every arrow's head inside the first
// letter's cell (TArrowFit).
enum class TDrawing { drSeed, drPaper };

// The letter colour of the key drawn in the drawing.
TColor LetterColorOf(const TAppearance& look, TDrawing drawing);
inline constexpr TColor kPaperLetterColor = 0x606060;
// The outline a cell (or half cell) is drawn with in a picture: on paper
// its right and bottom lines lie on the next cell's left and top lines (the
// seed leaves a pixel between them); at the picture's edge they stay inside.
TRect DrawnOutline(TRect outline, const TRect& picture, TDrawing drawing);
// How the drawing fits its arrows.
TArrowFit ArrowFitOf(TDrawing drawing);

// Draws the picture onto surface, sized XMax*a by YMax*a by the caller.
TRenderReport DrawPreview(TSurface& surface, const TRenderInput& input, int a, TDrawing drawing = TDrawing::drSeed);

}  // namespace wl
