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
};

// What a document names besides its picture (Windows-1251).
struct TDocumentInfo {
  std::string Title;
  std::string Author;
};

// The PDF of pictures: one, or the puzzle then its key, which go on a
// page each (klOwnPage) or on one page, the key half as large under the
// puzzle (klBelow). a is the cell size the pictures are drawn at.
std::string PdfBytes(std::span<const TRenderInput> pictures, const TTextMeasure& measure, int a,
                     const TPageSetup& setup, const TDocumentInfo& info);

// The SVG of a picture, XMax*a by YMax*a pixels.
std::string SvgBytes(const TRenderInput& picture, const TTextMeasure& measure, int a, const TDocumentInfo& info);

// How much smaller the key is under its puzzle.
inline constexpr double kKeyBelowScale = 0.5;

}  // namespace wl
