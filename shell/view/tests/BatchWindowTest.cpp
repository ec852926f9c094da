// The Batch window bound to its runner: the commands and their states, the
// check boxes, the pages, the batch file commands and a real run.

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>

#include <gtest/gtest.h>

#include "BatchWindow.h"
#include "ShellFixture.h"
#include "Files.h"
#include "Text1251.h"

namespace wl::test {
namespace {

using C = TCommandId;

struct TBatchWindowFixture : TShellFixture {
  TBatchWindowFixture() {
    settings.SetExportFormat(okWmf, false);
    settings.SetExportFormat(okEmf, false);
    settings.SetExportFormat(okCsc, false);
  }
  // A 5 x 5 project with the built-in vocabulary, exporting one bitmap.
  std::string MakeProject(const std::string& name) {
    NewProject();
    const std::string file = StoredPath(dir / name);
    ui.SaveNames.push_back(file);
    shell.Execute(C::FileSaveAs1);
    {
      TBatchContext batch;  // close without the save question
      TBatchScope scope(shell, batch);
      shell.Run(C::FileClose1);
    }
    ui.Log.clear();
    return file;
  }
  void Trigger(C id) { window.Action(id)->trigger(); }
  QListWidgetItem* Item(int row) { return window.ProjectList()->item(row); }

  TfmBatch window{shell, ui};
};

TEST(BatchWindow, PagesToolBarAndStopChoice) {
  TBatchWindowFixture f;
  EXPECT_EQ(f.window.windowTitle(), "Batch");
  QTabWidget* pages = f.window.Pages();
  ASSERT_EQ(pages->count(), 3);
  EXPECT_EQ(pages->tabText(0), "Projects");
  EXPECT_EQ(pages->tabText(1), "Options");
  EXPECT_EQ(pages->tabText(2), "Results");

  QStringList bar;
  for (QAction* action : f.window.ToolBar()->actions())
    bar << (action->isSeparator() ? QStringLiteral("|") : action->text() + " (" + action->toolTip() + ")");
  EXPECT_EQ(bar.join(", ").toStdString(),
            "Add project (Add project to current batch), Delete project (Delete project from current batch), |, "
            "Project up (Move up selected project), Project down (Move down selected project), |, "
            "Make batch (Make all projects from the batch)");

  EXPECT_EQ(f.window.StopGroup()->title(), " Stop after ");
  const QList<QRadioButton*> buttons = f.window.StopGroup()->findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 3);
  EXPECT_EQ(buttons[0]->text(), "None");
  EXPECT_EQ(buttons[1]->text(), "Every project");
  EXPECT_EQ(buttons[2]->text(), "Every crossword");
  EXPECT_TRUE(buttons[0]->isChecked());
  buttons[2]->click();
  EXPECT_EQ(f.window.Runner().StopAfter(), TStopAfter::saEveryCrossword);
}

TEST(BatchWindow, TheListAndItsCommandsFollowTheRunner) {
  TBatchWindowFixture f;
  for (const char* name : {"a.wlp", "b.wlp"}) WriteTextLines(f.dir / name, {"[Version]"});
  const std::string a = StoredPath(f.dir / "a.wlp"), b = StoredPath(f.dir / "b.wlp");
  f.ui.OpenNames = {b, a, StoredPath(f.dir / "." / "b.wlp"), ""};
  for (int i = 0; i < 4; ++i) f.Trigger(C::Add2Batch);
  ASSERT_EQ(f.ui.Dialogs.size(), 4u);
  EXPECT_EQ(f.ui.Dialogs[0].Filter, "Wordloom project|*.wlp");
  EXPECT_TRUE(f.ui.Dialogs[0].FileMustExist);
  ASSERT_EQ(f.window.ProjectList()->count(), 2) << "the same file under another name, or a cancel, adds nothing";
  EXPECT_EQ(f.Item(0)->text().toStdString(), b);
  EXPECT_EQ(f.Item(0)->checkState(), Qt::Checked);

  f.window.ProjectList()->setCurrentRow(1);
  EXPECT_EQ(f.window.Runner().Selected(), 1);
  f.Trigger(C::Up4Batch);
  EXPECT_EQ(f.Item(0)->text().toStdString(), a);
  EXPECT_EQ(f.window.ProjectList()->currentRow(), 0);
  f.Trigger(C::Del4Batch);
  ASSERT_EQ(f.window.ProjectList()->count(), 1);
  EXPECT_EQ(f.window.Runner().Entries()[0].FileName, b);
}

// Add project takes only a file that is there: a mistyped name, or one in
// another letter case on a disk that tells them apart, is refused with a
// word.
TEST(BatchWindow, AddProjectRefusesAFileThatIsNotThere) {
  TBatchWindowFixture f;
  WriteTextLines(f.dir / "puzzle.wlp", {"[Version]"});
  const bool caseSensitive = !std::filesystem::exists(f.dir / "PUZZLE.wlp");
  const struct {
    const char* Name;
    std::string File;
    bool Added;
  } rows[] = {
      {"an existing file", StoredPath(f.dir / "puzzle.wlp"), true},
      {"a mistyped name", StoredPath(f.dir / "puzzel.wlp"), false},
      {"another letter case", StoredPath(f.dir / "Puzzle.wlp"), !caseSensitive},
      {"a folder", StoredPath(f.dir), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    f.window.Runner().Clear();
    f.ui.Log.clear();
    f.ui.OpenNames = {row.File};
    f.Trigger(C::Add2Batch);
    EXPECT_EQ(f.window.ProjectList()->count(), row.Added ? 1 : 0);
    EXPECT_EQ(f.ui.Asked("warn: The file \"" + row.File + "\" does not exist."), !row.Added) << f.ui.Log.back();
  }
}

TEST(BatchWindow, MakeBatchNamesTheEntriesItLeftOutOnceItIsOver) {
  TBatchWindowFixture f;
  f.window.Runner().Add(f.MakeProject("a.wlp"));
  f.window.Runner().Add(f.MakeProject("b.wlp"));
  std::filesystem::remove(f.dir / "a.wlp");
  f.Trigger(C::MakeBatch);
  EXPECT_EQ(f.ui.Log, (std::vector<std::string>{"warn: The project file \"" + StoredPath(f.dir / "a.wlp") +
                                                "\" does not exist any more: it was left out of the batch."}));
  EXPECT_EQ(f.Item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(f.Item(1)->checkState(), Qt::Unchecked);
}

TEST(BatchWindow, ADoubleClickOnAResultOpensThatFile) {
  TBatchWindowFixture f;
  f.window.Runner().Add(f.MakeProject("a.wlp"));
  f.Trigger(C::MakeBatch);
  ASSERT_GE(f.window.ResultsList()->count(), 1);
  f.ui.Log.clear();
  emit f.window.ResultsList()->itemActivated(f.window.ResultsList()->item(0));  // a double-click or Enter
  EXPECT_EQ(f.ui.Log, std::vector<std::string>{"open externally: " + f.window.Runner().Results()[0]});
}

TEST(BatchWindow, TheNoReuseChoiceReachesTheRunner) {
  TBatchWindowFixture f;
  auto* noReuse = f.window.findChild<QCheckBox*>(QStringLiteral("cbNoReuse"));
  ASSERT_NE(noReuse, nullptr);
  EXPECT_EQ(noReuse->text(), "No word twice in the batch");
  EXPECT_FALSE(noReuse->isChecked());
  noReuse->click();
  EXPECT_TRUE(f.window.Runner().NoReuse());
  noReuse->click();
  EXPECT_FALSE(f.window.Runner().NoReuse());
}

TEST(BatchWindow, CheckBoxesReachTheRunner) {
  TBatchWindowFixture f;
  f.window.Runner().Add(f.MakeProject("a.wlp"));
  f.window.Runner().Add(f.MakeProject("b.wlp"));
  f.window.Runner().SetStopAfter(TStopAfter::saEveryCrossword);
  f.Trigger(C::MakeBatch);
  ASSERT_TRUE(f.window.Runner().Paused());
  // The window says the run is paused and which result comes next.
  EXPECT_FALSE(f.window.PausedLabel()->isHidden());
  // One result per project: the next one is the second project's first.
  EXPECT_EQ(f.window.ResultsList()->count(), 1);
  EXPECT_EQ(f.window.PausedLabel()->text().toStdString(),
            "Paused. Make batch goes on with result 1 of " + Cp1251ToUtf8(f.window.Runner().Entries()[1].FileName) +
                ".");
  EXPECT_FALSE(f.Item(0)->font().bold());
  EXPECT_TRUE(f.Item(1)->font().bold());

  f.Item(0)->setCheckState(Qt::Unchecked);  // as a click on the check box does
  EXPECT_FALSE(f.window.Runner().Entries()[0].Checked);
  EXPECT_FALSE(f.window.Runner().Paused()) << "a change of check marks ends the pause";
  EXPECT_TRUE(f.window.PausedLabel()->isHidden());
  EXPECT_FALSE(f.Item(0)->font().bold());
  f.window.Runner().SetChecked(1, false);
  EXPECT_EQ(f.Item(1)->checkState(), Qt::Unchecked);
}

TEST(BatchWindow, WhileARunGoesOnTheListAndItsCommandsWait) {
  TBatchWindowFixture f;
  f.window.Runner().Add(f.MakeProject("a.wlp"));
  f.window.show();
  TBatchContext leftOver;
  f.shell.BeginBatch(leftOver);  // left over from a run that failed
  f.window.hide();
  f.window.show();
  EXPECT_FALSE(f.shell.BatchRunning()) << "showing the window clears the flag";

  std::vector<bool> duringRun;
  f.ui.OnProcessEvents = [&] {
    QApplication::processEvents();
    duringRun = {f.window.ProjectList()->isEnabled(), f.window.ToolBar()->isEnabled()};
    for (C id : {C::Add2Batch, C::Del4Batch, C::Up4Batch, C::Down4Batch, C::MakeBatch})
      duringRun.push_back(f.window.Action(id)->isEnabled());
    // Showing the window again while it runs keeps the flag.
    f.window.hide();
    f.window.show();
    EXPECT_TRUE(f.shell.BatchRunning());
  };
  f.Trigger(C::MakeBatch);
  f.ui.OnProcessEvents = nullptr;
  EXPECT_EQ(duringRun, std::vector<bool>(7, false));
  EXPECT_TRUE(f.window.ProjectList()->isEnabled());
  EXPECT_TRUE(f.window.Action(C::MakeBatch)->isEnabled());
  EXPECT_FALSE(f.shell.BatchRunning());
}

TEST(BatchWindow, MakeBatchFillsTheResults) {
  TBatchWindowFixture f;
  const std::string project = f.MakeProject("a.wlp");
  f.window.Runner().Add(project);
  f.Trigger(C::MakeBatch);
  ASSERT_EQ(f.window.ResultsList()->count(), 1);
  const std::string result = StoredPath(f.dir / "5x5p001v001.bmp");
  EXPECT_EQ(f.window.ResultsList()->item(0)->text().toStdString(), Cp1251ToUtf8(result));
  EXPECT_TRUE(std::filesystem::exists(f.dir / "5x5p001v001.bmp"));
  EXPECT_EQ(f.Item(0)->checkState(), Qt::Unchecked) << "the project is done";
  EXPECT_TRUE(f.ui.Errors.empty());
}

TEST(BatchWindow, AFailedRunIsShownAndTheWindowTakesInputAgain) {
  TBatchWindowFixture f;
  const std::string project = f.MakeProject("a.wlp");
  f.window.Runner().Add(project);
  f.window.Runner().Batch().Export.Folder = f.dir / "absent";
  f.Trigger(C::MakeBatch);
  ASSERT_EQ(f.ui.Errors.size(), 1u);
  EXPECT_EQ(f.window.ResultsList()->count(), 0);
  EXPECT_TRUE(f.window.ProjectList()->isEnabled());
  EXPECT_EQ(f.Item(0)->checkState(), Qt::Checked);
}

TEST(BatchWindow, TheBatchMenuSavesAndOpensTheList) {
  TBatchWindowFixture f;
  QMainWindow main;
  QMenu* file = new QMenu(QStringLiteral("File"), &main);
  QAction* exit = file->addAction(QStringLiteral("Exit"));
  TBatchWindowParts parts = AddBatchWindow(main, f.shell, f.ui, *file, exit);
  main.show();
  ASSERT_EQ(file->actions().size(), 2);
  EXPECT_EQ(file->actions()[0]->menu(), parts.Menu);
  QStringList items;
  for (QAction* action : parts.Menu->actions()) items << action->text();
  EXPECT_EQ(items.join(",").toStdString(), "New,Open,Show,Save,Close");
  auto item = [&](const char* name) { return parts.Menu->findChild<QAction*>(QString::fromLatin1(name)); };
  EXPECT_FALSE(parts.Dock->isVisible());

  parts.Window->Runner().Add("left over.wlp");
  item("BatchNew")->trigger();
  EXPECT_TRUE(parts.Dock->isVisible());
  EXPECT_EQ(parts.Window->ProjectList()->count(), 0) << "New starts an empty list";

  parts.Window->Runner().Add("первый.wlp");
  parts.Window->Runner().Add("second.wlp");
  const std::string list = StoredPath(f.dir / "list.wlb");
  f.ui.SaveNames = {list};
  item("BatchSave")->trigger();
  ASSERT_FALSE(f.ui.Dialogs.empty());
  EXPECT_EQ(f.ui.Dialogs.back().Title, "Save as");
  EXPECT_EQ(f.ui.Dialogs.back().Filter, "Wordloom Batch|*.wlb");
  EXPECT_EQ(ReadFileBytes(FsPath(list)), Utf8ToCp1251("первый.wlp\r\nsecond.wlp\r\n"));

  item("BatchClose")->trigger();
  EXPECT_FALSE(parts.Dock->isVisible());
  const std::size_t dialogs = f.ui.Dialogs.size();
  item("BatchSave")->trigger();  // only while the window is shown
  EXPECT_EQ(f.ui.Dialogs.size(), dialogs);
  item("BatchShow")->trigger();  // back with its list
  EXPECT_TRUE(parts.Dock->isVisible());
  EXPECT_EQ(parts.Window->ProjectList()->count(), 2);
  item("BatchClose")->trigger();

  parts.Window->Runner().Add("third.wlp");
  f.ui.OpenNames = {StoredPath(f.dir / "absent.wlb"), list};
  item("BatchOpen")->trigger();  // a file that cannot be read keeps the list
  EXPECT_EQ(f.ui.Errors.size(), 1u);
  EXPECT_EQ(parts.Window->ProjectList()->count(), 3);
  item("BatchOpen")->trigger();
  EXPECT_EQ(f.ui.Dialogs.back().Filter, "Wordloom Batch|*.wlb");
  ASSERT_EQ(parts.Window->ProjectList()->count(), 2);
  // A name without a folder stands for a file beside the list.
  EXPECT_EQ(parts.Window->ProjectList()->item(0)->text().toStdString(), (f.dir / "первый.wlp").string());
  EXPECT_TRUE(parts.Dock->isVisible());
}

}  // namespace
}  // namespace wl::test
