/*
 * Drives the wizard dialog through its child widgets, found by object name, and checks the effect
 * on one TProjectSettings object that the fixture shares with it. Data is followed both ways: a
 * click, key press or new value in a control must reach the settings at once, and settings changed
 * directly must appear in the controls when the wizard is shown again, which is why several tests
 * hide and show it. Execute and message boxes block in their own event loop, so a test queues a
 * zero timer before such a call, and the timer's function then answers or closes the dialog from
 * inside that loop.
 */
#include "Wizard.h"
#include "FillModeDefaults.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "QtText.h"
#include "Text1251.h"
#include "WizardGrid.h"

namespace wl {
namespace {

// Types text as key presses (QTest's key clicks take ASCII only).
void TypeText(QWidget* widget, const QString& text) {
  // The key code is 0, so the character reaches the widget only as the event's text. The events
  // are sent synchronously: when the function returns, the widget has handled each character,
  // including any message box it opened.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

class WizardTest : public testing::Test {
protected:
  // show returns at once, unlike Execute, so the test body can work on the visible dialog.
  void SetUp() override { wizard.show(); }
  template <typename T>
  T* Control(const char* name) {
    // The search goes through all levels of children and needs both the name and the type to
    // match. A miss is reported with the name, but null is still returned, so a caller that uses
    // it directly will crash after the message.
    T* control = wizard.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QWidget* Grid() { return Control<QWidget>("grWizard"); }
  // A click in the middle of the cell (col, row).
  void ClickCell(int col, int row) {
    // The column gives x and the row gives y, while IsExcluded and SetCellMark take the row first:
    // ClickCell(4, 2) is checked with IsExcluded(2, 4).
    QTest::mouseClick(Grid(), Qt::LeftButton, {}, QPoint(col * kWizardCellPitch + 2, row * kWizardCellPitch + 2));
  }
  void MovePointer(QPoint point) {
    // The event is made by hand with no button pressed and sent straight to the grid, so the
    // position of the real pointer plays no part.
    QMouseEvent move(QEvent::MouseMove, point, Grid()->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Grid(), &move);
  }
  // Counts within the current grid size only; each marked cell adds 1.
  int MarkedCount() const {
    int count = 0;
    for (int row = 0; row < settings.GridRows(); ++row)
      for (int col = 0; col < settings.GridCols(); ++col) count += settings.IsExcluded(row, col);
    return count;
  }

  // Must stay declared before wizard: members are built in this order and destroyed in reverse, so
  // the settings exist for the wizard's whole life.
  TProjectSettings settings;
  TfmWizard wizard{settings};
};

// In the default 9 x 9 grid the mirror of index 0 is 8. One option mirrors the column, the other
// the row, and both together add the opposite corner, so one click gives four marks.
TEST_F(WizardTest, BothSymmetricFillingsToggleTheFourCorners) {
  Control<QCheckBox>("cbCol")->setChecked(true);
  Control<QCheckBox>("cbRow")->setChecked(true);
  ClickCell(0, 0);
  EXPECT_TRUE(settings.IsExcluded(0, 0));
  EXPECT_TRUE(settings.IsExcluded(0, 8));
  EXPECT_TRUE(settings.IsExcluded(8, 0));
  EXPECT_TRUE(settings.IsExcluded(8, 8));
  EXPECT_EQ(MarkedCount(), 4);
  ClickCell(0, 0);
  EXPECT_EQ(MarkedCount(), 0);
}

TEST_F(WizardTest, TheMiddleColumnOfAnOddGridIsItsOwnMirror) {
  Control<QCheckBox>("cbCol")->setChecked(true);
  // The mirror of column c is 8 - c, and 4 maps to itself. The cell must be handled as one:
  // toggling it once for itself and once for its mirror would leave it clear.
  ClickCell(4, 2);
  EXPECT_TRUE(settings.IsExcluded(2, 4));
  EXPECT_EQ(MarkedCount(), 1);
}

TEST_F(WizardTest, MirrorCellsTakeTheClickedCellsNewState) {
  settings.SetCellMark(3, 8, kExcludedMark);  // the mirror is already marked
  Control<QCheckBox>("cbCol")->setChecked(true);
  ClickCell(0, 3);  // the clicked cell was clear: both become marked
  EXPECT_TRUE(settings.IsExcluded(3, 0));
  EXPECT_TRUE(settings.IsExcluded(3, 8));
  // The mirror is cleared directly, so the two cells differ again. Toggling each one would now
  // mark (3, 8); giving it the clicked cell's new state leaves both clear.
  settings.SetCellMark(3, 8, 0);
  ClickCell(0, 3);  // the clicked cell was marked: both become clear
  EXPECT_EQ(MarkedCount(), 0);
}

TEST_F(WizardTest, ClicksOutsideTheGridChangeNothing) {
  settings.SetGridRows(4);
  settings.SetGridCols(4);
  QTest::mouseClick(Grid(), Qt::LeftButton, {}, QPoint(4 * kWizardCellPitch + 2, 10));
  EXPECT_EQ(MarkedCount(), 0);
}

TEST_F(WizardTest, PositionLabelFollowsThePointerInsideTheGridOnly) {
  settings.SetGridRows(4);
  settings.SetGridCols(4);
  auto* label = Control<QLabel>("lbPosition");
  // A text the wizard would not write itself, so an unchanged label shows that the move outside
  // was ignored.
  label->setText(QStringLiteral("before"));
  MovePointer(QPoint(4 * kWizardCellPitch + 2, 10));  // column 5 of a 4 x 4 grid
  EXPECT_EQ(label->text(), QStringLiteral("before"));
  // The label counts from 1: column index 3 and row index 1 read as "Col: 4 Row: 2".
  MovePointer(QPoint(3 * kWizardCellPitch + 2, kWizardCellPitch + 2));
  EXPECT_EQ(label->text(), QStringLiteral("Col: 4 Row: 2"));
}

TEST_F(WizardTest, CellsAreTwelvePixelsAndTheLargestGridCanBeReached) {
  const QImage small = Grid()->grab().toImage();
  for (int x = 0; x < 12; ++x)
    for (int y = 0; y < 12; ++y) ASSERT_EQ(small.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
  // The grid widget must have grown by the time setValue returns, since its size is checked and
  // its last cell clicked right after.
  Control<QSpinBox>("edYMax")->setValue(40);
  Control<QSpinBox>("edXMax")->setValue(40);
  EXPECT_EQ(Grid()->size(), QSize(40 * kWizardCellPitch + 1, 40 * kWizardCellPitch + 1));
  ClickCell(39, 39);
  EXPECT_TRUE(settings.IsExcluded(39, 39));
}

TEST_F(WizardTest, SizeFieldsChangeTheSettingsAtOnceAndKeepThemOnCancel) {
  auto* rows = Control<QSpinBox>("edYMax");
  rows->stepUp();
  // reject does not undo the step: the row count went from 9 to 10 in the settings when the field
  // changed.
  wizard.reject();
  EXPECT_EQ(settings.GridRows(), 10);
  EXPECT_EQ(settings.GridCols(), 9);
}

TEST_F(WizardTest, SizeFieldsCannotBeTyped) {
  auto* rows = Control<QSpinBox>("edYMax");
  rows->setFocus();
  QTest::keyClicks(rows, "25");
  EXPECT_EQ(settings.GridRows(), 9);
  // Setting the value in code does work, but the spin box limits it to its maximum, so 41 becomes
  // 40.
  rows->setValue(41);
  EXPECT_EQ(settings.GridRows(), 40);
}

TEST_F(WizardTest, RestoreDefaultsResetsOnlyItsSixSettings) {
  settings.SetMaxIntersections(8);
  settings.SetMaxWordLength(15);
  settings.SetMemoryMode(1);
  settings.SetWordsFill(1);
  settings.SetImagesIntervalText("7");
  // se3 is outside what the button restores, so its 500 must survive below.
  Control<QSpinBox>("se3")->setValue(500);
  QTest::mouseClick(Control<QPushButton>("btRestoreDefaults"), Qt::LeftButton);
  EXPECT_EQ(settings.MaxIntersections(), 5);
  EXPECT_EQ(settings.MaxWordLength(), 9);
  EXPECT_EQ(settings.MemoryMode(), 0);
  EXPECT_EQ(settings.WordsFill(), 0);
  EXPECT_EQ(settings.ImagesCountText(), "10");
  EXPECT_EQ(settings.ImagesIntervalText(), "5");
  EXPECT_EQ(settings.MayUse3(), 500);
  // The controls are refreshed along with the settings; the slider must not go on showing the 8
  // set earlier or any other old value.
  EXPECT_EQ(Control<QSlider>("tbMIC")->value(), 5);
}

// The fill-mode choice has a third button; magazine mode keeps WordsFill
// for the seed's modes, and a fill mode of those clears it.
TEST_F(WizardTest, TheFillModeChoiceOffersMagazineMode) {
  settings.SetWordsFill(1);
  const auto buttons = Control<QWidget>("rgBadWords")->findChildren<QAbstractButton*>();
  ASSERT_EQ(buttons.size(), 3);
  EXPECT_EQ(buttons[2]->text(), QStringLiteral("Magazine"));
  // FillMode is 2 while Magazine is set, whatever WordsFill holds, so the earlier 1 can stay
  // there. Clicking the first button clears Magazine and must also bring WordsFill to 0, or
  // FillMode would come back as 1.
  QTest::mouseClick(buttons[2], Qt::LeftButton);
  EXPECT_TRUE(settings.Magazine());
  EXPECT_EQ(settings.WordsFill(), 1);
  EXPECT_EQ(settings.FillMode(), 2);
  QTest::mouseClick(buttons[0], Qt::LeftButton);
  EXPECT_FALSE(settings.Magazine());
  EXPECT_EQ(settings.FillMode(), 0);
  settings.SetMagazine(true);
  QTest::mouseClick(Control<QPushButton>("btRestoreDefaults"), Qt::LeftButton);
  EXPECT_FALSE(settings.Magazine());
  EXPECT_TRUE(buttons[0]->isChecked());
}

// The PDF's page starts at auto for a magazine puzzle: the page control
// follows the fill mode while the page is at its start value; plain A4 can
// be chosen for a magazine puzzle.
TEST_F(WizardTest, ThePageFollowsTheFillModeUntilChosen) {
  const auto buttons = Control<QWidget>("rgBadWords")->findChildren<QAbstractButton*>();
  auto* page = Control<QComboBox>("cbPage");
  EXPECT_EQ(page->currentIndex(), 0);  // A4
  // With the page still at its start value A4, choosing magazine mode moves it to auto, which is
  // entry 4 of the list.
  QTest::mouseClick(buttons[2], Qt::LeftButton);
  EXPECT_EQ(settings.PdfPage(), pgAuto);
  EXPECT_EQ(page->currentIndex(), 4);
  page->setCurrentIndex(0);
  EXPECT_EQ(settings.PdfPage(), pgA4);
  EXPECT_TRUE(settings.Magazine());
  // Letter is neither mode's start value, so going back to a seed mode must leave it alone.
  page->setCurrentIndex(2);
  QTest::mouseClick(buttons[0], Qt::LeftButton);
  EXPECT_EQ(settings.PdfPage(), pgLetter);
  EXPECT_EQ(page->currentIndex(), 2);
}

// Choosing magazine mode sets a magazine's limits where the seed's were
// still in place, and shows them; a limit the user set stays; back in a
// seed mode the seed's limits return.
TEST_F(WizardTest, TheMagazineChoiceSetsAMagazinesLimits) {
  const auto buttons = Control<QWidget>("rgBadWords")->findChildren<QAbstractButton*>();
  ASSERT_EQ(buttons.size(), 3);
  // Changed before the mode is switched, so it counts as the user's own limit and must stay 70
  // through both switches.
  Control<QSpinBox>("se3")->setValue(70);
  QTest::mouseClick(buttons[2], Qt::LeftButton);
  const TModeLimits magazine = MagazineModeLimits();
  EXPECT_EQ(settings.MaxWordLength(), magazine.MaxWordLength);
  EXPECT_EQ(Control<QSlider>("tbMWL")->value(), magazine.MaxWordLength);
  EXPECT_EQ(settings.MaxIntersections(), magazine.MaxIntersections);
  EXPECT_EQ(Control<QSlider>("tbMIC")->value(), magazine.MaxIntersections);
  EXPECT_EQ(settings.MayUse2(), magazine.MayUse2);
  EXPECT_EQ(settings.MayUse3(), 70);
  // The second replace pair belongs to what the mode switches: off for a magazine, on again in a
  // seed mode, as checked below.
  EXPECT_FALSE(settings.ReplacePairs()[1].Enabled);
  QTest::mouseClick(buttons[1], Qt::LeftButton);
  // A newly made TProjectSettings supplies the expected defaults, so the test need not repeat
  // their numbers.
  EXPECT_EQ(settings.MaxWordLength(), TProjectSettings{}.MaxWordLength());
  EXPECT_EQ(Control<QSlider>("tbMWL")->value(), TProjectSettings{}.MaxWordLength());
  EXPECT_TRUE(settings.ReplacePairs()[1].Enabled);
  EXPECT_EQ(settings.MayUse3(), 70);
}

// Magazine mode takes grids up to 60 x 40 or 40 x 60; the seed's modes
// keep 40 a side, and leaving magazine mode brings the size within it.
TEST_F(WizardTest, TheGridSizeFieldsFollowTheModesLimits) {
  const auto buttons = Control<QWidget>("rgBadWords")->findChildren<QAbstractButton*>();
  auto* rows = Control<QSpinBox>("edYMax");
  auto* cols = Control<QSpinBox>("edXMax");
  EXPECT_EQ(cols->maximum(), 40);
  QTest::mouseClick(buttons[2], Qt::LeftButton);
  EXPECT_EQ(cols->maximum(), 60);
  // Once one side is above 40, the other may not be: with 60 columns the rows stop at 40.
  cols->setValue(60);
  EXPECT_EQ(settings.GridCols(), 60);
  EXPECT_EQ(rows->maximum(), 40);
  // Leaving magazine mode must cut the 60 columns to 40 in the settings as well as in the field
  // and its maximum.
  QTest::mouseClick(buttons[0], Qt::LeftButton);
  EXPECT_EQ(settings.GridCols(), 40);
  EXPECT_EQ(cols->value(), 40);
  EXPECT_EQ(cols->maximum(), 40);
}

TEST_F(WizardTest, ButtonsFollowThePages) {
  auto* back = Control<QPushButton>("btBack");
  auto* next = Control<QPushButton>("btNext");
  auto* create = Control<QPushButton>("btCreate");
  auto* pages = Control<QTabWidget>("pcWizard");
  EXPECT_EQ(pages->currentIndex(), 0);
  EXPECT_FALSE(back->isEnabled());
  EXPECT_TRUE(next->isEnabled());
  EXPECT_FALSE(create->isEnabled());
  // Four clicks lead from page 0 to page 4, the last one, where Next goes off and Create comes on.
  for (int i = 0; i < 4; ++i) QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(pages->currentIndex(), 4);
  EXPECT_TRUE(back->isEnabled());
  EXPECT_FALSE(next->isEnabled());
  EXPECT_TRUE(create->isEnabled());
  pages->setCurrentIndex(1);  // a click on a tab updates the buttons too
  EXPECT_TRUE(back->isEnabled());
  EXPECT_FALSE(create->isEnabled());
}

TEST_F(WizardTest, OptionsFormHidesTheButtonsTheVocabularyAndTheStepsUntilItCloses) {
  auto* pages = Control<QTabWidget>("pcWizard");
  auto* buttons = Control<QWidget>("pnButtons");
  wizard.SetForm(TWizardForm::wfOptions);
  EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Project options"));
  EXPECT_FALSE(buttons->isVisible());
  EXPECT_FALSE(pages->isTabVisible(2));
  EXPECT_FALSE(Control<QLabel>("lbStep1")->isVisible());

  // Queued before Execute, because Execute does not return until the dialog closes. Its closing
  // also puts the form back, so the plain show below brings up the new-project wizard.
  QTimer::singleShot(0, &wizard, [this] { wizard.reject(); });
  EXPECT_EQ(wizard.Execute(TWizardForm::wfOptions), TWizardResult::wrCancel);
  wizard.show();
  EXPECT_EQ(wizard.windowTitle(), QStringLiteral("New scanword wizard"));
  EXPECT_TRUE(buttons->isVisible());
  EXPECT_TRUE(pages->isTabVisible(2));
  EXPECT_TRUE(Control<QLabel>("lbStep1")->isVisible());
}

TEST_F(WizardTest, TheNextNewWizardShowsTheVocabularyTabAgain) {
  auto* pages = Control<QTabWidget>("pcWizard");
  // This first run as the options form hides the vocabulary tab; the second run has to bring it
  // back at its full width.
  QTimer::singleShot(0, &wizard, [this] { wizard.reject(); });
  wizard.Execute(TWizardForm::wfOptions);
  QRect grid, vocabulary, options;
  // The tab places are read while the dialog is open, then reject lets Execute return. They are
  // kept in locals for checking afterwards.
  QTimer::singleShot(0, &wizard, [&] {
    grid = pages->tabBar()->tabRect(1);
    vocabulary = pages->tabBar()->tabRect(2);
    options = pages->tabBar()->tabRect(3);
    wizard.reject();
  });
  wizard.Execute(TWizardForm::wfNewProject);
  EXPECT_FALSE(vocabulary.isEmpty());
  // QRect::right() is left + width - 1, so a tab that follows without a gap starts at right() + 1.
  EXPECT_EQ(vocabulary.left(), grid.right() + 1);
  EXPECT_EQ(options.left(), vocabulary.right() + 1);
}

TEST_F(WizardTest, CreateAndCancelAreTheResults) {
  QTimer::singleShot(0, &wizard, [this] { QTest::mouseClick(Control<QPushButton>("btCancel"), Qt::LeftButton); });
  EXPECT_EQ(wizard.Execute(TWizardForm::wfNewProject), TWizardResult::wrCancel);
  QTimer::singleShot(0, &wizard, [this] { wizard.accept(); });
  EXPECT_EQ(wizard.Execute(TWizardForm::wfNewProject), TWizardResult::wrCreate);
}

TEST_F(WizardTest, ShowingTheWizardLoadsTheSettings) {
  wizard.hide();
  settings.SetProjectName(Utf8ToCp1251("Ёлка"));
  settings.SetGridCols(15);
  // Pairs are indexed from 0 but their controls are numbered from 1, so pair 2 appears in cbRS3
  // and edRsFrom3. The byte \xDA is Ъ in Windows-1251.
  settings.SetReplacePair(2, {true, '\xDA', '\xDC'});
  wizard.show();
  EXPECT_EQ(Control<QLineEdit>("edName")->text(), QStringLiteral("Ёлка"));
  EXPECT_EQ(Control<QSpinBox>("edXMax")->value(), 15);
  EXPECT_TRUE(Control<QCheckBox>("cbRS3")->isChecked());
  EXPECT_EQ(Control<QLineEdit>("edRsFrom3")->text(), QStringLiteral("Ъ"));
}

TEST_F(WizardTest, TypedTextGoesIntoTheSettingsAsWindows1251) {
  auto* name = Control<QLineEdit>("edName");
  name->clear();
  name->setFocus();
  TypeText(name, QStringLiteral("Кроссворд"));
  EXPECT_EQ(settings.ProjectName(), Utf8ToCp1251("Кроссворд"));
  // One-letter fields show the letter in upper case.
  auto* from = Control<QLineEdit>("edRSFrom1");
  from->clear();
  from->setFocus();
  TypeText(from, QStringLiteral("ж"));
  EXPECT_EQ(from->text(), QStringLiteral("Ж"));
  // The upper-case letter is stored too, not just displayed. Windows-1251 uses one byte per
  // letter, so the first byte is the whole letter.
  EXPECT_EQ(settings.ReplacePairs()[0].From, Utf8ToCp1251("Ж")[0]);
}

TEST_F(WizardTest, ACharacterWindows1251CannotHoldIsRefusedWithAMessage) {
  auto* name = Control<QLineEdit>("edName");
  name->setFocus();
  // Puts the cursor at the end and drops any selection, so an accepted character would be appended
  // and a refused one leaves "Project1" whole.
  name->end(false);
  QString shown;
  // The message box opens inside the key event that TypeText sends, so the answer has to be queued
  // beforehand. The timer fires in the box's event loop.
  QTimer::singleShot(0, [&shown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  TypeText(name, QStringLiteral("中"));
  EXPECT_TRUE(shown.contains(QStringLiteral("中"))) << shown.toStdString();
  EXPECT_EQ(settings.ProjectName(), "Project1");
  EXPECT_EQ(name->text(), QStringLiteral("Project1"));
}

TEST_F(WizardTest, TheFileGroupShowsOnlyForAnExternalVocabulary) {
  auto* pages = Control<QTabWidget>("pcWizard");
  // The page must be the current one, since a widget on a hidden page is never visible and the
  // check below would prove nothing.
  pages->setCurrentIndex(2);
  auto* file = Control<QWidget>("gbFile");
  EXPECT_FALSE(file->isVisible());
  auto buttons = Control<QWidget>("rgVoc")->findChildren<QAbstractButton*>();
  ASSERT_EQ(buttons.size(), 2);
  // Clicks near the left edge, on the button's indicator. A radio button ignores clicks beyond its
  // indicator and text, and the default point, the centre of a wide button, may lie there.
  QTest::mouseClick(buttons[1], Qt::LeftButton, {}, QPoint(6, buttons[1]->height() / 2));
  EXPECT_EQ(settings.VocabularyKind(), 1);
  EXPECT_TRUE(file->isVisible());
  QTest::mouseClick(buttons[0], Qt::LeftButton, {}, QPoint(6, buttons[0]->height() / 2));
  EXPECT_FALSE(file->isVisible());
}

TEST_F(WizardTest, TheBatchPageEditsTheAutoExportSettings) {
  settings.SetExportCountText("3");
  settings.SetExportFormat(okWmf, false);
  // Hiding and showing again makes the page load the settings changed above.
  wizard.hide();
  wizard.show();
  Control<QTabWidget>("pcWizard")->setCurrentIndex(4);
  auto* count = Control<QSpinBox>("seCount");
  EXPECT_EQ(count->value(), 3);
  count->stepUp();
  EXPECT_EQ(settings.ExportCount(), 4);
  auto* dif = Control<QSpinBox>("seDif");
  dif->stepUp();  // steps of 5
  EXPECT_EQ(settings.ExportDif(), 10);
  auto* version = Control<QSpinBox>("seVer");
  version->stepDown();
  EXPECT_EQ(settings.ExportCDRVersion(), 9);

  auto* formats = Control<QListWidget>("cbFMT");
  ASSERT_EQ(formats->count(), 4);
  // The items stand for fixed kinds by position: 0 is bmp, 1 is wmf and 3 is csc. A changed order
  // would tie the check boxes to other formats.
  EXPECT_EQ(formats->item(3)->text(), QStringLiteral("csc"));
  EXPECT_EQ(formats->item(1)->checkState(), Qt::Unchecked);
  formats->item(3)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(settings.ExportFormat(okCsc));
  EXPECT_TRUE(settings.ExportFormat(okBmp));
}

TEST_F(WizardTest, TheBatchPageEditsThePrintKindsTheVariantsAndThePdfPage) {
  settings.SetExportFormat(okSvg, true);
  settings.SetPdfMargin(15);
  wizard.hide();
  wizard.show();
  Control<QTabWidget>("pcWizard")->setCurrentIndex(4);
  auto* kinds = Control<QListWidget>("cbPrintFMT");
  ASSERT_EQ(kinds->count(), 5);
  EXPECT_EQ(kinds->item(0)->text(), QStringLiteral("pdf"));
  EXPECT_EQ(kinds->item(4)->text(), QStringLiteral("html"));
  EXPECT_EQ(kinds->item(1)->checkState(), Qt::Checked);
  kinds->item(0)->setCheckState(Qt::Checked);
  kinds->item(1)->setCheckState(Qt::Unchecked);
  EXPECT_TRUE(settings.ExportFormat(okPdf));
  EXPECT_FALSE(settings.ExportFormat(okSvg));
  EXPECT_FALSE(settings.ExportFormat(okIpuz));

  auto* variant = Control<QComboBox>("cbVariant");
  EXPECT_EQ(variant->currentIndex(), 0);  // the key, the seed's picture
  // Entry 2 stands for both variants together, so both flags are expected to be set.
  variant->setCurrentIndex(2);
  EXPECT_EQ(settings.ExportVariants(), (TExportVariants{true, true}));
  EXPECT_EQ(Control<QSpinBox>("seMargin")->value(), 15);
  Control<QComboBox>("cbPage")->setCurrentIndex(3);
  EXPECT_EQ(settings.PdfPage(), pgPicture);
  auto* layout = Control<QComboBox>("cbKeyLayout");
  EXPECT_TRUE(layout->isEnabled());  // a key of both goes somewhere
  layout->setCurrentIndex(1);
  EXPECT_EQ(settings.KeyLayout(), klBelow);
}

// A folder typed into the export field that does not exist yet: kept as
// typed and marked, no message while the user goes on with the page, and
// Create asks to make it (refused until it is made).
TEST_F(WizardTest, ATypedExportFolderThatDoesNotExistIsKeptMarkedAndMadeAtCreate) {
  // Two levels are missing, so making the folder must create its parent as well. The process id
  // keeps test runs at the same time apart, and removing the parent clears both levels.
  const std::filesystem::path missing =
      std::filesystem::temp_directory_path() / ("wl_wizard_folder_" + std::to_string(getpid())) / "deeper";
  std::filesystem::remove_all(missing.parent_path());
  Control<QTabWidget>("pcWizard")->setCurrentIndex(4);
  auto* folder = Control<QLineEdit>("deExp");
  auto* problem = Control<QLabel>("lbMissingdeExp");
  auto* make = Control<QPushButton>("btCreatedeExp");
  EXPECT_FALSE(problem->isVisible());

  // The order matters: No leaves the folder missing for the second row, while Yes creates it and
  // closes the dialog.
  const struct {
    const char* Name;
    QMessageBox::StandardButton Answer;  // to the question at Create
    bool Created, Closed;
  } rows[] = {
      {"No keeps the dialog open", QMessageBox::No, false, false},
      {"Yes makes the folder and creates", QMessageBox::Yes, true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    folder->setFocus();
    folder->selectAll();
    TypeText(folder, QString::fromStdString(missing.string()));
    EXPECT_EQ(settings.ExportDir(), StoredPath(missing));  // taken as typed
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->text().contains(QString::fromStdString(missing.string()))) << problem->text().toStdString();
    EXPECT_TRUE(make->isVisible());

    // The click that leaves the field reaches its check box: no message box
    // comes in between.
    auto* formats = Control<QListWidget>("cbFMT");
    // Checked first, so that the single click on the box, 8 pixels from the item's left edge, must
    // clear it. The format being off below proves that the click arrived.
    formats->item(0)->setCheckState(Qt::Checked);
    const QRect item = formats->visualItemRect(formats->item(0));
    QTest::mouseClick(formats->viewport(), Qt::LeftButton, {}, QPoint(item.left() + 8, item.center().y()));
    // The wizard itself is still the active modal widget, so no message box has opened over it.
    EXPECT_EQ(QApplication::activeModalWidget(), &wizard);
    EXPECT_FALSE(settings.ExportFormat(okBmp));
    EXPECT_EQ(folder->text(), QString::fromStdString(missing.string()));

    Control<QTabWidget>("pcWizard")->setCurrentIndex(4);
    QString question;
    QTimer::singleShot(0, [&question, answer = row.Answer] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        question = box->text();
        box->button(answer)->click();
      }
    });
    wizard.accept();  // what Create does
    EXPECT_TRUE(question.contains(QString::fromStdString(missing.string()))) << question.toStdString();
    EXPECT_EQ(std::filesystem::is_directory(missing), row.Created);
    EXPECT_EQ(wizard.isVisible(), !row.Closed);
    // A refused accept never sets a result, so it is still 0, the same value as QDialog::Rejected.
    EXPECT_EQ(wizard.result(), row.Closed ? QDialog::Accepted : 0);
    if (!row.Closed) EXPECT_EQ(Control<QTabWidget>("pcWizard")->currentIndex(), 4);
  }
  std::filesystem::remove_all(missing.parent_path());
}

TEST_F(WizardTest, CreateFolderMakesTheTypedFolderAndTheMarkGoes) {
  const std::filesystem::path missing =
      std::filesystem::temp_directory_path() / ("wl_wizard_make_" + std::to_string(getpid()));
  std::filesystem::remove_all(missing);
  Control<QTabWidget>("pcWizard")->setCurrentIndex(4);
  auto* folder = Control<QLineEdit>("deExp");
  folder->setFocus();
  folder->selectAll();
  TypeText(folder, QString::fromStdString(missing.string()));
  ASSERT_TRUE(Control<QPushButton>("btCreatedeExp")->isVisible());
  Control<QPushButton>("btCreatedeExp")->click();
  EXPECT_TRUE(std::filesystem::is_directory(missing));
  EXPECT_FALSE(Control<QLabel>("lbMissingdeExp")->isVisible());
  EXPECT_FALSE(Control<QPushButton>("btCreatedeExp")->isVisible());
  // No timer is queued to answer a box here: a question would block the test instead of passing
  // unnoticed.
  wizard.accept();  // nothing to ask
  EXPECT_FALSE(wizard.isVisible());
  std::filesystem::remove_all(missing);
}

// The options form ends by its close box: a typed folder that does not
// exist is asked about then; one the project brought is only marked.
TEST_F(WizardTest, TheOptionsFormAsksAboutATypedFolderOnlyWhenItCloses) {
  const std::filesystem::path missing =
      std::filesystem::temp_directory_path() / ("wl_wizard_options_" + std::to_string(getpid()));
  std::filesystem::remove_all(missing);
  wizard.hide();
  // Set while the wizard is hidden, so the missing folder arrives with the settings when it is
  // shown and does not count as typed.
  settings.SetExportDir(StoredPath(missing));
  wizard.SetForm(TWizardForm::wfOptions);
  wizard.show();
  Control<QTabWidget>("pcWizard")->setCurrentIndex(4);  // Batch; the vocabulary page is hidden
  EXPECT_TRUE(Control<QLabel>("lbMissingdeExp")->isVisible());
  wizard.close();  // brought by the project: no question
  EXPECT_FALSE(wizard.isVisible());

  wizard.show();
  auto* folder = Control<QLineEdit>("deExp");
  folder->setFocus();
  folder->selectAll();
  // A folder below the missing one, so the field really changes from what the project brought.
  TypeText(folder, QString::fromStdString((missing / "typed").string()));
  QString question;
  QTimer::singleShot(0, [&question] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      question = box->text();
      box->button(QMessageBox::No)->click();
    }
  });
  // The question opens inside close. The answer No cancels the closing, and the typed folder stays
  // in the settings although it does not exist.
  wizard.close();
  EXPECT_FALSE(question.isEmpty());
  EXPECT_TRUE(wizard.isVisible());
  EXPECT_EQ(settings.ExportDir(), StoredPath(missing / "typed"));
  wizard.SetForm(TWizardForm::wfNewProject);
}

TEST_F(WizardTest, TheStepLabelsCoverNoControl) {
  auto* pages = Control<QTabWidget>("pcWizard");
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    // Lets the page just selected finish its layout; the places measured below could otherwise be
    // outdated.
    QApplication::processEvents();
    QWidget* page = pages->currentWidget();
    auto* step = page->findChild<QLabel*>(QStringLiteral("lbStep%1").arg(i + 1));
    ASSERT_NE(step, nullptr) << i;
    // The label and the controls may have different parents, so all places are converted to the
    // page's coordinates before they are compared.
    const QRect label(step->mapTo(page, QPoint(0, 0)), step->size());
    for (QWidget* widget : page->findChildren<QWidget*>()) {
      // Controls hidden on this page are skipped, as they may share a place with visible ones.
      if (widget == step || !widget->isVisibleTo(page)) continue;
      const QRect place(widget->mapTo(page, QPoint(0, 0)), widget->size());
      EXPECT_FALSE(place.intersects(label)) << "page " << i + 1 << ": " << widget->metaObject()->className() << " "
                                            << widget->objectName().toStdString();
    }
  }
}

TEST_F(WizardTest, TheFileGroupSaysWhichEncodingsAreRead) {
  const QString hint = Control<QLabel>("lbVocEncodings")->text();
  EXPECT_TRUE(hint.contains(QStringLiteral("UTF-8")) && hint.contains(QStringLiteral("Windows-1251")))
      << hint.toStdString();
}

TEST_F(WizardTest, TheVocabularyPageChoosesTheFileFormAndTheMinimumScore) {
  auto* form = Control<QComboBox>("cbVocFormat");
  ASSERT_EQ(form->count(), static_cast<int>(std::size(kVocabularyFormats)));
  EXPECT_EQ(form->currentIndex(), static_cast<int>(vfDetect));
  // The index is the format's enum value, so the list must keep the order of the enum.
  form->setCurrentIndex(static_cast<int>(vfTab));
  // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the test
  // emits it to stand for one.
  emit form->activated(static_cast<int>(vfTab));
  EXPECT_EQ(settings.VocabularyFormat(), vfTab);
  Control<QSpinBox>("seMinScore")->setValue(4);
  EXPECT_EQ(settings.MinScore(), 4);
  // Shown again, the page shows what the settings hold.
  settings.SetVocabularyFormat(vfCsv);
  settings.SetMinScore(2);
  wizard.hide();
  wizard.show();
  EXPECT_EQ(form->currentIndex(), static_cast<int>(vfCsv));
  EXPECT_EQ(Control<QSpinBox>("seMinScore")->value(), 2);
}

TEST_F(WizardTest, TheVocabularyPageNamesTheWordHistoryAndItsSpan) {
  auto* file = Control<QLineEdit>("edHistory");
  EXPECT_TRUE(file->text().isEmpty());
  file->setText(QStringLiteral("issues.history"));
  // setText does not emit textEdited, only textChanged, so the user's edit is signalled by hand.
  emit file->textEdited(file->text());
  EXPECT_EQ(settings.HistoryFile(), "issues.history");
  auto* kind = Control<QComboBox>("cbHistoryKind");
  kind->setCurrentIndex(1);
  emit kind->activated(1);
  // A spin box emits valueChanged from setValue too, so no signal has to be sent here. Entry 1
  // above means days, which makes the span 30 days.
  Control<QSpinBox>("seHistoryCount")->setValue(30);
  EXPECT_EQ(settings.HistorySpan(), (THistorySpan{hsDays, 30}));
}

TEST_F(WizardTest, TheVocabularyPageNamesTheThemeFile) {
  auto* file = Control<QLineEdit>("edTheme");
  EXPECT_TRUE(file->text().isEmpty());
  file->setText(QStringLiteral("theme.txt"));
  emit file->textEdited(file->text());
  EXPECT_EQ(settings.ThemeFile(), "theme.txt");
  settings.SetThemeFile("other.txt");
  // The field still holds "theme.txt" until the wizard is shown again and reads the settings.
  wizard.hide();
  wizard.show();
  EXPECT_EQ(file->text().toStdString(), "other.txt");
}

}  // namespace
}  // namespace wl
