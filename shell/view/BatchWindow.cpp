/*
 * Shows a batch of projects and its results, and passes the user's actions on to the runner, which
 * holds the real state. The widgets are a copy of that state: the runner's OnChanged leads to
 * Refresh(), which brings them up to date with their signals blocked, so that filling them does
 * not count as a user's action. The tool bar edits the list and starts the run, while the menu's
 * commands open, save, show and hide the batch. AddBatchWindow() puts the window into a dock and
 * connects the menu to it.
 */
#include "BatchWindow.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cassert>
#include <exception>
#include <filesystem>

#include "Messages.h"
#include "Shell.h"
#include "ShellUi.h"
#include "QtText.h"
#include "Text1251.h"
#include "Translatable.h"

namespace wl {
namespace {

using C = TCommandId;

// The order is that of the buttons and also the index into actions_: the action of
// kToolBarCommands[i] is actions_[i].
constexpr std::array<TCommandId, 5> kToolBarCommands = {C::Add2Batch, C::Del4Batch, C::Up4Batch, C::Down4Batch,
                                                         C::MakeBatch};
constexpr const char* kBatchFilter = WL_TR("Dialogs", "Wordloom Batch") "|*.wlb";
constexpr const char* kProjectFilter = WL_TR("Dialogs", "Wordloom project") "|*.wlp";
constexpr int kLeftSiteWidth = 256;


TFileDialog BatchFileDialog(const char* title) {
  TFileDialog dialog;
  dialog.Title = title;
  dialog.Filter = kBatchFilter;
  dialog.DefaultExt = "wlb";
  dialog.FolderMustExist = true;  // Save: a batch file goes into a folder that exists
  return dialog;
}

}  // namespace

TfmBatch::TfmBatch(TShell& shell, TShellUi& ui, QWidget* parent)
    : QWidget(parent), shell_(shell), ui_(ui), runner_(shell) {
  setObjectName(QStringLiteral("fmBatch"));
  setWindowTitle(tr("Batch"));
  // The pages come first, because Refresh() writes to their widgets, and so does any change the
  // runner reports.
  CreatePages();
  runner_.OnChanged.Connect([this] { Refresh(); });
  Refresh();
}

TfmBatch::~TfmBatch() = default;

// The id has to be one of kToolBarCommands, since its position there is the index of the action.
QAction* TfmBatch::Action(TCommandId id) const {
  const auto* at = std::find(kToolBarCommands.begin(), kToolBarCommands.end(), id);
  assert(at != kToolBarCommands.end() && "not a command of the Batch window's tool bar");
  return actions_[at - kToolBarCommands.begin()];
}

void TfmBatch::CreatePages() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pcBatch_ = new QTabWidget(this);
  pcBatch_->setObjectName(QStringLiteral("pcBatch"));
  layout->addWidget(pcBatch_);

  auto* projects = new QWidget;
  auto* projectsLayout = new QVBoxLayout(projects);
  // This call sets tbBatch_, so it has to come before the tool bar is added to the layout.
  CreateToolBar(projects);
  projectsLayout->addWidget(tbBatch_);
  cbBatch_ = new QListWidget(projects);
  cbBatch_->setObjectName(QStringLiteral("cbBatch"));
  projectsLayout->addWidget(cbBatch_);
  lbPaused_ = new QLabel(projects);
  lbPaused_->setObjectName(QStringLiteral("lbPaused"));
  lbPaused_->setWordWrap(true);
  projectsLayout->addWidget(lbPaused_);
  pcBatch_->addTab(projects, tr("Projects"));
  // Qt sends itemChanged for any change of an item, also of its text or font and also when made by
  // code. The refreshing methods therefore block the list's signals, or each refresh would write
  // check marks back into the runner.
  connect(cbBatch_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    runner_.SetChecked(cbBatch_->row(item), item->checkState() == Qt::Checked);
  });
  // The row is -1 when the list has no current item, and it is passed on as it is.
  connect(cbBatch_, &QListWidget::currentRowChanged, this, [this](int row) { runner_.Select(row); });

  auto* options = new QWidget;
  auto* optionsLayout = new QVBoxLayout(options);
  rgStop_ = new QGroupBox(tr(" Stop after "), options);
  rgStop_->setObjectName(QStringLiteral("rgStop"));
  auto* stopLayout = new QVBoxLayout(rgStop_);
  stopButtons_ = new QButtonGroup(rgStop_);
  // The captions are only marked for translation here, and tr() translates them below. The context
  // in the macro has to be the class's own, as that is where tr() looks.
  const char* captions[] = {QT_TRANSLATE_NOOP("wl::TfmBatch", "None"), QT_TRANSLATE_NOOP("wl::TfmBatch", "Every project"),
                            QT_TRANSLATE_NOOP("wl::TfmBatch", "Every crossword")};
  // The loop index becomes the button's id, which is cast to TStopAfter when the button is
  // clicked. Button 2 is therefore saEveryCrossword, as the assertion below makes sure.
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(tr(captions[i]), rgStop_);
    stopLayout->addWidget(button);
    stopButtons_->addButton(button, i);
  }
  static_assert(static_cast<int>(TStopAfter::saEveryCrossword) == 2, "the buttons stand in the choice's order");
  optionsLayout->addWidget(rgStop_);
  cbNoReuse_ = new QCheckBox(tr("No word twice in the batch"), options);
  cbNoReuse_->setObjectName(QStringLiteral("cbNoReuse"));
  cbNoReuse_->setToolTip(tr("A word used in any earlier result of the batch is left out of the later ones"));
  optionsLayout->addWidget(cbNoReuse_);
  connect(cbNoReuse_, &QCheckBox::toggled, this, [this](bool on) { runner_.SetNoReuse(on); });
  optionsLayout->addStretch();
  pcBatch_->addTab(options, tr("Options"));
  connect(stopButtons_, &QButtonGroup::idClicked, this,
          [this](int id) { runner_.SetStopAfter(static_cast<TStopAfter>(id)); });

  cbResults_ = new QListWidget;
  cbResults_->setObjectName(QStringLiteral("cbResults"));
  cbResults_->setToolTip(tr("Double-click a file to open it"));
  // A double-click (or Enter) opens the file in the system's program for it.
  connect(cbResults_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const int row = cbResults_->row(item);
    // The rows follow the runner's results by index, but the list is only a copy that waits for
    // the next refresh. The row is checked against the results themselves before it is used.
    if (row >= 0 && row < static_cast<int>(runner_.Results().size())) ui_.OpenExternally(runner_.Results()[row]);
  });
  pcBatch_->addTab(cbResults_, tr("Results"));
}

void TfmBatch::CreateToolBar(QWidget* page) {
  tbBatch_ = new QToolBar(page);
  tbBatch_->setObjectName(QStringLiteral("tbBatch"));
  tbBatch_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (std::size_t i = 0; i < kToolBarCommands.size(); ++i) {
    const TCommandInfo& info = CommandInfo(kToolBarCommands[i]);
    auto* action = new QAction(TranslatedText("Commands", info.Caption), this);
    action->setObjectName(QString::fromLatin1(info.Name));
    action->setToolTip(TranslatedText("Commands", info.Tip));
    action->setStatusTip(TranslatedText("Commands", info.Tip));
    actions_[i] = action;
    // Separators after Delete project and after Project down.
    if (info.Id == C::Up4Batch || info.Id == C::MakeBatch) tbBatch_->addSeparator();
    tbBatch_->addAction(action);
  }
  // Action() reads actions_, so the connections can only be made after the loop above has filled
  // it.
  connect(Action(C::Add2Batch), &QAction::triggered, this, [this] { AddProject(); });
  connect(Action(C::Del4Batch), &QAction::triggered, this, [this] { runner_.DeleteSelected(); });
  connect(Action(C::Up4Batch), &QAction::triggered, this, [this] { runner_.MoveSelectedUp(); });
  connect(Action(C::Down4Batch), &QAction::triggered, this, [this] { runner_.MoveSelectedDown(); });
  connect(Action(C::MakeBatch), &QAction::triggered, this, [this] { MakeBatch(); });
}

void TfmBatch::Refresh() {
  // While a run goes on, the list and its commands wait.
  const bool idle = !runner_.Running();
  cbBatch_->setEnabled(idle);
  tbBatch_->setEnabled(idle);
  // Disabling the tool bar does not disable the QAction objects on it, so they are set one by one
  // as well.
  for (QAction* action : actions_) action->setEnabled(idle);
  {
    // Checking a button here only shows the runner's choice and must not be taken for a new one.
    const QSignalBlocker blocker(stopButtons_);
    stopButtons_->button(static_cast<int>(runner_.StopAfter()))->setChecked(true);
  }
  // The projects come before the paused state, because RefreshPaused() sets the font of items that
  // RefreshProjects() creates, and it counts on a row for each entry.
  RefreshProjects();
  RefreshResults();
  RefreshPaused();
}

void TfmBatch::RefreshPaused() {
  const bool paused = runner_.Paused();
  // An Entry below zero means that no project is left to go on with, and then the other message is
  // shown. Otherwise Entry is an index into the runner's list, and the text names the next result
  // and the project's file.
  const TBatchRunner::TNextResult next = runner_.PausedNext();
  lbPaused_->setVisible(paused);
  if (paused)
    lbPaused_->setText(FromCp1251(
        next.Entry < 0 ? Message(msgBatchPausedDone)
                       : FormatMessage(Message(msgBatchPaused),
                                       {std::to_string(next.Result), StoredPath(NativePath(runner_.Entries()[next.Entry].FileName))})));
  // The project the run goes on with stands out in the list (a change of
  // font is no change of check mark).
  const QSignalBlocker blocker(cbBatch_);
  for (int i = 0; i < cbBatch_->count(); ++i) {
    QFont font = cbBatch_->item(i)->font();
    // The font is set in each row and not just in the one to stand out. That takes the bold type
    // away from the row of an earlier pause, and from all rows once the run is no longer paused.
    font.setBold(paused && i == next.Entry);
    cbBatch_->item(i)->setFont(font);
  }
}

void TfmBatch::RefreshProjects() {
  // Updated in place: the item whose check box was clicked stays alive.
  const QSignalBlocker blocker(cbBatch_);
  const auto& entries = runner_.Entries();
  const int count = static_cast<int>(entries.size());
  while (cbBatch_->count() > count) delete cbBatch_->takeItem(cbBatch_->count() - 1);
  // An item made with the list as its parent adds itself to the list, so count() grows with each
  // round and the loop ends.
  while (cbBatch_->count() < count) {
    auto* item = new QListWidgetItem(cbBatch_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  }
  for (int i = 0; i < count; ++i) {
    QListWidgetItem* item = cbBatch_->item(i);
    // The name is kept as bytes in the file system's encoding, and decodeName turns them into text
    // for display.
    item->setText(QFile::decodeName(QByteArray::fromStdString(entries[i].FileName)));
    item->setCheckState(entries[i].Checked ? Qt::Checked : Qt::Unchecked);
  }
  // The blocker is still in force, so showing the selection does not call the runner's Select()
  // again.
  cbBatch_->setCurrentRow(runner_.Selected());
}

void TfmBatch::RefreshResults() {
  const auto& results = runner_.Results();
  // Fewer results than rows means that the runner has started a new list, so the rows are cleared
  // and filled again. Otherwise only the new ones are added: with 5 rows and 7 results these are
  // results 5 and 6.
  if (cbResults_->count() > static_cast<int>(results.size())) cbResults_->clear();
  // With nothing to add the method ends here, so a refresh for another reason does not scroll the
  // list away from where the user is reading.
  if (cbResults_->count() == static_cast<int>(results.size())) return;
  for (std::size_t i = cbResults_->count(); i < results.size(); ++i)
    cbResults_->addItem(QFile::decodeName(QByteArray::fromStdString(results[i])));
  cbResults_->scrollToBottom();
}

void TfmBatch::AddProject() {
  TFileDialog dialog;
  dialog.Title = WL_TR("Dialogs", "Open");
  dialog.Filter = kProjectFilter;
  dialog.DefaultExt = "wlp";
  dialog.FileMustExist = true;  // a name mistyped would be built from other settings
  if (!ui_.ChooseOpenFile(dialog)) return;
  std::error_code ec;
  // The name is checked once more after the dialog. This form of the call reports a failure
  // through ec instead of throwing, so a missing file and a folder both end in the warning.
  if (!std::filesystem::is_regular_file(NativePath(dialog.FileName), ec))
    return ui_.Warn(FormatMessage(Message(msgFileMissing), {StoredPath(NativePath(dialog.FileName))}));
  runner_.Add(dialog.FileName);
}

void TfmBatch::MakeBatch() {
  // The runner has re-enabled everything and cleared the batch-running
  // flag by the time an error arrives here.
  try {
    runner_.MakeBatch();
  } catch (const std::exception& e) {
    ui_.ShowError(e.what());
  }
  // What the run left out, once it is over.
  std::string skipped;
  // The warnings are joined, one to a line, so the user gets a single box. The catch above does
  // not return, so they are shown after a failed run as well.
  for (const std::string& warning : runner_.Skipped()) skipped += (skipped.empty() ? "" : "\n") + warning;
  if (!skipped.empty()) ui_.Warn(skipped);
}

void TfmBatch::NewBatch() {
  // The menu disables this command during a run, but only at the moment it opens. The check here
  // also holds for a call that comes another way.
  if (runner_.Running()) return;
  runner_.Clear();
  ShowBatch();
}

void TfmBatch::OpenBatch() {
  if (runner_.Running()) return;
  TFileDialog dialog = BatchFileDialog(WL_TR("Dialogs", "Open"));
  if (!ui_.ChooseOpenFile(dialog)) return;
  OpenBatchFile(dialog.FileName);
}

// Also works without the dialog, for a caller that already has the file's name, and so it checks
// for a run itself. An error leaves the window as it was, shown or hidden.
void TfmBatch::OpenBatchFile(const std::string& fileName) {
  if (runner_.Running()) return;
  std::vector<std::string> refused;
  try {
    refused = runner_.OpenBatchFile(NativePath(fileName));
  } catch (const std::exception& e) {
    ui_.ShowError(e.what());
    return;
  }
  ShowBatch();
  // Refused projects do not stop the opening. Their reasons come one box at a time, after the
  // window is shown with the rest.
  for (const std::string& reason : refused) ui_.Warn(reason);
}

void TfmBatch::BatchSave() {
  // Saving is offered only while the window can be seen, the same rule by which the menu enables
  // its Save command.
  if (!isVisible()) return;
  // The save dialog asks before it overwrites a file.
  TFileDialog dialog = BatchFileDialog(WL_TR("Dialogs", "Save as"));
  if (!ui_.ChooseSaveFile(dialog)) return;
  try {
    runner_.SaveBatchFile(NativePath(dialog.FileName));
  } catch (const std::exception& e) {
    ui_.ShowError(e.what());
  }
}

// The window is hidden and not destroyed, so the list is still there when Show brings it back.
void TfmBatch::BatchClose() { Frame()->hide(); }

void TfmBatch::ShowBatch() {
  Frame()->show();
  // Showing is not enough when the dock shares its place with others as a tab, or lies beneath
  // another window.
  Frame()->raise();
}

void TfmBatch::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A flag left over from a run that failed must not silence the commands;
  // a run still going keeps it (a dock can be shown again while it runs).
  if (!runner_.Running()) shell_.EndBatch();
}

// The widget to show, hide or raise: the dock once the window has been put into one, otherwise the
// window itself. Hiding only the inner widget would leave an empty dock on the screen.
QWidget* TfmBatch::Frame() {
  if (auto* dock = qobject_cast<QDockWidget*>(parentWidget())) return dock;
  return this;
}

TBatchWindowParts AddBatchWindow(QMainWindow& mainWindow, TShell& shell, TShellUi& ui, QMenu& fileMenu,
                                 QAction* before) {
  // The objects belong to their Qt parents: the dock to the main window, the batch window to the
  // dock and the menu to the File menu. The returned pointers are for use only and must not be
  // deleted.
  TBatchWindowParts parts;
  parts.Dock = new QDockWidget(TfmBatch::tr("Batch"), &mainWindow);
  parts.Dock->setObjectName(QStringLiteral("dkBatch"));
  parts.Dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::BottomDockWidgetArea);
  parts.Window = new TfmBatch(shell, ui, parts.Dock);
  parts.Dock->setWidget(parts.Window);
  mainWindow.addDockWidget(Qt::BottomDockWidgetArea, parts.Dock);
  // The dock starts hidden and appears when the batch is first shown, by New, Open or Show.
  parts.Dock->hide();
  // A site that takes the window grows to its working size.
  QDockWidget* dock = parts.Dock;
  QObject::connect(dock, &QDockWidget::dockLocationChanged, &mainWindow, [&mainWindow, dock](Qt::DockWidgetArea area) {
    const QWidget* client = mainWindow.centralWidget() ? mainWindow.centralWidget() : &mainWindow;
    if (area == Qt::LeftDockWidgetArea) mainWindow.resizeDocks({dock}, {kLeftSiteWidth}, Qt::Horizontal);
    // A dock at the bottom gets a third of the height of the central widget, or of the main window
    // if there is none: 300 of 900 pixels.
    if (area == Qt::BottomDockWidgetArea) mainWindow.resizeDocks({dock}, {client->height() / 3}, Qt::Vertical);
  });

  parts.Menu = new QMenu(TfmBatch::tr("Batch"), &fileMenu);
  parts.Menu->setObjectName(QStringLiteral("miBatch"));
  TfmBatch* window = parts.Window;
  // Passing the window as the receiver ties the connection to its life, so the lambda is not
  // called once the window is gone.
  QAction* batchNew = parts.Menu->addAction(TfmBatch::tr("New"), window, [window] { window->NewBatch(); });
  QAction* batchOpen = parts.Menu->addAction(TfmBatch::tr("Open"), window, [window] { window->OpenBatch(); });
  QAction* batchShow = parts.Menu->addAction(TfmBatch::tr("Show"), window, [window] { window->ShowBatch(); });
  QAction* batchSave = parts.Menu->addAction(TfmBatch::tr("Save"), window, [window] { window->BatchSave(); });
  QAction* batchClose = parts.Menu->addAction(TfmBatch::tr("Close"), window, [window] { window->BatchClose(); });
  batchNew->setObjectName(QStringLiteral("BatchNew"));
  batchOpen->setObjectName(QStringLiteral("BatchOpen"));
  batchShow->setObjectName(QStringLiteral("BatchShow"));
  batchSave->setObjectName(QStringLiteral("BatchSave"));
  batchClose->setObjectName(QStringLiteral("BatchClose"));
  // The state is read each time the menu opens, because a run can start or end, and the window can
  // be hidden, without the menu being told.
  QObject::connect(parts.Menu, &QMenu::aboutToShow, window, [=] {
    const bool idle = !window->Runner().Running();
    batchNew->setEnabled(idle);
    batchOpen->setEnabled(idle);
    batchSave->setEnabled(window->isVisible());
  });
  // Without an action to stand before, the menu goes to the end of the File menu.
  if (before)
    fileMenu.insertMenu(before, parts.Menu);
  else
    fileMenu.addMenu(parts.Menu);
  return parts;
}

}  // namespace wl
