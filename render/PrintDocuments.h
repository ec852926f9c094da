#pragma once
// The print kinds' files, drawn by the renderer through the vector
// surface: a PDF of one picture, or of a puzzle and its key, on pages of a
// chosen size, each picture centred and scaled to fit inside the margins;
// and an SVG drawing of one picture at its own size. Text stays text
// (selectable, searchable); the PDF embeds the fonts it uses.

#include <span>
#include <string>

#include "ProjectSettings.h"
#include "Renderer.h"

namespace wl {

struct TPageSetup {
  TPdfPage Page = pgA4;
  int MarginMm = kDefaultPdfMargin;
  TKeyLayout KeyLayout = klOwnPage;  // for a puzzle with its key
  TClueShading Shading = shNone;     // which kinds tint their clue cells
  TRiddleFace RiddleFace = rfLook;   // the print kinds' riddle face
};

// What a document names besides its picture (Windows-1251).
struct TDocumentInfo {
  std::string Title;
  std::string Author;
};

// The smallest clue text a printed scanword still reads.
inline constexpr double kFullCellPrintFloor = 6;  // points on paper
inline constexpr double kHalfCellPrintFloor = 5;  // in a half of a double clue cell

// How large the smallest clues come out on paper.
struct TPrintedClues {
  std::string Paper;  // "A4", "A3", ...; "picture": a page of the picture's own size
  double FullPoints = 0;  // the smallest clue of a whole cell, in points; 0: none
  double HalfPoints = 0;  // of a half cell
  bool Readable() const;
};

// A print kind's file, and how its clues print.
struct TPrintDocument {
  std::string Bytes;
  TPrintedClues Clues;
};

// The PDF of pictures: one, or the puzzle then its key, which go on a
// page each (klOwnPage) or on one page, the key half as large under the
// puzzle (klBelow). a is the cell size the pictures are drawn at. On
// pgAuto the paper is A4, A3 or A2, the smallest on which the first page's
// clues keep their floors (A2 when none does): the puzzle's, and the key's
// as it prints under the puzzle, half as large.
TPrintDocument PdfDocument(std::span<const TRenderInput> pictures, const TTextMeasure& measure, int a,
                           const TPageSetup& setup, const TDocumentInfo& info);

// The SVG of a picture, XMax*a by YMax*a pixels; its clues measured as the
// picture prints scaled to the setup's page (as the PDF chooses it).
TPrintDocument SvgDocument(const TRenderInput& picture, const TTextMeasure& measure, int a,
                           const TPageSetup& setup, const TDocumentInfo& info);

// How much smaller the key is under its puzzle.
inline constexpr double kKeyBelowScale = 0.5;

}  // namespace wl
