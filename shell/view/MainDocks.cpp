// The left and bottom dock sites: the Format window (and the Batch window)
// dock there; a site that receives its first window grows to its working
// size.

#include <QApplication>
#include <QDockWidget>

#include "FormatWindow.h"
#include "MainWindow.h"
#include "Shell.h"

namespace wl {
namespace {

constexpr int kLeftSiteWidth = 256;

}  // namespace

void TfmMain::CreateDockSites() {
  setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);
  setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
  AddDockWindow(fmFormat_, Qt::LeftDockWidgetArea);
  fmFormat_->hide();
  focusConnection_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { FocusChanged(old, now); });
}

void TfmMain::AddDockWindow(QDockWidget* window, Qt::DockWidgetArea area) {
  window->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::BottomDockWidgetArea);
  addDockWidget(area, window);
  connect(window, &QDockWidget::dockLocationChanged, this, [this, window](Qt::DockWidgetArea to) {
    if (to == Qt::LeftDockWidgetArea) resizeDocks({window}, {kLeftSiteWidth}, Qt::Horizontal);
    if (to == Qt::BottomDockWidgetArea) resizeDocks({window}, {centralWidget()->height() / 3}, Qt::Vertical);
  });
}

void TfmMain::ShowFormatWindow() {
  // A window that is not docked anywhere goes into the left site; a docked
  // one comes back where it was.
  if (fmFormat_->isFloating() || dockWidgetArea(fmFormat_) == Qt::NoDockWidgetArea) {
    fmFormat_->setFloating(false);
    addDockWidget(Qt::LeftDockWidgetArea, fmFormat_);
  }
  fmFormat_->show();
  fmFormat_->raise();
  if (!fmFormat_->isFloating() && dockWidgetArea(fmFormat_) == Qt::LeftDockWidgetArea)
    resizeDocks({fmFormat_}, {kLeftSiteWidth}, Qt::Horizontal);
}

void TfmMain::FocusChanged(QWidget* old, QWidget* now) {
  const bool wasInside = old && fmFormat_->isAncestorOf(old);
  const bool isInside = now && (now == fmFormat_ || fmFormat_->isAncestorOf(now));
  if (wasInside && !isInside) shell_->FormatWindowLeft();
}

}  // namespace wl
