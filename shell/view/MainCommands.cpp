// The main window's actions, menus and tool bar, made from the shell's
// command table, and the binding of their states to the shell's.

#include <QAction>
#include <cassert>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>

#include "CommandIcons.h"
#include "MainWindow.h"
#include "Mnemonics.h"
#include "QtShellUi.h"
#include "QtText.h"
#include "Shell.h"

namespace wl {
namespace {

using C = TCommandId;

// RunCommand's assert is the sole caller, so a build with NDEBUG leaves this function unused,
// hence the attribute.
[[maybe_unused]] bool IsArrangement(TCommandId id) {
  return id == C::WindowCascade1 || id == C::WindowTileHorizontal1 || id == C::WindowTileVertical1 ||
         id == C::WindowMinimizeAll1 || id == C::WindowArrangeAll1;
}

[[maybe_unused]] bool IsBatchCommand(TCommandId id) {
  return id == C::Add2Batch || id == C::Del4Batch || id == C::Up4Batch || id == C::Down4Batch || id == C::MakeBatch;
}

}  // namespace

// Fills actions_, which Action() reads. It has to run before CreateMenus, CreateToolBar and
// BindCommandStates, since until then Action() returns null for every command.
void TfmMain::CreateActions() {
  for (const TCommandInfo& info : AllCommands()) {
    auto* action = new QAction(TranslatedText("Commands", info.Caption), this);
    action->setObjectName(QString::fromLatin1(info.Name));
    action->setIcon(CommandIcon(info.Id));
    // Shortcut, Tip and StatusText are tested by their first character: a missing text is an empty
    // string and must not be a null pointer.
    if (*info.Shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(info.Shortcut)));
    // Without a tip the caption serves, minus its mnemonic mark, which a tool tip would show
    // literally: "&Open" becomes "Open".
    action->setToolTip(TranslatedText("Commands", *info.Tip ? info.Tip : info.Caption).remove(QLatin1Char('&')));
    action->setStatusTip(TranslatedText("Commands", *info.StatusText ? info.StatusText : info.Tip));
    // The batch commands belong to the Batch window, which connects them.
    if (!IsBatchCommand(info.Id)) connect(action, &QAction::triggered, this, [this, id = info.Id] { RunCommand(id); });
    addAction(action);  // shortcuts work while the action is in no visible menu
    actions_[static_cast<int>(info.Id)] = action;
  }
}

void TfmMain::CreateMenus() {
  for (const TMenu& menu : MainMenus()) {
    QMenu* target = menuBar()->addMenu(TranslatedText("Commands", menu.Caption));
    for (const TMenuItem& item : menu.Items) {
      switch (item.Kind) {
        // Menus and the tool bar share one QAction per command, so a single UpdateAction call
        // changes both.
        case TMenuItem::mkCommand: target->addAction(Action(item.Command)); break;
        case TMenuItem::mkSeparator: target->addSeparator(); break;
        case TMenuItem::mkSubmenu: {
          QMenu* submenu = target->addMenu(TranslatedText("Commands", item.Caption));
          for (const TMenuItem& sub : item.Items) {
            if (sub.Kind == TMenuItem::mkSeparator)
              submenu->addSeparator();
            else
              submenu->addAction(Action(sub.Command));
          }
          // A starting state only: for View and Vocabulary, UpdateSubmenus replaces it with the
          // shell's once BindCommandStates runs.
          submenu->menuAction()->setEnabled(item.StartEnabled);
          // The table's untranslated caption is compared, so the match holds in any language.
          // UpdateSubmenus uses viewMenu_ and vocabularyMenu_ without a null check, so both
          // captions must occur in the table.
          if (item.Caption == "View") viewMenu_ = submenu;
          if (item.Caption == "Vocabulary") vocabularyMenu_ = submenu;
          break;
        }
        case TMenuItem::mkRecentProjects:
          recentMenu_ = target->addMenu(TranslatedText("Commands", item.Caption));
          recentMenu_->setObjectName(QStringLiteral("miRecent"));
          break;
        case TMenuItem::mkWindowList:
          windowMenu_ = target;
          // Everything after this separator belongs to UpdateWindowList, which deletes it at each
          // opening. The window list must therefore stay the last item of its menu, or shared
          // command actions would be destroyed with it.
          windowListStart_ = target->addSeparator();
          connect(target, &QMenu::aboutToShow, this, [this] { UpdateWindowList(); });
          break;
      }
    }
    if (menu.Caption == "&File") {
      // The Batch window, reached through its submenu (New, Open, Save, Close).
      batch_ = AddBatchWindow(*this, *shell_, *ui_, *target, Action(C::FileExit1));
      batchMenu_ = batch_.Menu;
    }
  }
  // Done after the loop, when every menu has its fixed entries. Recent projects and open windows
  // are added later and bring their own digits as mnemonics.
  AssignMnemonics(*menuBar());
}

void TfmMain::CreateToolBar() {
  toolBar_ = addToolBar(tr("Tools"));
  toolBar_->setObjectName(QStringLiteral("ToolBar1"));
  toolBar_->setMovable(false);
  toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolBar_->setIconSize(QSize(24, 24));
  for (TCommandId id : ToolBarCommands()) {
    // In the tool bar's list, Count marks a separator; it names no command and must not reach
    // Action().
    if (id == C::Count)
      toolBar_->addSeparator();
    else
      toolBar_->addAction(Action(id));
  }
}

void TfmMain::BindCommandStates() {
  TCommandStates& states = shell_->Commands();
  states.OnChanged.Connect([this](TCommandId id) { UpdateAction(id); });
  states.OnMenusChanged.Connect([this] { UpdateSubmenus(); });
  // The signals report only later changes, so the present states are copied once here.
  for (const TCommandInfo& info : AllCommands()) UpdateAction(info.Id);
  UpdateSubmenus();
}

void TfmMain::UpdateAction(TCommandId id) {
  const TCommandStates& states = shell_->Commands();
  QAction* action = Action(id);
  action->setEnabled(states.Enabled(id));
  action->setVisible(states.Visible(id));
}

void TfmMain::UpdateSubmenus() {
  const TCommandStates& states = shell_->Commands();
  viewMenu_->menuAction()->setEnabled(states.ViewMenuEnabled());
  vocabularyMenu_->menuAction()->setEnabled(states.VocabularyMenuEnabled());
}

void TfmMain::UpdateWindowList() {
  // A copy of the list, so removing actions from the menu does not shift the indexes. With the
  // separator at 4 and three windows listed, the loop deletes 5, 6 and 7.
  const QList<QAction*> actions = windowMenu_->actions();
  for (qsizetype i = actions.indexOf(windowListStart_) + 1; i < actions.size(); ++i) {
    windowMenu_->removeAction(actions[i]);
    // removeAction only detaches the entry; without the delete, old entries would pile up as
    // children of the menu.
    delete actions[i];
  }
  const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
  windowListStart_->setVisible(!windows.isEmpty());
  int number = 1;
  for (QMdiSubWindow* window : windows) {
    // The title is put in last, so a "%1" within it is not taken for a placeholder. A third window
    // titled "Scheme" gives "&3 Scheme".
    QAction* item = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(window->windowTitle()));
    item->setCheckable(true);
    item->setChecked(window == mdiArea_->activeSubWindow());
    connect(item, &QAction::triggered, this, [this, window] {
      if (window->isMinimized()) window->showNormal();
      mdiArea_->setActiveSubWindow(window);
    });
  }
}

void TfmMain::RunCommand(TCommandId id) {
  switch (id) {
    case C::WindowCascade1: return Cascade();
    case C::WindowTileHorizontal1: return TileHorizontally();
    case C::WindowTileVertical1: return TileVertically();
    case C::WindowMinimizeAll1: return MinimizeAll();
    case C::WindowArrangeAll1: return ArrangeAll();
    case C::FormatAction:
      // This command needs both sides: the window shows the dock, then the shell executes its
      // part.
      ShowFormatWindow();
      shell_->Execute(id);
      return;
    default:
      // Catches an arrangement command without a case above, or a batch command that was connected
      // here by mistake.
      assert(!IsArrangement(id) && !IsBatchCommand(id));
      shell_->Execute(id);
      return;
  }
}

}  // namespace wl
