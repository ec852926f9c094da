#pragma once
// Where the cells, arrows and fonts of a rendering go for a cell size of
// a pixels. All divisions round toward zero.

#include <optional>

#include "PlaceList.h"
#include "Surface.h"

namespace wl {

inline constexpr int kNominalCellSize = 69;

struct TCellGeometry {
  int A = kNominalCellSize;  // cell size
  int H = 0;                 // half cell: cell centres
  int Q = 0;                 // arrow unit: stub, bend and arrowhead size
  int R = 0;                 // width and height of a rounded cell's corner ellipse

  // The square of cell (x, y), 1-based.
  TRect CellSquare(int x, int y) const { return {(x - 1) * A, (y - 1) * A, x * A, y * A}; }
  // The outline drawn for a cell: the square less its last row and column.
  TRect CellOutline(int x, int y) const { return {(x - 1) * A, (y - 1) * A, x * A - 1, y * A - 1}; }
  // The box text is centred in.
  TRect CellTextBox(int x, int y) const { return {(x - 1) * A + 1, (y - 1) * A + 1, x * A - 2, y * A - 2}; }
  TPoint Centre(int x, int y) const { return {(x - 1) * A + H, (y - 1) * A + H}; }
};

TCellGeometry CellGeometryOf(int a);

// The picture of a grid: XMax*a by YMax*a pixels.
struct TPictureSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const TPictureSize&) const = default;
};
TPictureSize PictureSizeOf(const TPlaceList& grid, int a);

// A font size in points at the nominal cell size, scaled to cell size a.
int ScaledFontSize(int points, int a);

enum TArrowCase {
  acAcrossBent,     // across, clue off the word's row
  acAcrossStraight, // across, clue directly before the word
  acDownBent,       // down, clue off the word's column
  acDownStraight,   // down, clue directly above the word
};

// Which part of its clue cell a place's clue takes.
enum TClueHalf {
  chWhole,
  chUpper,  // of a double clue cell
  chLower,
};

// Where a bent arrow's head goes: as the first versions drew it, or always
// inside the first letter's cell (the print kinds: the first versions'
// head for a word that starts diagonally behind its clue's row or column
// reaches the border between the first two letters).
enum class TArrowFit { afSeed, afInsideFirstCell };

// The arrow from a place's clue cell to its first letter.
struct TArrow {
  TArrowCase Case = acAcrossStraight;
  TPoint Clue;                    // centre of the clue cell, or of its half
  TPoint Point;                   // where the line from the clue ends, in the first letter cell
  std::optional<TPoint> BendEnd;  // the bend along the word, for bent arrows
  TTriangle Head;                 // in drawing order
};

// An arrow from half of a double clue cell leaves from that half's centre;
// one whose word starts in the clue cell's row runs at the half's height,
// so the upper half's arrow never lies on the line between the halves.
TArrow ArrowOf(const TPlace& place, int a, TClueHalf half = chWhole, TArrowFit fit = TArrowFit::afSeed);

}  // namespace wl
