#include "MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "AboutWindow.h"
#include "EditWordDialog.h"
#include "FormatWindow.h"
#include "PictureWindow.h"
#include "ProgressWindow.h"
#include "QtPreparationProgress.h"
#include "QtShellUi.h"
#include "Shell.h"
#include "SourceWindow.h"
#include "Text1251.h"
#include "VersionDialog.h"
#include "VocabularyWindow.h"
#include "Wizard.h"

namespace wl {
namespace {

std::filesystem::path ProgramDir() {
  const QByteArray dir = QCoreApplication::applicationDirPath().toUtf8();
  return std::filesystem::path(std::u8string(dir.begin(), dir.end()));
}

}  // namespace

TfmMain::TfmMain(TMainOptions options)
    : options_(options), settings_(ProgramDir()), appearance_(StartAppearance()) {
  // The main window first, then the application-wide objects in their
  // order; the message table is the program's own and needs no making.
  setObjectName(QStringLiteral("fmMain"));
  setWindowTitle(QStringLiteral("Wordloom"));
  QApplication::setWindowIcon(ApplicationIcon());  // every window of the application
  mdiArea_ = new QMdiArea(this);
  mdiArea_->setObjectName(QStringLiteral("mdiArea"));
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea_);
  mdiArea_->viewport()->installEventFilter(this);
  statusBar()->setSizeGripEnabled(true);
  // A busy bar while a build, a preparation or a batch runs.
  busyBar_ = new QProgressBar(this);
  busyBar_->setObjectName(QStringLiteral("pbBusy"));
  busyBar_->setRange(0, 0);
  busyBar_->setMaximumWidth(160);
  busyBar_->hide();
  statusBar()->addPermanentWidget(busyBar_);

  fmAbout_ = new TfmAbout(this);
  fmWizard_ = new TfmWizard(settings_, this);
  fmWizard_->ProjectFileName = [this] { return shell_ ? shell_->FileName() : std::string(); };
  fmFormat_ = new TfmFormat(appearance_, this);
  fmEditWord_ = new TfmEditWord(this);
  fmSource_ = new TfmSource(this);
  fmPic_ = new TfmPic(this);
  fmCDRVer_ = new TfmCDRVer(this);
  fmPB_ = new TfmPB(this);
  // The Batch window comes last; it docks into the sites made below.

  ui_ = std::make_unique<TQtShellUi>(*this);
  ui_->Unattended = options_.Unattended;
  progress_ = std::make_unique<TQtPreparationProgress>(*fmPB_);
  progress_->OnStatusText = [this](const std::string& text) {
    if (fmVoc_) fmVoc_->SetStatusText(text);
  };
  progress_->OnListVisible = [this](bool visible) {
    if (fmVoc_) fmVoc_->SetListVisible(visible);
  };
  shell_ = std::make_unique<TShell>(settings_, appearance_, *ui_, *progress_);

  CreateActions();
  CreateMenus();
  CreateToolBar();
  BindCommandStates();
  CreateDockSites();
  FollowShell();
  LoadRecentProjects();
  setAcceptDrops(true);
  FitToScreen();
}

void TfmMain::FitToScreen() {
  // The seed's 1200 x 800 where the screen holds it with the frame, else
  // nine tenths of the screen's work area; centred on it.
  const QRect available = screen()->availableGeometry();
  constexpr QSize kFrameAllowance(16, 48);
  QSize size(1200, 800);
  if (size.width() + kFrameAllowance.width() > available.width()) size.setWidth(available.width() * 9 / 10);
  if (size.height() + kFrameAllowance.height() > available.height()) size.setHeight(available.height() * 9 / 10);
  resize(size);
  move(available.center() - QPoint(size.width() / 2, size.height() / 2));
}

TfmMain::~TfmMain() {
  // Destroying the children moves the focus, and the shell is gone by then.
  disconnect(focusConnection_);
  // The project's windows go before the shell's documents they show.
  shell_->Events() = {};
  for (QMdiSubWindow*& window : subWindows_) {
    delete window;
    window = nullptr;
  }
  fmVoc_ = nullptr;
  fmScheme_ = nullptr;
  fmView_ = nullptr;
  // The batch runner works on the shell until it is destroyed.
  delete batch_.Dock;
  shell_.reset();
}

void TfmMain::closeEvent(QCloseEvent* event) {
  // Exit has asked already; otherwise closing is Exit: it asks to save, and
  // during a build it says why the window stays and offers to stop the
  // build and leave when it returns (the Quit event closes it then).
  if (!quitting_) shell_->Execute(TCommandId::FileExit1);
  if (quitting_)
    event->accept();
  else
    event->ignore();
}

bool TfmMain::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && firstActivation_) {
    firstActivation_ = false;
    if (options_.StartupAbout) QTimer::singleShot(0, this, [this] { fmAbout_->ShowSplash(); });
  }
  return QMainWindow::event(event);
}

}  // namespace wl
