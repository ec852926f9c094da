#include "WizardGrid.h"

#include <QMouseEvent>
#include <QPainter>

namespace wl {

void ToggleWizardCell(TProjectSettings& settings, int col, int row, bool mirrorCols, bool mirrorRows) {
  const char mark = settings.IsExcluded(row, col) ? 0 : kExcludedMark;
  const int mirrorCol = settings.GridCols() - 1 - col;
  const int mirrorRow = settings.GridRows() - 1 - row;
  settings.SetCellMark(row, col, mark);
  if (mirrorCols) settings.SetCellMark(row, mirrorCol, mark);
  if (mirrorRows) settings.SetCellMark(mirrorRow, col, mark);
  if (mirrorCols && mirrorRows) settings.SetCellMark(mirrorRow, mirrorCol, mark);
}

TWizardGrid::TWizardGrid(TProjectSettings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
  setMouseTracking(true);
  setFixedSize(sizeHint());
}

QSize TWizardGrid::sizeHint() const {
  return {settings_.GridCols() * kWizardCellPitch + 1, settings_.GridRows() * kWizardCellPitch + 1};
}

void TWizardGrid::Refresh() {
  setFixedSize(sizeHint());
  update();
}

bool TWizardGrid::CellAt(const QPoint& point, int& col, int& row) const {
  if (point.x() < 0 || point.y() < 0) return false;
  col = point.x() / kWizardCellPitch;
  row = point.y() / kWizardCellPitch;
  return row < settings_.GridRows() && col < settings_.GridCols();
}

void TWizardGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int cols = settings_.GridCols();
  const int rows = settings_.GridRows();
  // The lines: the grid's area in silver, the cells drawn over it.
  painter.fillRect(QRect(0, 0, cols * kWizardCellPitch, rows * kWizardCellPitch), QColor(192, 192, 192));
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      const QColor colour = settings_.IsExcluded(row, col) ? QColor(128, 128, 128) : QColor(255, 255, 255);
      painter.fillRect(col * kWizardCellPitch, row * kWizardCellPitch, kWizardCellPitch - 1, kWizardCellPitch - 1,
                       colour);
    }
}

void TWizardGrid::mousePressEvent(QMouseEvent* event) {
  int col = 0, row = 0;
  if (event->button() != Qt::LeftButton || !CellAt(event->position().toPoint(), col, row)) return;
  ToggleWizardCell(settings_, col, row, MirrorCols && MirrorCols(), MirrorRows && MirrorRows());
  update();
}

void TWizardGrid::mouseMoveEvent(QMouseEvent* event) {
  int col = 0, row = 0;
  if (CellAt(event->position().toPoint(), col, row) && OnPosition) OnPosition(col, row);
}

}  // namespace wl
