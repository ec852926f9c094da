// The project's windows: made and destroyed with the shell's documents,
// redrawn when the shell says their document changed, and reporting which
// of them is the active one.

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QStatusBar>

#include <functional>

#include "MainWindow.h"
#include "PreviewWindow.h"
#include "QtText.h"
#include "SchemeWindow.h"
#include "Shell.h"
#include "VocabularyWindow.h"

namespace wl {
namespace {

// A document window whose close box does not destroy it: the window is
// minimised (the shell destroys documents).
class TDocumentSubWindow : public QMdiSubWindow {
public:
  TDocumentSubWindow(TDocumentKind kind, std::function<void(TDocumentKind)> onClose)
      : kind_(kind), onClose_(std::move(onClose)) {}

  TDocumentKind Kind() const { return kind_; }

protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (onClose_) onClose_(kind_);
    showMinimized();
    // A closed window hands the activation on, as a minimised one does.
    if (QMdiArea* area = mdiArea(); area && area->activeSubWindow() == this) area->activateNextSubWindow();
  }

private:
  TDocumentKind kind_;
  std::function<void(TDocumentKind)> onClose_;
};

int Slot(TDocumentKind kind) { return static_cast<int>(kind); }
}  // namespace

QMdiSubWindow* TfmMain::SubWindow(TDocumentKind kind) const {
  return kind == TDocumentKind::dkNone ? nullptr : subWindows_[Slot(kind)];
}

void TfmMain::FollowShell() {
  TShellEvents& events = shell_->Events();
  events.DocumentCreated.Connect([this](TDocumentKind kind) { CreateDocumentWindow(kind); });
  events.DocumentDestroyed.Connect([this](TDocumentKind kind) { DestroyDocumentWindow(kind); });
  events.ShowDocument.Connect([this](TDocumentKind kind) { ShowDocumentWindow(kind); });
  events.VocabularyChanged.Connect([this] { RefreshVocabulary(); });
  events.SchemeChanged.Connect([this] { RefreshScheme(); });
  events.PreviewChanged.Connect([this] { RefreshPreview(); });
  events.TitleChanged.Connect([this] { setWindowTitle(FromCp1251(shell_->MainWindowTitle())); });
  // A batch run shows no message box: its warnings go to the status bar.
  events.BatchWarning.Connect([this](const std::string& text) { statusBar()->showMessage(FromCp1251(text)); });
  events.FileUsed.Connect([this](const std::string& file) { ProjectUsed(file); });
  events.StatusMessage.Connect([this](const std::string& text) { statusBar()->showMessage(FromCp1251(text), 10000); });
  events.BusyChanged.Connect([this](bool busy) { busyBar_->setVisible(busy); });
  events.Quit.Connect([this] {
    quitting_ = true;
    close();
  });
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) { SubWindowActivated(window); });
}

void TfmMain::CreateDocumentWindow(TDocumentKind kind) {
  QMdiSubWindow* previous = mdiArea_->activeSubWindow();
  QWidget* content = nullptr;
  QSize size;
  switch (kind) {
    case TDocumentKind::dkVocabulary: {
      fmVoc_ = new TfmVoc;
      fmVoc_->SetVocabulary(shell_->Project()->Vocabulary());
      fmVoc_->OnToggleCheck = [this](int entry) { shell_->ToggleCheck(entry); };
      fmVoc_->OnCurrentEntry = [this](int entry) { shell_->SetCurrentEntry(entry); };
      fmVoc_->OnCommand = [this](TWordDialogMode command) {
        switch (command) {
          case TWordDialogMode::wdAdd: shell_->Execute(TCommandId::AddWord); break;
          case TWordDialogMode::wdEdit: shell_->Execute(TCommandId::EditWord); break;
          case TWordDialogMode::wdDelete: shell_->Execute(TCommandId::DeleteWord); break;
        }
      };
      content = fmVoc_;
      size = {674, 438};
      break;
    }
    case TDocumentKind::dkScheme:
      fmScheme_ = new TfmScheme;
      fmScheme_->SetModel(&shell_->Project()->Engine()->Model());
      content = fmScheme_;
      size = {812, 409};
      break;
    case TDocumentKind::dkPreview:
      fmView_ = new TfmView;
      content = fmView_;
      size = {600, 500};
      break;
    case TDocumentKind::dkNone: return;
  }
  auto* window = new TDocumentSubWindow(kind, [this](TDocumentKind closed) { DocumentWindowClosed(closed); });
  window->setWidget(content);
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  ++arranging_;
  mdiArea_->addSubWindow(window);
  subWindows_[Slot(kind)] = window;
  window->installEventFilter(this);  // the user's moves (WindowPlaced)
  window->resize(size);
  // A scheme window remade by a reset takes the old one's place (and its
  // maximised state) and leaves the active window as it was; a preview
  // remade for another output kind takes the old one's place.
  const bool remade = kind == TDocumentKind::dkScheme && schemeGeometry_.isValid();
  if (remade) window->setGeometry(schemeGeometry_);
  if (kind == TDocumentKind::dkPreview && previewGeometry_.isValid()) window->setGeometry(previewGeometry_);
  window->show();
  --arranging_;
  KeepInsideWorkArea(*window);
  if (remade && schemeMaximized_) {
    // The maximised window was the active one (activating another would
    // have maximised that one instead).
    window->showMaximized();
    mdiArea_->setActiveSubWindow(window);
  } else if (remade && previous && previous != window && mdiArea_->subWindowList().contains(previous)) {
    mdiArea_->setActiveSubWindow(previous);
  }

  switch (kind) {
    case TDocumentKind::dkVocabulary: RefreshVocabulary(); break;
    case TDocumentKind::dkScheme: RefreshScheme(); break;
    case TDocumentKind::dkPreview: RefreshPreview(); break;
    case TDocumentKind::dkNone: break;
  }
}

void TfmMain::DestroyDocumentWindow(TDocumentKind kind) {
  QMdiSubWindow* window = SubWindow(kind);
  if (!window) return;
  // Only a reset remakes the scheme window while the preview exists, and
  // only an export the preview while the scheme window exists; a window
  // that stands minimised has no place to hand on.
  if (kind == TDocumentKind::dkScheme) {
    // A maximised window's own geometry is the whole area: the new one
    // gets the place the old one had under its maximised state.
    schemeMaximized_ = fmView_ && window->isMaximized();
    schemeGeometry_ = !fmView_ ? QRect() : !schemeMaximized_ ? window->geometry()
                                         : UserPlace(kind).value_or(TiledPlace(*window).value_or(QRect()));
    // Restored first, so that the area does not hand its maximised state
    // on to the window it activates next.
    ++arranging_;
    if (schemeMaximized_) window->showNormal();
    --arranging_;
  }
  if (kind == TDocumentKind::dkPreview)
    previewGeometry_ = fmScheme_ && !window->isMinimized() ? window->geometry() : QRect();
  if (kind == TDocumentKind::dkVocabulary) previewGeometry_ = QRect();  // the project is closing
  subWindows_[Slot(kind)] = nullptr;
  switch (kind) {
    case TDocumentKind::dkVocabulary: fmVoc_ = nullptr; break;
    case TDocumentKind::dkScheme: fmScheme_ = nullptr; break;
    case TDocumentKind::dkPreview: fmView_ = nullptr; break;
    case TDocumentKind::dkNone: break;
  }
  mdiArea_->removeSubWindow(window);
  delete window;
}

void TfmMain::ShowDocumentWindow(TDocumentKind kind) {
  QMdiSubWindow* window = SubWindow(kind);
  if (!window) return;
  if (window->isMinimized()) window->showNormal();
  mdiArea_->setActiveSubWindow(window);
}

void TfmMain::DocumentWindowClosed(TDocumentKind kind) {
  if (kind == TDocumentKind::dkPreview) shell_->ClosePreviewWindow();
}

void TfmMain::SubWindowActivated(QMdiSubWindow* window) {
  if (!window) {
    // The frame itself losing the focus leaves the active window as it is.
    if (mdiArea_->subWindowList().isEmpty()) shell_->SetActiveDocument(TDocumentKind::dkNone);
    return;
  }
  for (int i = 0; i < 3; ++i)
    if (subWindows_[i] == window) shell_->SetActiveDocument(static_cast<TDocumentKind>(i));
}

void TfmMain::RefreshVocabulary() {
  const TVocabularyDocument* document = shell_->Vocabulary();
  if (!fmVoc_ || !document) return;
  fmVoc_->Refresh(document->CurrentEntry, document->ListEnabled, document->OwnCommandsEnabled);
}

void TfmMain::RefreshScheme() {
  const TSchemeDocument* document = shell_->Scheme();
  if (!fmScheme_ || !document) return;
  fmScheme_->Refresh(shell_->Project()->Engine()->Caption(), document->StatusText);
}

void TfmMain::RefreshPreview() {
  const TPreviewDocument* document = shell_->Preview();
  if (!fmView_ || !document) return;
  const std::shared_ptr<const QImage> screen = shell_->PreviewScreen();
  fmView_->ShowPicture(shell_->PreviewPicture(), screen ? *screen : QImage(), document->Caption);
  QMdiSubWindow* window = SubWindow(TDocumentKind::dkPreview);
  if (document->Minimized && window && !window->isMinimized()) window->showMinimized();
}

QPoint TfmMain::WordPictureAnchor() const {
  QMdiSubWindow* window = SubWindow(TDocumentKind::dkVocabulary);
  if (!window || !fmVoc_) return mapToGlobal(QPoint(0, 0));
  const QPoint windowTopLeft = window->mapToGlobal(QPoint(0, 0));
  const TVocabularyDocument* document = shell_->Vocabulary();
  const QRect row = document ? fmVoc_->EntryGlobalRect(document->CurrentEntry) : QRect();
  return {windowTopLeft.x(), row.isValid() ? row.top() : windowTopLeft.y()};
}

}  // namespace wl
