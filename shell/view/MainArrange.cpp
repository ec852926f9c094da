// The arrangement of the child windows: side by side, one above the other,
// cascaded, minimised, and the minimised ones lined up. The project's
// windows keep their places when the work area changes (a dock site that
// opens or closes, a frame made smaller or larger): tiled windows are tiled
// again; windows the user has moved or resized since keep the user's
// places, shrunk in proportion where the area no longer holds them.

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

bool AnyMaximized(const QMdiArea& area) {
  for (QMdiSubWindow* window : area.subWindowList())
    if (window->isMaximized()) return true;
  return false;
}

// The area the open windows share: the minimised ones keep the bottom row.
QRect TileArea(const QMdiArea& area, QMdiSubWindow* sample) {
  QRect rect(QPoint(0, 0), area.viewport()->size());
  if (AnyMinimized(area) && sample) rect.setBottom(rect.bottom() - sample->minimumSizeHint().height());
  return rect;
}

// The i-th of n places that share rect side by side or one above the other.
QRect TileSlot(const QRect& rect, int i, int n, bool sideBySide) {
  if (sideBySide) {
    const int left = rect.left() + rect.width() * i / n, right = rect.left() + rect.width() * (i + 1) / n;
    return {left, rect.top(), right - left, rect.height()};
  }
  const int top = rect.top() + rect.height() * i / n, bottom = rect.top() + rect.height() * (i + 1) / n;
  return {rect.left(), top, rect.width(), bottom - top};
}

// A place the user chose in an area of size `chosenIn`, in an area of size
// `area`: as it was while the area holds it; else its edges scaled by the
// area's shrinking, which keeps windows that did not overlap apart.
QRect FitPlace(const QRect& place, const QSize& chosenIn, const QSize& area) {
  if (chosenIn.isEmpty() || (chosenIn.width() <= area.width() && chosenIn.height() <= area.height()))
    return place;
  const auto scale = [](int edge, int from, int to) {
    return to >= from ? edge : static_cast<int>(static_cast<long long>(edge) * to / from);
  };
  const int left = scale(place.left(), chosenIn.width(), area.width());
  const int right = scale(place.left() + place.width(), chosenIn.width(), area.width());
  const int top = scale(place.top(), chosenIn.height(), area.height());
  const int bottom = scale(place.top() + place.height(), chosenIn.height(), area.height());
  return {left, top, right - left, bottom - top};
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
  if (place != window.geometry()) SetPlace(window, place);
}

void TfmMain::SetPlace(QMdiSubWindow& window, const QRect& place) {
  ++arranging_;
  window.setGeometry(place);
  --arranging_;
}

std::optional<QRect> TfmMain::TiledPlace(const QMdiSubWindow& window) const {
  if (placesMode_ == TPlacesMode::pmUser) return std::nullopt;
  const QList<QMdiSubWindow*> windows = OpenWindows(*mdiArea_, subWindows_);
  const qsizetype at = windows.indexOf(const_cast<QMdiSubWindow*>(&window));
  if (at < 0) return std::nullopt;
  return TileSlot(TileArea(*mdiArea_, windows.first()), static_cast<int>(at), static_cast<int>(windows.size()),
                  placesMode_ == TPlacesMode::pmSideBySide);
}

void TfmMain::Tile(bool sideBySide) {
  ArrangeAll();
  placesMode_ = sideBySide ? TPlacesMode::pmSideBySide : TPlacesMode::pmAbove;
  const QList<QMdiSubWindow*> windows = OpenWindows(*mdiArea_, subWindows_);
  if (windows.isEmpty()) return;
  ++arranging_;
  for (QMdiSubWindow* window : windows)
    if (window->isMaximized()) window->showNormal();
  const QRect rect = TileArea(*mdiArea_, windows.first());
  const int n = static_cast<int>(windows.size());
  for (int i = 0; i < n; ++i) windows[i]->setGeometry(TileSlot(rect, i, n, sideBySide));
  --arranging_;
}

void TfmMain::WindowPlaced(QMdiSubWindow& window) {
  // Only the user's own moves count: the arrangement's, a window's showing,
  // and a maximised or minimised window's are none.
  if (arranging_ > 0 || !window.isVisible() || window.isMinimized() || window.isMaximized()) return;
  if (AnyMaximized(*mdiArea_)) return;
  if (const auto tiled = TiledPlace(window); tiled && *tiled == window.geometry()) return;
  RememberUserPlaces();
}

void TfmMain::RememberUserPlaces() {
  placesMode_ = TPlacesMode::pmUser;
  userArea_ = mdiArea_->viewport()->size();
  for (int i = 0; i < 3; ++i)
    userPlaces_[i] = subWindows_[i] && !subWindows_[i]->isMinimized() ? subWindows_[i]->geometry() : QRect();
}

void TfmMain::WorkAreaChanged() {
  // A maximised window fills the area by itself.
  if (AnyMaximized(*mdiArea_)) return;
  if (placesMode_ != TPlacesMode::pmUser) return Tile(placesMode_ == TPlacesMode::pmSideBySide);
  const QSize area = mdiArea_->viewport()->size();
  for (int i = 0; i < 3; ++i) {
    QMdiSubWindow* window = subWindows_[i];
    if (!window || window->isMinimized()) continue;
    if (userPlaces_[i].isValid()) SetPlace(*window, FitPlace(userPlaces_[i], userArea_, area));
    KeepInsideWorkArea(*window);
  }
}

std::optional<QRect> TfmMain::UserPlace(TDocumentKind kind) const {
  const int i = static_cast<int>(kind);
  if (placesMode_ != TPlacesMode::pmUser || kind == TDocumentKind::dkNone || !userPlaces_[i].isValid())
    return std::nullopt;
  return FitPlace(userPlaces_[i], userArea_, mdiArea_->viewport()->size());
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == mdiArea_->viewport() && type == QEvent::Resize) WorkAreaChanged();
  if (type == QEvent::Move || type == QEvent::Resize)
    for (QMdiSubWindow* window : subWindows_)
      if (window && watched == window) WindowPlaced(*window);
  return QMainWindow::eventFilter(watched, event);
}

void TfmMain::TileVertically() { Tile(true); }

void TfmMain::TileHorizontally() { Tile(false); }

void TfmMain::Cascade() {
  ++arranging_;
  mdiArea_->cascadeSubWindows();
  --arranging_;
  // The windows keep the cascade as they would the user's places.
  RememberUserPlaces();
}

void TfmMain::MinimizeAll() {
  for (QMdiSubWindow* window : mdiArea_->subWindowList()) window->showMinimized();
  ArrangeAll();
}

void TfmMain::ArrangeAll() {
  // The minimised windows in a row along the bottom, in creation order.
  int left = 0;
  const int bottom = mdiArea_->viewport()->height();
  ++arranging_;
  for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
    if (!window->isMinimized()) continue;
    const QSize size = window->size();
    window->move(left, bottom - size.height());
    left += size.width();
  }
  --arranging_;
}

}  // namespace wl
