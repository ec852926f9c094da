#pragma once
// The scheme window: the engine's grid as 35 x 35 pixel tiles, frame
// included, with the build's progress text in its status bar. It only reads
// the grid; whoever owns the engine tells it when to redraw.

#include <QWidget>

#include <string>

#include "GridModel.h"

class QLabel;
class QScrollArea;

namespace wl {

// The grid control: XMax+2 columns and YMax+2 rows of tiles, a 1-pixel line
// between them.
class TSchemeGrid : public QWidget {
public:
  explicit TSchemeGrid(QWidget* parent = nullptr);
  void SetModel(const TGridModel* model);
  // Follows a change of the grid's size.
  void UpdateSize();
  // The tile rectangle of grid column x, row y.
  static QRect TileRect(int x, int y);
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  const TGridModel* model_ = nullptr;
};

class TfmScheme : public QWidget {
public:
  explicit TfmScheme(QWidget* parent = nullptr);
  // The grid to show (owned by the engine; null for none).
  void SetModel(const TGridModel* model);
  // Redraws the grid and shows caption ("<columns> x <rows>") and the
  // progress text (both Windows-1251).
  void Refresh(const std::string& caption, const std::string& statusText);
  TSchemeGrid* Grid() const { return grScheme_; }
  QString StatusText() const;

private:
  TSchemeGrid* grScheme_;
  QScrollArea* scroll_;
  QLabel* status_;
};

}  // namespace wl
