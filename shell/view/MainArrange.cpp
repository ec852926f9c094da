// The arrangement of the child windows: side by side, one above the other,
// cascaded, minimised, and the minimised ones lined up.

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "MainWindow.h"

namespace wl {
namespace {

// The windows that are not minimised, in the order the project makes them
// (a reset remakes the scheme window; it keeps its place).
QList<QMdiSubWindow*> OpenWindows(const QMdiArea& area, const std::array<QMdiSubWindow*, 3>& documents) {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : documents)
    if (window) windows << window;
  for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder))
    if (!windows.contains(window)) windows << window;
  windows.removeIf([](QMdiSubWindow* window) { return !window->isVisible() || window->isMinimized(); });
  return windows;
}

bool AnyMinimized(const QMdiArea& area) {
  for (QMdiSubWindow* window : area.subWindowList())
    if (window->isMinimized()) return true;
  return false;
}

// The area the open windows share: the minimised ones keep the bottom row.
QRect TileArea(const QMdiArea& area, QMdiSubWindow* sample) {
  QRect rect(QPoint(0, 0), area.viewport()->size());
  if (AnyMinimized(area) && sample) rect.setBottom(rect.bottom() - sample->minimumSizeHint().height());
  return rect;
}

void Tile(QMdiArea& area, const QList<QMdiSubWindow*>& windows, bool sideBySide) {
  if (windows.isEmpty()) return;
  for (QMdiSubWindow* window : windows)
    if (window->isMaximized()) window->showNormal();
  const QRect rect = TileArea(area, windows.first());
  const int n = static_cast<int>(windows.size());
  for (int i = 0; i < n; ++i) {
    if (sideBySide) {
      const int left = rect.left() + rect.width() * i / n, right = rect.left() + rect.width() * (i + 1) / n;
      windows[i]->setGeometry(left, rect.top(), right - left, rect.height());
    } else {
      const int top = rect.top() + rect.height() * i / n, bottom = rect.top() + rect.height() * (i + 1) / n;
      windows[i]->setGeometry(rect.left(), top, rect.width(), bottom - top);
    }
  }
}

}  // namespace

void TfmMain::KeepInsideWorkArea(QMdiSubWindow& window) {
  if (window.isMinimized() || window.isMaximized()) return;
  const QRect area(QPoint(0, 0), mdiArea_->viewport()->size());
  QRect place = window.geometry();
  place.setSize(place.size().boundedTo(area.size()));
  if (place.right() > area.right()) place.moveRight(area.right());
  if (place.bottom() > area.bottom()) place.moveBottom(area.bottom());
  if (place.left() < area.left()) place.moveLeft(area.left());
  if (place.top() < area.top()) place.moveTop(area.top());
  if (place != window.geometry()) window.setGeometry(place);
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event) {
  // A work area that narrows (a dock site taking a window, a smaller frame)
  // brings the project's windows inside it again.
  if (watched == mdiArea_->viewport() && event->type() == QEvent::Resize)
    for (QMdiSubWindow* window : subWindows_)
      if (window) KeepInsideWorkArea(*window);
  return QMainWindow::eventFilter(watched, event);
}

void TfmMain::TileVertically() {
  ArrangeAll();
  Tile(*mdiArea_, OpenWindows(*mdiArea_, subWindows_), true);
}

void TfmMain::TileHorizontally() {
  ArrangeAll();
  Tile(*mdiArea_, OpenWindows(*mdiArea_, subWindows_), false);
}

void TfmMain::Cascade() { mdiArea_->cascadeSubWindows(); }

void TfmMain::MinimizeAll() {
  for (QMdiSubWindow* window : mdiArea_->subWindowList()) window->showMinimized();
  ArrangeAll();
}

void TfmMain::ArrangeAll() {
  // The minimised windows in a row along the bottom, in creation order.
  int left = 0;
  const int bottom = mdiArea_->viewport()->height();
  for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
    if (!window->isMinimized()) continue;
    const QSize size = window->size();
    window->move(left, bottom - size.height());
    left += size.width();
  }
}

}  // namespace wl
