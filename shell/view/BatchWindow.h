#pragma once
// The Batch window: the batch runner's project list with its check marks,
// the " Stop after " choice and the list of exported files, on three pages.
// The window only shows the runner's state and hands the user's choices to
// it; the runner does the work. It is a plain widget, meant to live in a
// dock widget of the main window (AddBatchWindow).

#include <QWidget>

#include <array>

#include "BatchRunner.h"
#include "CommandSet.h"

class QAction;
class QButtonGroup;
class QDockWidget;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMainWindow;
class QMenu;
class QTabWidget;
class QToolBar;

namespace wl {

class TShell;
class TShellUi;

class TfmBatch : public QWidget {
  Q_OBJECT

public:
  // ui asks for file names and shows the error of a failed batch run.
  TfmBatch(TShell& shell, TShellUi& ui, QWidget* parent = nullptr);
  ~TfmBatch() override;

  TBatchRunner& Runner() { return runner_; }

  // The tool bar's commands: Add2Batch, Del4Batch, Up4Batch, Down4Batch, MakeBatch.
  QAction* Action(TCommandId id) const;
  QToolBar* ToolBar() const { return tbBatch_; }
  QTabWidget* Pages() const { return pcBatch_; }
  QListWidget* ProjectList() const { return cbBatch_; }
  QGroupBox* StopGroup() const { return rgStop_; }
  QListWidget* ResultsList() const { return cbResults_; }
  // Under the project list: which result a paused run makes next.
  QLabel* PausedLabel() const { return lbPaused_; }

  // The Batch submenu's commands.
  // New: an empty list. Open: the list of a batch file, chosen in a dialog.
  void NewBatch();
  void OpenBatch();
  // The list of a batch file named outside the dialog (a dropped file).
  void OpenBatchFile(const std::string& fileName);
  // BatchSave: the list to a batch file, only while the window is shown.
  void BatchSave();
  // BatchClose: hides the window (its dock, when it is docked).
  void BatchClose();
  // Show: the window (its dock) with its list as it is, in front.
  void ShowBatch();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void CreatePages();
  void CreateToolBar(QWidget* page);
  void Refresh();
  void RefreshProjects();
  void RefreshResults();
  void RefreshPaused();
  void AddProject();
  void MakeBatch();
  QWidget* Frame();  // the dock holding the window, or the window itself

  TShell& shell_;
  TShellUi& ui_;
  TBatchRunner runner_;

  QTabWidget* pcBatch_ = nullptr;
  QToolBar* tbBatch_ = nullptr;
  QListWidget* cbBatch_ = nullptr;
  QGroupBox* rgStop_ = nullptr;
  QCheckBox* cbNoReuse_ = nullptr;
  QButtonGroup* stopButtons_ = nullptr;
  QListWidget* cbResults_ = nullptr;
  QLabel* lbPaused_ = nullptr;
  std::array<QAction*, 5> actions_{};  // in the order of the tool bar's commands
};

// What AddBatchWindow made.
struct TBatchWindowParts {
  TfmBatch* Window = nullptr;
  QDockWidget* Dock = nullptr;  // "Batch", hidden until New or Open
  QMenu* Menu = nullptr;        // "Batch": New, Open, Show, Save, Close
};

// Puts the Batch window into a dock widget of the main window (its bottom
// site; the left site takes it too, and it may float) and a "Batch"
// submenu into fileMenu, before `before` (at the end when null). The
// window's runner works on the shell until it is destroyed: delete the
// dock before the shell goes.
TBatchWindowParts AddBatchWindow(QMainWindow& mainWindow, TShell& shell, TShellUi& ui, QMenu& fileMenu,
                                 QAction* before = nullptr);

}  // namespace wl
