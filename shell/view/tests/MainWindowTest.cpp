/*
 * Drives a real main window without a user and checks that its menus, tool bar, child windows and
 * status bar follow the state of the shell behind it. The fixture shows a window with no project;
 * its helpers then open, build and activate, and the tests read the outcome both from the shell
 * and from the widgets. A build or a reset returns only when it is over, so whatever must happen
 * in the middle is done by a timer that fires while the command runs and leaves its findings in
 * local flags. The tests outside the fixture create their own window, because they depend on its
 * start options, its settings file or the moment it is destroyed.
 */
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QUrl>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <functional>
#include <memory>
#include <set>

#include "AboutWindow.h"
#include "BatchWindow.h"
#include "Files.h"
#include "FormatWindow.h"
#include "PreviewWindow.h"
#include "SchemeWindow.h"
#include "Shell.h"
#include "VocabularyModel.h"
#include "Text1251.h"
#include "VocabularyWindow.h"

namespace wl {
namespace {

using C = TCommandId;

// Every test gets a fresh window, since gtest builds a new fixture object for each.
class MainWindowTest : public testing::Test {
protected:
  void SetUp() override { main.show(); }
  // The window still exists here, as members are destroyed only after TearDown. Tests that have
  // closed the project themselves skip the command.
  void TearDown() override {
    if (shell().ProjectOpen()) shell().Execute(C::FileClose1);  // unattended: closes without saving
  }
  TShell& shell() { return main.Shell(); }
  // An ASSERT inside a helper ends only the helper. The calling test carries on, with the failure
  // recorded.
  void NewProject() {
    ASSERT_TRUE(shell().Execute(C::FileNew1));
    ASSERT_TRUE(shell().ProjectOpen());
  }
  void Build() { ASSERT_TRUE(shell().Execute(C::RunAction)); }
  // Complete means that every place of the grid is filled. The first condition rules out a model
  // without places, where 0 == 0 would pass for a finished build.
  bool Complete() {
    const TGridModel& model = shell().Project()->Engine()->Model();
    return model.PlaceCount > 0 && model.PlaceCount == model.FillPos;
  }
  bool ButtonShown(C id) {
    QCoreApplication::processEvents();  // the tool bar lays itself out later
    // The tool bar may have no widget for an action, which counts as not shown. isVisible() is
    // also false while the main window itself is hidden.
    QWidget* button = main.ToolBar()->widgetForAction(main.Action(id));
    return button && button->isVisible();
  }
  // Activates through the window side and then checks that the shell has followed, since it is the
  // shell's active document that the commands go by.
  void Activate(TDocumentKind kind) {
    main.MdiArea()->setActiveSubWindow(main.SubWindow(kind));
    ASSERT_EQ(shell().ActiveDocument(), kind);
  }
  // By the captions without their mnemonics.
  QMenu* Submenu(const char* menu, const char* submenu) {
    // The menu's name may be given with or without "&", but the submenu's must be given without:
    // only the caption it is compared with is stripped.
    const auto plain = [](const QString& text) { return QString(text).remove(QLatin1Char('&')); };
    for (QAction* top : main.menuBar()->actions())
      if (plain(top->text()) == plain(QString::fromLatin1(menu)))
        for (QAction* item : top->menu()->actions())
          if (item->menu() && plain(item->text()) == QString::fromLatin1(submenu)) return item->menu();
    return nullptr;
  }

  TfmMain main{{.StartupAbout = false, .Unattended = true}};
};

TEST_F(MainWindowTest, StartsWithTheCommandStatesOfNoProject) {
  EXPECT_TRUE(main.Action(C::FileNew1)->isEnabled());
  EXPECT_FALSE(main.Action(C::FileSave1)->isEnabled());
  EXPECT_FALSE(main.Action(C::RunAction)->isEnabled());
  EXPECT_TRUE(ButtonShown(C::FileNew1));
  // Without a project some buttons disappear while others stay on the bar, so the test holds one
  // that stays against two that go.
  EXPECT_FALSE(ButtonShown(C::View));
  EXPECT_FALSE(ButtonShown(C::AddWord));
  EXPECT_TRUE(ButtonShown(C::UnCheckSome));
  EXPECT_FALSE(Submenu("&Tools", "View")->menuAction()->isEnabled());
  EXPECT_FALSE(Submenu("&Tools", "Vocabulary")->menuAction()->isEnabled());
  // The File menu's Batch submenu reaches the Batch window.
  ASSERT_NE(main.BatchMenu(), nullptr);
  EXPECT_TRUE(main.BatchMenu()->menuAction()->isVisible());
  QStringList batchItems;
  // text() returns a copy, so stripping it leaves the menu's own caption alone.
  for (QAction* action : main.BatchMenu()->actions()) batchItems << action->text().remove(QLatin1Char('&'));
  EXPECT_EQ(batchItems, (QStringList{"New", "Open", "Show", "Save", "Close"}));
  // The status bar shows a command's status text, or its tip without one.
  EXPECT_EQ(main.Action(C::FileNew1)->statusTip(), QStringLiteral("Create a new project"));
  EXPECT_EQ(main.Action(C::FileExport)->statusTip(), QStringLiteral("Cross-word export"));
  EXPECT_EQ(main.Action(C::RunAction)->shortcut(), QKeySequence(Qt::Key_F9));
}

TEST_F(MainWindowTest, EveryMenuHasAMnemonicAndAltFOpensTheFileMenu) {
  QStringList captions;
  for (QAction* top : main.menuBar()->actions()) captions << top->text();
  EXPECT_EQ(captions, (QStringList{"&File", "&Project", "&Tools", "&Window", "&Help"}));
  main.activateWindow();
  // The Alt key is handled only in the active window, and activation comes from the window system
  // some time after it is asked for.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  QTest::keyClick(&main, Qt::Key_F, Qt::AltModifier);
  QAction* open = main.menuBar()->activeAction();
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text(), QStringLiteral("&File"));
  // An open popup holds the keyboard and mouse, so it is closed before the test ends.
  if (open->menu()) open->menu()->close();
}

TEST_F(MainWindowTest, TheTitleFollowsTheShell) {
  EXPECT_EQ(main.windowTitle(), QStringLiteral("Wordloom"));
  // The event is raised by hand, with no change in the shell behind it, to show that the window
  // asks the shell for its title each time it is told to.
  shell().Events().TitleChanged();
  EXPECT_EQ(main.windowTitle(), QString::fromStdString(shell().MainWindowTitle()));
}

TEST_F(MainWindowTest, NewOpensTheThreeWindowsAndBuildFillsTheNineByNineGrid) {
  NewProject();
  EXPECT_EQ(main.MdiArea()->subWindowList().size(), 3);
  EXPECT_EQ(main.SubWindow(TDocumentKind::dkVocabulary)->windowTitle(), QStringLiteral("Vocabulary"));
  EXPECT_EQ(main.SubWindow(TDocumentKind::dkScheme)->windowTitle(), QStringLiteral("9 x 9"));
  EXPECT_EQ(main.SubWindow(TDocumentKind::dkPreview)->windowTitle(), QStringLiteral("Preview.emf"));
  EXPECT_TRUE(main.Action(C::FileSave1)->isEnabled());
  Build();
  EXPECT_TRUE(Complete());
  EXPECT_TRUE(main.Action(C::FileExport)->isEnabled());
  EXPECT_TRUE(main.SchemeWindow()->StatusText().startsWith(QStringLiteral("Days-Time: ")));
  // 11 x 11 tiles: the grid and its frame.
  const QRect lastTile = TSchemeGrid::TileRect(10, 10);
  // Tiles count from 0, so tile 10 is the eleventh. The lower bound says that it is visible whole,
  // the upper one that no twelfth column has begun.
  EXPECT_GE(main.SchemeWindow()->Grid()->width(), lastTile.right() + 1);
  EXPECT_LT(main.SchemeWindow()->Grid()->width(), TSchemeGrid::TileRect(11, 11).left() + 1);
  // The preview shows the puzzle: 9 cells of the zoom's size each way.
  const int side = 9 * shell().CellSize();
  EXPECT_EQ(main.PreviewWindow()->Image()->size(), QSize(side, side));
}

TEST_F(MainWindowTest, AfterABuildTheListShowsTheWordsOfTheGridGreyedAndChecked) {
  NewProject();
  Build();
  ASSERT_TRUE(Complete());
  const TEngine& engine = *shell().Project()->Engine();
  // Entry is a row number of the vocabulary list. A set, so that it can be looked up by row and
  // its size compared with the number of used rows.
  std::set<int> placed;
  for (const TPlace& place : engine.PlaceList().Places) placed.insert(place.Entry);
  ASSERT_FALSE(placed.empty());

  TVocabularyModel* model = main.VocabularyWindow()->Model();
  ASSERT_EQ(model->rowCount(), static_cast<int>(shell().Project()->Vocabulary()->List().Count()));
  int used = 0;
  for (int row = 0; row < model->rowCount(); ++row) {
    const QModelIndex index = model->index(row, 0);
    const bool isUsed = index.data(TVocabularyModel::UsedRole).toBool();
    // Adds 1 for a used row and 0 for the others.
    used += isUsed;
    EXPECT_EQ(isUsed, placed.count(row) == 1) << row;
    if (!isUsed) continue;
    EXPECT_EQ(index.data(Qt::CheckStateRole).toInt(), Qt::Checked) << row;
    // A word that is in the grid stays checked, and the user cannot clear it from the list.
    EXPECT_FALSE(model->flags(index) & Qt::ItemIsUserCheckable) << row;
  }
  // The loop goes over rows only, so it would miss a placed entry that has no row at all; the
  // equal counts rule that out.
  EXPECT_EQ(used, static_cast<int>(placed.size()));
  // The list takes input again after the build.
  EXPECT_TRUE(main.VocabularyWindow()->List()->isEnabled());
}

TEST_F(MainWindowTest, AHandToggleGoesThroughTheShell) {
  NewProject();
  QListView* view = main.VocabularyWindow()->List();
  const QModelIndex first = view->model()->index(0, 0);
  // The box's position is asked from the style, with an option filled the way the view would fill
  // it. Without HasCheckIndicator the style would not reckon with a box.
  QStyleOptionViewItem option;
  option.initFrom(view);
  option.rect = view->visualRect(first);
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
  // visualRect() is in the coordinates of the viewport, so the click must go there and not to the
  // view.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
  // One click leaves the word unchecked in the vocabulary itself as well as in the model, so the
  // click did more than change the display.
  EXPECT_FALSE(shell().Project()->Vocabulary()->List()[0].Checked);
  EXPECT_EQ(first.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

// Goes through two active windows in turn: each brings its own buttons and enables its own Tools
// submenu, and takes away those of the window before.
TEST_F(MainWindowTest, ToolBarShowsAButtonOnlyWhileItsCommandIsVisible) {
  NewProject();
  Build();
  Activate(TDocumentKind::dkVocabulary);
  EXPECT_TRUE(ButtonShown(C::AddWord));
  EXPECT_TRUE(ButtonShown(C::CheckAll));
  EXPECT_FALSE(ButtonShown(C::ZoomIn));
  EXPECT_TRUE(Submenu("&Tools", "Vocabulary")->menuAction()->isEnabled());
  Activate(TDocumentKind::dkPreview);
  EXPECT_FALSE(ButtonShown(C::AddWord));
  EXPECT_TRUE(ButtonShown(C::ZoomIn));
  EXPECT_TRUE(ButtonShown(C::FormatAction));
  EXPECT_FALSE(ButtonShown(C::RefreshView));
  EXPECT_TRUE(Submenu("&Tools", "View")->menuAction()->isEnabled());
}

TEST_F(MainWindowTest, TheArrowButtonRendersThePreviewOnEachOfItsThreeClicks) {
  NewProject();
  Build();
  Activate(TDocumentKind::dkPreview);
  int renders = 0;
  // The connection's number is kept for the Disconnect at the end.
  const int counting = shell().Events().PreviewChanged.Connect([&] { ++renders; });
  main.Action(C::FormatAction)->trigger();
  EXPECT_TRUE(main.FormatWindow().isVisible());
  EXPECT_EQ(main.dockWidgetArea(&main.FormatWindow()), Qt::LeftDockWidgetArea);
  // Counting starts here, so a render caused by opening the Format window is not mistaken for one
  // of the clicks.
  renders = 0;
  auto* arrows = main.FormatWindow().findChild<QToolButton*>(QStringLiteral("tbArr"));
  for (int i = 0; i < 3; ++i) QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(4, arrows->height() / 2));
  EXPECT_EQ(renders, 3);
  EXPECT_EQ(main.Appearance().Values().ArrowStyle, asOutline);
  // The handler refers to the local counter. TearDown closes the project after that counter is
  // gone, so the handler must be removed first.
  shell().Events().PreviewChanged.Disconnect(counting);
}

// The project's windows as they stand: inside the work area, and no two
// of them overlapping.
std::vector<QRect> WindowPlaces(TfmMain& main) {
  QCoreApplication::processEvents();
  std::vector<QRect> places;
  for (TDocumentKind kind : {TDocumentKind::dkVocabulary, TDocumentKind::dkScheme, TDocumentKind::dkPreview})
    places.push_back(main.SubWindow(kind)->geometry());
  return places;
}
void ExpectInsideAndApart(TfmMain& main, const char* when) {
  SCOPED_TRACE(when);
  const std::vector<QRect> places = WindowPlaces(main);  // once the dock sites are laid out
  // Sub-window geometry is relative to the viewport of the MDI area, so the area starts at 0,0 and
  // takes only its size from the viewport.
  const QRect area(QPoint(0, 0), main.MdiArea()->viewport()->size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_TRUE(area.contains(places[i])) << i;
    // In an area 1200 px wide, a window must be at least 200 px wide.
    EXPECT_GE(places[i].width(), area.width() / 6) << i;  // not left tiny
    // Starting at i + 1 compares each pair once: 0 with 1, 0 with 2 and 1 with 2.
    for (std::size_t j = i + 1; j < places.size(); ++j) EXPECT_FALSE(places[i].intersects(places[j])) << i << " " << j;
  }
}

// When the work area changes, tiled windows are tiled again; windows the
// user has moved keep the user's places, shrunk in proportion where they
// do not fit, and come back to them when the area grows again.
TEST_F(MainWindowTest, TheProjectsWindowsKeepTheirPlacesWhenTheWorkAreaChanges) {
  // Widen undoes Narrow in each row: a frame 1200 px wide goes to 800 and back to 1200. UserMoved
  // says whether a window is moved by hand before that.
  const struct {
    const char* Name;
    bool UserMoved;
    std::function<void(TfmMain&)> Narrow, Widen;
  } rows[] = {
      {"the Format window docks and leaves", false,
       [](TfmMain& main) { main.Action(C::FormatAction)->trigger(); }, [](TfmMain& main) { main.FormatWindow().hide(); }},
      {"the frame shrinks and grows", false, [](TfmMain& main) { main.resize(main.size() * 2 / 3); },
       [](TfmMain& main) { main.resize(main.size() * 3 / 2); }},
      {"the user moved a window, the frame shrinks and grows", true,
       [](TfmMain& main) { main.resize(main.size() * 2 / 3); }, [](TfmMain& main) { main.resize(main.size() * 3 / 2); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    NewProject();
    Activate(TDocumentKind::dkPreview);
    ExpectInsideAndApart(main, "opened");
    // Taken before anything shrinks; the checks after Widen need it to tell that the area itself
    // has come back, as the windows' places are compared exactly.
    const QRect area(QPoint(0, 0), main.MdiArea()->viewport()->size());
    std::vector<QRect> before = WindowPlaces(main);
    if (row.UserMoved) {
      // The preview made narrower by its left edge, as a drag would.
      QMdiSubWindow* preview = main.SubWindow(TDocumentKind::dkPreview);
      // Moves the left edge a third of the width to the right, the top down by 20 and the bottom
      // up by 20, while the right edge stays: 300 px wide becomes 200. Shrinking keeps it clear of
      // its neighbours.
      preview->setGeometry(preview->geometry().adjusted(preview->width() / 3, 20, 0, -20));
      EXPECT_EQ(main.PlacesMode(), TfmMain::TPlacesMode::pmUser);
      // From now on the user's places are the ones to come back to, so those recorded from the
      // tiling are replaced.
      before = WindowPlaces(main);
    }
    row.Narrow(main);
    ExpectInsideAndApart(main, "narrower");
    // Shows that Narrow had an effect; if the area had kept its width, the checks around this one
    // would prove nothing.
    EXPECT_LT(main.MdiArea()->viewport()->width(), area.width());
    row.Widen(main);
    ExpectInsideAndApart(main, "wider again");
    EXPECT_EQ(QRect(QPoint(0, 0), main.MdiArea()->viewport()->size()), area);
    EXPECT_EQ(WindowPlaces(main), before);
    // The rows share one main window, so each leaves it without a project and the next one starts
    // from freshly opened windows.
    shell().Execute(C::FileClose1);
  }
}

// A reset after Stop remakes the scheme window; a maximised one comes back
// maximised, and restored it takes its own place beside the others.
TEST_F(MainWindowTest, AMaximisedSchemeRemadeByAResetStaysMaximisedAndRestoresToItsPlace) {
  NewProject();
  // Recorded before the window is maximised; this is the place the remade window must take once
  // restored.
  const std::vector<QRect> tiled = WindowPlaces(main);
  Activate(TDocumentKind::dkScheme);
  main.SubWindow(TDocumentKind::dkScheme)->showMaximized();
  main.Action(C::ResetAction)->trigger();
  // Looked up again after the reset, because the window that was maximised has been replaced.
  QMdiSubWindow* scheme = main.SubWindow(TDocumentKind::dkScheme);
  EXPECT_TRUE(scheme->isMaximized());
  scheme->showNormal();
  EXPECT_EQ(WindowPlaces(main), tiled);
  ExpectInsideAndApart(main, "restored");
}

// Closing during a build keeps the window while the build runs (Close
// itself is refused); the question, answered OK unattended, stops the
// build, and the window closes once the run has returned.
TEST_F(MainWindowTest, ClosingDuringABuildStopsItAndClosesOnceItHasReturned) {
  NewProject();
  // The flags start at values that would fail the checks below, so a timer that never acts cannot
  // let the test pass.
  bool acted = false, stillShown = false, stillOpen = false, stopChosen = false;
  // At the first yield point of the build run proper.
  QTimer poll;
  // An interval of 0 fires each time events are processed, so the timer gets its turn whenever the
  // build yields.
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, &main, [&] {
    // The timer goes on firing for the whole run, but only the first tick during the build may
    // act; the close requests must not be repeated.
    if (acted || !shell().Building()) return;
    acted = true;
    shell().Execute(C::FileClose1);
    stillOpen = shell().ProjectOpen();
    main.close();
    stillShown = main.isVisible();
    // Stop being disabled while the build still runs is the sign that stopping has already been
    // asked for.
    stopChosen = !main.Action(C::StopAction)->isEnabled();
  });
  poll.start();
  // Returns only when the run is over. The checks of the timer's findings come after it, and so
  // does the window's closing.
  Build();
  poll.stop();
  ASSERT_TRUE(acted);
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(stillShown);
  EXPECT_TRUE(stopChosen);
  EXPECT_FALSE(shell().Building());
  EXPECT_FALSE(shell().ProjectOpen());
  EXPECT_FALSE(main.isVisible());
}

TEST_F(MainWindowTest, WhileABuildRunsThePreviewsCommandsAndUnCheckSomeAreOff) {
  NewProject();
  Activate(TDocumentKind::dkPreview);
  ASSERT_TRUE(ButtonShown(C::ZoomIn));
  // Here the flags for the commands start as true, the wrong answer, so each has to be cleared by
  // a real look during the build.
  bool seen = false, zoomShown = true, zoomEnabled = true, formatShown = true, unCheckSome = true;
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, &main, [&] {
    if (seen || !shell().Building()) return;
    seen = true;
    // Either zoom button still showing counts as shown, so both must be gone for the check to
    // pass.
    zoomShown = ButtonShown(C::ZoomIn) || ButtonShown(C::ZoomOut);
    // Being hidden or being disabled is enough to count as off.
    zoomEnabled = main.Action(C::ZoomIn)->isEnabled() && main.Action(C::ZoomIn)->isVisible();
    formatShown = ButtonShown(C::FormatAction);
    unCheckSome = main.Action(C::UnCheckSome)->isEnabled();
  });
  poll.start();
  main.Action(C::RunAction)->trigger();  // F9
  poll.stop();
  // If the build had ended without a tick of the timer, the values below would be only their
  // starting ones.
  ASSERT_TRUE(seen);
  EXPECT_FALSE(zoomShown);
  EXPECT_FALSE(zoomEnabled);
  EXPECT_FALSE(formatShown);
  EXPECT_FALSE(unCheckSome);
  // The build over, the active preview shows its commands again.
  EXPECT_TRUE(main.Action(C::UnCheckSome)->isEnabled());
  // The build may leave another window active, and then the preview's buttons are rightly absent,
  // so the check depends on which document is active now.
  if (shell().ActiveDocument() == TDocumentKind::dkPreview) {
    EXPECT_TRUE(ButtonShown(C::ZoomIn));
  }
}

TEST_F(MainWindowTest, ClosingWhileTheVocabularyIsPreparedWaitsForIt) {
  NewProject();
  bool acted = false, stillShown = false;
  // The preparation lets timers run; the first one finds it busy.
  QTimer::singleShot(0, &main, [&] {
    acted = true;
    main.close();
    stillShown = main.isVisible();
  });
  main.Action(C::ResetAction)->trigger();
  ASSERT_TRUE(acted);
  EXPECT_TRUE(stillShown);
  EXPECT_FALSE(shell().ProjectOpen());  // closed once the preparation was over
  EXPECT_FALSE(main.isVisible());
}

TEST_F(MainWindowTest, ClosingThePreviewMinimisesItAndViewBringsItBack) {
  NewProject();
  QMdiSubWindow* preview = main.SubWindow(TDocumentKind::dkPreview);
  preview->close();
  // The same pointer as before: closing did not destroy the window or replace it, it only
  // minimised it.
  EXPECT_EQ(main.SubWindow(TDocumentKind::dkPreview), preview);
  EXPECT_TRUE(preview->isMinimized());
  // The shell has to know as well, since the commands of a minimised preview are taken off the
  // tool bar.
  EXPECT_TRUE(shell().Preview()->Minimized);
  EXPECT_FALSE(ButtonShown(C::ZoomIn));
  main.Action(C::View)->trigger();
  EXPECT_FALSE(preview->isMinimized());
  EXPECT_EQ(main.MdiArea()->activeSubWindow(), preview);
  EXPECT_TRUE(ButtonShown(C::ZoomIn));
}

TEST_F(MainWindowTest, AResetRemakesTheSchemeWindowInItsPlaceAndKeepsTheActiveWindow) {
  NewProject();
  Activate(TDocumentKind::dkVocabulary);
  const QRect place = main.SubWindow(TDocumentKind::dkScheme)->geometry();
  // Kept only to be compared with the new window; after the reset it must not be dereferenced.
  const QMdiSubWindow* old = main.SubWindow(TDocumentKind::dkScheme);
  main.Action(C::ResetAction)->trigger();
  EXPECT_NE(main.SubWindow(TDocumentKind::dkScheme), old);
  EXPECT_EQ(main.SubWindow(TDocumentKind::dkScheme)->geometry(), place);
  // Remaking the scheme window must not make it active, or the tool bar would change under the
  // user's hands.
  EXPECT_EQ(shell().ActiveDocument(), TDocumentKind::dkVocabulary);
  EXPECT_TRUE(ButtonShown(C::AddWord));
}

TEST_F(MainWindowTest, TilingPutsTheWindowsSideBySideInTheProjectsOrder) {
  NewProject();
  main.Action(C::ResetAction)->trigger();  // remakes the scheme window last
  // After that reset the order of creation is vocabulary, preview, scheme. Tiling by it would put
  // the scheme on the right, so the comparisons below tell the project's order from the order of
  // creation.
  main.Action(C::WindowTileVertical1)->trigger();
  const QRect vocabulary = main.SubWindow(TDocumentKind::dkVocabulary)->geometry();
  const QRect scheme = main.SubWindow(TDocumentKind::dkScheme)->geometry();
  const QRect preview = main.SubWindow(TDocumentKind::dkPreview)->geometry();
  EXPECT_LT(vocabulary.left(), scheme.left());
  EXPECT_LT(scheme.left(), preview.left());
  // Equal tops show one row of windows; the horizontal tiling that follows stacks them, so there
  // the tops differ.
  EXPECT_EQ(vocabulary.top(), preview.top());
  main.Action(C::WindowTileHorizontal1)->trigger();
  EXPECT_LT(main.SubWindow(TDocumentKind::dkVocabulary)->geometry().top(),
            main.SubWindow(TDocumentKind::dkScheme)->geometry().top());
  main.Action(C::WindowMinimizeAll1)->trigger();
  EXPECT_TRUE(main.SubWindow(TDocumentKind::dkScheme)->isMinimized());
}

TEST_F(MainWindowTest, ExitClosesTheProjectAndTheWindow) {
  NewProject();
  main.Action(C::FileExit1)->trigger();
  EXPECT_FALSE(shell().ProjectOpen());
  EXPECT_FALSE(main.isVisible());
}

TEST_F(MainWindowTest, CluesAreTypesetByDefaultAndABatchRunsWarningsGoToTheStatusBar) {
  EXPECT_EQ(main.Appearance().Values().TextLayout, tlTypeset);
  // The event is raised directly, so no batch has to run for its path to the status bar to be
  // tested.
  shell().Events().BatchWarning("The clue \"x\" does not fit its cell even at the smallest font size.");
  EXPECT_EQ(main.statusBar()->currentMessage(),
            QStringLiteral("The clue \"x\" does not fit its cell even at the smallest font size."));
}

TEST(MainWindowEnd, ClosingWithTheFocusInTheFloatingFormatWindowEndsCleanly) {
  // Destroying the windows moves the focus out of the Format window after
  // the shell is gone; nothing may follow the focus then.
  auto main = std::make_unique<TfmMain>(TMainOptions{.StartupAbout = false, .Unattended = true});
  main->show();
  main->ShowFormatWindow();
  TfmFormat& format = main->FormatWindow();
  // Floating makes the dock a window of its own, which can be active and hold the focus apart from
  // the main window.
  format.setFloating(true);
  format.activateWindow();
  auto* control = format.findChild<QToolButton*>(QStringLiteral("tbArr"));
  ASSERT_NE(control, nullptr);
  control->setFocus(Qt::MouseFocusReason);
  // Focus arrives only after the window system has activated the window, hence the wait of up to 5
  // seconds. Without it the destruction below would not meet the case under test.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == control; }, 5000));
  // No expectation follows: the test passes if the process survives the destruction.
  main.reset();
}

TEST(MainWindowStart, TheFirstActivationShowsTheAboutWindowWhichClosesItself) {
  TfmMain main({.StartupAbout = true, .Unattended = true});
  // The About window runs its own modal loop; a timer looks in meanwhile.
  QElapsedTimer clock;
  qint64 shownAt = -1, hiddenAt = -1;
  QTimer look;
  look.setInterval(20);
  QObject::connect(&look, &QTimer::timeout, &main, [&] {
    const bool visible = main.AboutWindow().isVisible();
    // The first sight and the first absence after it are each recorded once. A window seen at 60
    // ms and closed at 960 is found gone at the next tick, at about 980.
    if (visible && shownAt < 0) shownAt = clock.elapsed();
    if (!visible && shownAt >= 0 && hiddenAt < 0) hiddenAt = clock.elapsed();
  });
  // Clock and timer start before the window is shown, because activating it may enter the About
  // window's loop and come back only when that has ended.
  clock.start();
  look.start();
  main.show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return hiddenAt >= 0; }, 10000));
  // Its 900 ms start only once the window was shown, after the clock: a
  // busy machine can make the poll late, never the closing early.
  EXPECT_GE(shownAt, 0);
  EXPECT_GE(hiddenAt, 900);
}

}  // namespace
}  // namespace wl

namespace wl {
namespace {

using C = TCommandId;

// Holds the process number and the test's name in its path, so tests running side by side in
// several processes do not share files. It can be made only inside a running test, which is where
// current_test_info() has a value. Declared ahead of the main window, it outlives it, so the
// settings file has its folder until the window is gone.
struct TTempFolder {
  TTempFolder()
      : Path(std::filesystem::temp_directory_path() /
             ("wl_main_" + std::to_string(getpid()) + "_" +
              testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(Path);
  }
  // Also runs when a failed ASSERT leaves the test early.
  ~TTempFolder() { std::filesystem::remove_all(Path); }
  std::filesystem::path Path;
};

// The "&" is kept, because the numbered mnemonics are part of what the recent list is checked for.
QStringList MenuTexts(QMenu* menu) {
  QStringList texts;
  for (QAction* action : menu->actions()) texts << action->text();
  return texts;
}

// The projects opened and saved last are offered again in the File menu,
// also by the next run (the user's settings); one that is gone leaves.
TEST(MainWindowRecent, RecentProjectsOutliveTheWindowAndLoseWhatIsGone) {
  TTempFolder folder;
  const QString settings = QString::fromStdString((folder.Path / "settings.ini").string());
  // The paths take the form StoredPath gives them, since they are compared letter by letter with
  // the file name the shell reports.
  const std::string first = StoredPath(folder.Path / "first.wlp"), second = StoredPath(folder.Path / "second.wlp");
  {
    // This window lives in a block of its own: it must be gone before the next one reads the same
    // settings file, as between two runs of the application.
    TfmMain main({.StartupAbout = false, .Unattended = true, .SettingsFile = settings});
    EXPECT_FALSE(main.RecentMenu()->menuAction()->isEnabled());
    for (const std::string& file : {first, second}) {
      // A version section alone is enough for a project file to open.
      WriteTextLines(FsPath(file), {"[Version]", VersionText()});
      ASSERT_TRUE(main.Shell().OpenFile(file));
    }
    // The latest file comes first: second.wlp was opened last and takes number 1.
    EXPECT_EQ(MenuTexts(main.RecentMenu()), (QStringList{"&1 second.wlp", "&2 first.wlp"}));
  }
  TfmMain main({.StartupAbout = false, .Unattended = true, .SettingsFile = settings});
  ASSERT_EQ(MenuTexts(main.RecentMenu()), (QStringList{"&1 second.wlp", "&2 first.wlp"}));
  // Picks first.wlp at index 1. Opening it moves it to the front and numbers the list anew; it
  // does not appear twice.
  main.RecentMenu()->actions()[1]->trigger();
  EXPECT_EQ(main.Shell().FileName(), first);
  EXPECT_EQ(MenuTexts(main.RecentMenu()), (QStringList{"&1 first.wlp", "&2 second.wlp"}));

  std::filesystem::remove(FsPath(second));
  // Index 1 is now second.wlp, whose file has just been removed. The attempt drops it from the
  // list and leaves the open project as it was.
  main.RecentMenu()->actions()[1]->trigger();
  EXPECT_EQ(main.Shell().FileName(), first);
  EXPECT_EQ(MenuTexts(main.RecentMenu()), (QStringList{"&1 first.wlp"}));
  main.Shell().Execute(C::FileClose1);
}

// Files dropped on the main window: a project opens, a batch list goes
// into the Batch window, a vocabulary starts a new project on it.
TEST(MainWindowDrop, DroppedFilesOpenAsWhatTheyAre) {
  TTempFolder folder;
  TfmMain main({.StartupAbout = false, .Unattended = true,
                .SettingsFile = QString::fromStdString((folder.Path / "settings.ini").string())});
  main.show();
  const std::string project = StoredPath(folder.Path / "dropped.wlp");
  WriteTextLines(FsPath(project), {"[Version]", VersionText()});
  const std::string list = StoredPath(folder.Path / "dropped.wlb");
  WriteTextLines(FsPath(list), {project});
  const std::string words = StoredPath(folder.Path / "words.txt");
  // The vocabulary is written in code page 1251. Its single line holds one word with its
  // explanation, hence the count of 1 further down.
  WriteTextLines(FsPath(words), {Utf8ToCp1251("КОТ зверь")});
  // Follows the order of a real drag: the drop is sent only if the drag enter was accepted, and
  // the answer to that is the result. Both events point to the same local data, which therefore
  // has to live until they have been handled.
  const auto drop = [&](const std::string& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &enter);
    const bool accepted = enter.isAccepted();
    QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    if (accepted) QApplication::sendEvent(&main, &dropped);
    // Lets work that the drop has put off run before the caller looks at the outcome.
    QCoreApplication::processEvents();
    return accepted;
  };
  ASSERT_TRUE(drop(project));
  EXPECT_EQ(main.Shell().FileName(), project);

  ASSERT_TRUE(drop(list));
  auto* batch = main.findChild<TfmBatch*>();
  ASSERT_NE(batch, nullptr);
  EXPECT_TRUE(batch->isVisible());
  ASSERT_EQ(batch->Runner().Entries().size(), 1u);
  // The entry comes from the line in the list file and must name the project, not the list.
  EXPECT_EQ(batch->Runner().Entries()[0].FileName, project);

  ASSERT_TRUE(drop(words));
  EXPECT_EQ(main.Settings().VocabularyKind(), vsFile);
  ASSERT_TRUE(main.Shell().ProjectOpen());
  // A project started from a vocabulary has not been saved, so it has no file name, although the
  // project dropped before it had one.
  EXPECT_EQ(main.Shell().FileName(), "");
  EXPECT_EQ(main.Shell().Project()->Vocabulary()->List().Count(), 1u);

  // Turned down at the drag enter, so no drop event is sent at all.
  EXPECT_FALSE(drop(StoredPath(folder.Path / "picture.png")));
  main.Shell().Execute(C::FileClose1);
}

TEST(MainWindowCommands, TheStandardShortcuts) {
  TfmMain main({.StartupAbout = false, .Unattended = true});
  // The shortcuts are read from the actions, so the window is never shown and no key is pressed.
  const struct {
    C Id;
    QKeySequence Keys;
  } rows[] = {
      {C::FileExit1, QKeySequence(Qt::CTRL | Qt::Key_Q)},   {C::FileClose1, QKeySequence(Qt::CTRL | Qt::Key_W)},
      {C::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Plus)},  {C::ZoomOut, QKeySequence(Qt::CTRL | Qt::Key_Minus)},
      {C::HelpAbout1, QKeySequence(Qt::Key_F1)},           {C::FileOpen1, QKeySequence(Qt::CTRL | Qt::Key_O)},
  };
  for (const auto& row : rows) EXPECT_EQ(main.Action(row.Id)->shortcut(), row.Keys) << CommandInfo(row.Id).Name;
}

// The status bar: a busy bar while a build runs, then a word on the result.
TEST(MainWindowStatus, TheStatusBarShowsTheBuildGoingOnAndTheResults) {
  TTempFolder folder;
  // The settings file does not exist yet, so the window starts without stored settings.
  TfmMain main({.StartupAbout = false, .Unattended = true,
                .SettingsFile = QString::fromStdString((folder.Path / "settings.ini").string())});
  main.show();
  ASSERT_TRUE(main.Shell().Execute(C::FileNew1));
  bool busyShown = false;
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, &main, [&] {
    // Once seen, the bar counts as shown; later ticks cannot take that back, even if one finds it
    // hidden.
    if (main.Shell().Building()) busyShown = busyShown || main.BusyBar()->isVisible();
  });
  poll.start();
  ASSERT_TRUE(main.Shell().Execute(C::RunAction));
  poll.stop();
  EXPECT_TRUE(busyShown);
  EXPECT_FALSE(main.BusyBar()->isVisible());
  // Only the beginning is compared, since the rest of the message depends on the build.
  EXPECT_TRUE(main.statusBar()->currentMessage().startsWith(QStringLiteral("Built in "))) << main.statusBar()->currentMessage().toStdString();
  main.Shell().Execute(C::FileClose1);
}

}  // namespace
}  // namespace wl
