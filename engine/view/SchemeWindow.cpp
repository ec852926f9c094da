/*
 * Shows a grid model as a scrollable field of tiles above a status line. The window hands the
 * model pointer to its grid widget, which reads the cells anew at each paint. Nothing here notices
 * a change in the model, so Refresh has to follow one, and the pointer must stay valid until
 * SetModel replaces it.
 */
#include "SchemeWindow.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

#include "QtText.h"
#include "SchemeTile.h"

namespace wl {
namespace {

constexpr int kPitch = kSchemeTileSize + 1;

}  // namespace

TSchemeGrid::TSchemeGrid(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("grScheme"));
  // Qt does not clear the background for this widget, so paintEvent must fill the whole dirty area
  // itself, even without a grid.
  setAttribute(Qt::WA_OpaquePaintEvent);
  UpdateSize();
}

void TSchemeGrid::SetModel(const TGridModel* model) {
  model_ = model;
  UpdateSize();
  update();
}

QSize TSchemeGrid::sizeHint() const {
  const int cols = model_ && model_->Exists() ? model_->XMax + 2 : 0;
  const int rows = model_ && model_->Exists() ? model_->YMax + 2 : 0;
  return {cols * kPitch, rows * kPitch};
}

void TSchemeGrid::UpdateSize() { resize(sizeHint()); }

QRect TSchemeGrid::TileRect(int x, int y) { return {x * kPitch, y * kPitch, kSchemeTileSize, kSchemeTileSize}; }

void TSchemeGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The lines between the tiles.
  painter.fillRect(event->rect(), scheme_colours::Silver);
  if (!model_ || !model_->Exists()) return;
  const QRect dirty = event->rect();
  // Only tiles touching the dirty area are drawn: pixels 40 to 100 give columns 1 to 2 at a pitch
  // of 36. XMax + 1 is the far frame column.
  const int firstX = std::max(0, dirty.left() / kPitch), lastX = std::min(model_->XMax + 1, dirty.right() / kPitch);
  const int firstY = std::max(0, dirty.top() / kPitch), lastY = std::min(model_->YMax + 1, dirty.bottom() / kPitch);
  for (int x = firstX; x <= lastX; ++x)
    for (int y = firstY; y <= lastY; ++y) DrawSchemeCell(painter, TileRect(x, y), model_, x, y);
}

TfmScheme::TfmScheme(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fmScheme"));
  grScheme_ = new TSchemeGrid;
  scroll_ = new QScrollArea(this);
  scroll_->setWidget(grScheme_);
  // The grid keeps its own size and the area scrolls over it, so UpdateSize has to call resize
  // itself.
  scroll_->setWidgetResizable(false);
  scroll_->setBackgroundRole(QPalette::Dark);
  auto* statusBar = new QStatusBar(this);
  statusBar->setSizeGripEnabled(false);
  status_ = new QLabel(statusBar);
  status_->setObjectName(QStringLiteral("lbStatus"));
  status_->setMinimumWidth(50);
  statusBar->addWidget(status_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(scroll_, 1);
  layout->addWidget(statusBar);
  resize(812, 409);
}

void TfmScheme::SetModel(const TGridModel* model) { grScheme_->SetModel(model); }

void TfmScheme::Refresh(const std::string& caption, const std::string& statusText) {
  setWindowTitle(FromCp1251(caption));
  status_->setText(FromCp1251(statusText));
  grScheme_->UpdateSize();
  grScheme_->update();
}

QString TfmScheme::StatusText() const { return status_->text(); }

}  // namespace wl
