#pragma once
// The wizard's grid editor: the project's cells as 12 x 12 pixel squares
// with 1-pixel lines between them (a pitch of 13 pixels: squares large
// enough to hit), white for a usable cell and grey for an excluded one. A click toggles a cell and, with symmetric
// filling, its mirror cells; moving the pointer reports the cell under it.

#include <QWidget>

#include <functional>

#include "ProjectSettings.h"

namespace wl {

inline constexpr int kWizardCellPitch = 13;

// Toggles the cell at (col, row) and gives its mirror cells the same new
// state: across the middle column with mirrorCols, across the middle row
// with mirrorRows, and the opposite corner with both.
void ToggleWizardCell(TProjectSettings& settings, int col, int row, bool mirrorCols, bool mirrorRows);

class TWizardGrid : public QWidget {
public:
  TWizardGrid(TProjectSettings& settings, QWidget* parent = nullptr);

  // Which symmetric fillings are on (the wizard's two check boxes).
  std::function<bool()> MirrorCols;
  std::function<bool()> MirrorRows;
  // The pointer is over the cell (col, row), both from 0.
  std::function<void(int col, int row)> OnPosition;

  QSize sizeHint() const override;
  // Takes the size of the current grid and redraws.
  void Refresh();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  // The cell under a point, false outside the grid.
  bool CellAt(const QPoint& point, int& col, int& row) const;

  TProjectSettings& settings_;
};

}  // namespace wl
