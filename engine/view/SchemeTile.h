#pragma once
// One tile of the scheme window: a cell of the engine's grid drawn with its
// kind, its place numbers and its letter, or a frame cell with the grid's
// column or row number.

#include <QColor>
#include <QFont>
#include <QRect>

#include "GridModel.h"

class QPainter;

namespace wl {

inline constexpr int kSchemeTileSize = 35;

// The scheme's colours (the platform's named colours, and sky blue).
namespace scheme_colours {
inline const QColor Silver{192, 192, 192};
inline const QColor SkyBlue{166, 202, 240};
inline const QColor Red{255, 0, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Grey{128, 128, 128};
inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};
}  // namespace scheme_colours

// The small font of the scheme window, regular or bold.
QFont SchemeFont(bool bold);

// Draws the cell at grid column x, row y (frame included) into rect.
// model may be null: a grid that does not exist yet is all background.
void DrawSchemeCell(QPainter& painter, const QRect& rect, const TGridModel* model, int x, int y);

}  // namespace wl
