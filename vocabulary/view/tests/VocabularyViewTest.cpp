/*
 * Drives the vocabulary window and the word dialog through real Qt events and checks what the user
 * sees and what the owner is told. The window tests share a fixture in which the test plays the
 * owner: it holds the word list, lends it to the window, flips a check mark when a toggle is
 * reported, then calls Refresh so that the window shows the new state. Changes made straight to
 * the list likewise need a Refresh before the view is checked. The dialog tests run a modal loop,
 * so the user's part is queued before the dialog opens.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "EditWordDialog.h"
#include "Files.h"
#include "Text1251.h"
#include "VocabularyModel.h"
#include "VocabularyWindow.h"

namespace wl {
namespace {

// Two words of three letters and one of four, which gives the unfiltered counts "3: 2  4: 1". Only
// the last entry starts unchecked. Texts are stored in Windows-1251, so every literal is converted
// on the way in.
TWordList ThreeWords() {
  TWordList list;
  list.Add(Utf8ToCp1251("КОТ домашнее животное"), true);
  list.Add(Utf8ToCp1251("ОРЁЛ птица"), true);
  list.Add(Utf8ToCp1251("СОМ рыба"), false);
  return list;
}

class VocabularyWindowTest : public testing::Test {
protected:
  void SetUp() override {
    window.SetList(&list);
    // The window only reports the toggle; the mark changes here, in the owner's list. Without the
    // Refresh that follows, the window would not be told of the new state.
    window.OnToggleCheck = [this](int entry) {
      toggles.push_back(entry);
      list[static_cast<std::size_t>(entry)].Checked = !list[static_cast<std::size_t>(entry)].Checked;
      window.Refresh(-1, true, true);
    };
    window.OnCommand = [this](TWordDialogMode command) { commands.push_back(command); };
    window.Refresh(-1, true, true);
    window.show();
  }
  QModelIndex Row(int row) { return window.Model()->index(row, 0); }
  // A click on the check box of a row.
  void ClickCheckBox(int row) {
    // The style works out where the check box lies in the row, so the click does not depend on a
    // theme's pixel sizes. The option must announce a check indicator, or the style reserves no
    // room for one. visualRect is in viewport coordinates, which is why the click goes to the
    // viewport and not to the view.
    QListView* view = window.List();
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(Row(row));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
  }

  // Declared before the window, which keeps a pointer to it: members are destroyed in reverse
  // order, so the list outlives the window.
  TWordList list = ThreeWords();
  TfmVoc window;
  std::vector<int> toggles;
  std::vector<TWordDialogMode> commands;
};

TEST_F(VocabularyWindowTest, ShowsTheEntriesConvertedWithTheirCheckMarks) {
  EXPECT_EQ(window.Model()->rowCount(), 3);
  EXPECT_EQ(Row(1).data().toString(), QStringLiteral("ОРЁЛ птица"));
  EXPECT_EQ(Row(0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(Row(2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST_F(VocabularyWindowTest, EachEntryShowsItsScoreOnceAVocabularyScoresIt) {
  EXPECT_FALSE(Row(0).data(TVocabularyModel::ScoreRole).isValid());  // a bare list has no scores
  // The process id keeps test runs going on at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("wordloom-view-scores-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // on disk before Load reads them.
  std::ofstream(dir / "w.txt", std::ios::binary) << Utf8ToCp1251("КОТ зверь\r\nСОМ рыба\r\n");
  std::ofstream(dir / "w.scores", std::ios::binary) << Utf8ToCp1251("кот 8\r\n");
  TProjectSettings settings;
  settings.SetVocabularyKind(vsFile);
  settings.SetVocabularyFile(StoredPath(dir / "w.txt"));
  TBranchCounter counter;
  TVocabulary vocabulary(counter);
  vocabulary.Load(settings);
  std::filesystem::remove_all(dir);
  window.SetVocabulary(&vocabulary);
  ASSERT_EQ(window.Model()->rowCount(), 2);
  // The scores file spells the word "кот" and the list "КОТ", so the match must ignore case. СОМ
  // has no line there and falls back to the default score.
  EXPECT_EQ(Row(0).data(TVocabularyModel::ScoreRole).toInt(), 8);
  EXPECT_EQ(Row(1).data(TVocabularyModel::ScoreRole).toInt(), kDefaultWordScore);
  window.List()->viewport()->repaint();  // the delegate draws it
}

TEST_F(VocabularyWindowTest, TheFilterShowsTheEntriesWhoseWordOrClueHoldsItsText) {
  const struct {
    const char* filter;
    std::vector<bool> shown;  // КОТ домашнее животное, ОРЁЛ птица, СОМ рыба
    const char* counts;
  } rows[] = {
      {"", {true, true, true}, "3: 2  4: 1"},
      {"о", {true, true, true}, "3: 2  4: 1"},
      {"кот", {true, false, false}, "3: 1"},  // any case
      {"ПТИЦ", {false, true, false}, "4: 1"},
      {"ёл", {false, true, false}, "4: 1"},
      {"рыба", {false, false, true}, "3: 1"},
      {"т д", {false, false, false}, ""},  // across word and clue is neither
      {"слон", {false, false, false}, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.filter);
    window.Filter()->setText(QString::fromUtf8(row.filter));
    // Filtering hides rows in the view and leaves the model whole, so a row number is still the
    // entry number. With "ПТИЦ", for example, row 1 stays row 1 while rows 0 and 2 are hidden.
    for (int entry = 0; entry < 3; ++entry) {
      EXPECT_EQ(window.Shows(entry), row.shown[static_cast<std::size_t>(entry)]) << entry;
      EXPECT_EQ(window.List()->isRowHidden(entry), !row.shown[static_cast<std::size_t>(entry)]) << entry;
    }
    EXPECT_TRUE(window.LengthCounts().endsWith(QString::fromUtf8(row.counts))) << window.LengthCounts().toStdString();
  }
}

TEST_F(VocabularyWindowTest, TheFilterStaysWhenTheListChanges) {
  window.Filter()->setText(QStringLiteral("рыба"));
  list.Add(Utf8ToCp1251("ЩУКА рыба"), true);
  list.Add(Utf8ToCp1251("ЯК бык"), true);
  // The count goes from 3 to 5, which resets the model, so the filter has to be applied again to
  // the new rows. СОМ and ЩУКА match by their clue and ЯК does not, leaving one word of three
  // letters and one of four.
  window.Refresh(-1, true, true);
  EXPECT_FALSE(window.List()->isRowHidden(3));
  EXPECT_TRUE(window.List()->isRowHidden(4));
  EXPECT_TRUE(window.LengthCounts().endsWith(QStringLiteral("3: 1  4: 1"))) << window.LengthCounts().toStdString();
}

TEST_F(VocabularyWindowTest, ClickingACheckBoxAsksTheOwnerToToggleTheEntry) {
  ClickCheckBox(2);
  EXPECT_EQ(toggles, std::vector<int>{2});
  EXPECT_TRUE(list[2].Checked);
  EXPECT_EQ(Row(2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(VocabularyWindowTest, AUsedEntryIsGreyedAndItsCheckBoxDoesNotToggle) {
  list[0].Used = true;
  window.Refresh(-1, true, true);
  EXPECT_FALSE(window.Model()->flags(Row(0)) & Qt::ItemIsUserCheckable);
  EXPECT_TRUE(window.Model()->flags(Row(1)) & Qt::ItemIsUserCheckable);
  EXPECT_EQ(Row(0).data(Qt::ForegroundRole).value<QColor>(), QColor(128, 128, 128));
  // Mouse and keyboard reach the check box by different ways, so both are tried on the used entry.
  ClickCheckBox(0);
  window.List()->setCurrentIndex(Row(0));
  QTest::keyClick(window.List(), Qt::Key_Space);
  EXPECT_TRUE(toggles.empty());
  EXPECT_TRUE(list[0].Checked);
}

TEST_F(VocabularyWindowTest, TheSpaceBarTogglesTheCurrentEntry) {
  window.List()->setFocus();
  window.List()->setCurrentIndex(Row(1));
  QTest::keyClick(window.List(), Qt::Key_Space);
  EXPECT_EQ(toggles, std::vector<int>{1});
}

TEST_F(VocabularyWindowTest, WhileTheListTakesNoInputNothingToggles) {
  window.Refresh(-1, false, false);
  EXPECT_FALSE(window.List()->isEnabled());
  // Calls the model directly, past the disabled view, so the refusal has to come from the model
  // itself.
  EXPECT_FALSE(window.Model()->setData(Row(1), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_TRUE(toggles.empty());
}

TEST_F(VocabularyWindowTest, ARefreshResetsTheViewOnlyWhenTheCountChanged) {
  // A reset makes a Qt view drop its current row, so it is kept for a changed count. New text in
  // one of three entries must arrive as dataChanged; the fourth entry then causes exactly one
  // reset, after which Refresh has to set row 1 as current again.
  QSignalSpy resets(window.Model(), &QAbstractItemModel::modelReset);
  QSignalSpy changes(window.Model(), &QAbstractItemModel::dataChanged);
  list[1].Text = Utf8ToCp1251("ОРЁЛ хищная птица");
  window.Refresh(1, true, true);
  EXPECT_EQ(resets.count(), 0);
  EXPECT_GE(changes.count(), 1);
  EXPECT_EQ(Row(1).data().toString(), QStringLiteral("ОРЁЛ хищная птица"));
  list.Add(Utf8ToCp1251("ЯК бык"), true);
  window.Refresh(1, true, true);
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(window.Model()->rowCount(), 4);
  EXPECT_EQ(window.List()->currentIndex().row(), 1);  // the current entry survives the reset
}

TEST_F(VocabularyWindowTest, TheCurrentEntryFollowsTheDocumentAndReportsTheUsersChoice) {
  std::vector<int> reported;
  window.OnCurrentEntry = [&reported](int entry) { reported.push_back(entry); };
  // Moving the current row from code raises the same Qt signal as a user's click, so the window
  // has to tell the two apart.
  window.Refresh(2, true, true);
  EXPECT_EQ(window.List()->currentIndex().row(), 2);
  EXPECT_TRUE(reported.empty());  // the document's own choice is not echoed
  QTest::mouseClick(window.List()->viewport(), Qt::LeftButton, {}, window.List()->visualRect(Row(0)).center());
  EXPECT_EQ(reported, std::vector<int>{0});
}

TEST_F(VocabularyWindowTest, DoubleClickRunsEditWord) {
  const QPoint centre = window.List()->visualRect(Row(1)).center();
  // The view takes a double click as one only on the row that was pressed last, so a plain click
  // comes first. It must not run a command itself: exactly one is expected.
  QTest::mouseClick(window.List()->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(window.List()->viewport(), Qt::LeftButton, {}, centre);
  EXPECT_EQ(commands, std::vector<TWordDialogMode>{TWordDialogMode::wdEdit});
}

TEST_F(VocabularyWindowTest, PopupMenuHoldsTheWindowsOwnCommands) {
  const QList<QAction*> actions = window.PopupMenu()->actions();
  ASSERT_EQ(actions.size(), 4);
  EXPECT_EQ(actions[0]->text(), QStringLiteral("Add word"));
  EXPECT_EQ(actions[1]->text(), QStringLiteral("Edit word"));
  EXPECT_TRUE(actions[2]->isSeparator());
  EXPECT_EQ(actions[3]->text(), QStringLiteral("Delete word"));
  EXPECT_EQ(actions[3]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Del")));
  EXPECT_TRUE(actions[0]->isEnabled());
  actions[3]->trigger();
  EXPECT_EQ(commands, std::vector<TWordDialogMode>{TWordDialogMode::wdDelete});
  // The list still takes input here; only the third argument turns the commands off.
  window.Refresh(-1, true, false);
  EXPECT_FALSE(actions[0]->isEnabled());
}

TEST(VocabularyModel, SixtyFiveThousandEntriesAreShownWithoutItems) {
  TWordList list;
  // Entries run from 0 to 65535, so their count, 65536, is one more than 16 bits can hold. The
  // last one is made current to show that the far end of the list can be reached.
  for (int i = 0; i < 65536; ++i) list.Add("W" + std::to_string(i) + " x", true);
  TfmVoc window;
  window.SetList(&list);
  window.Refresh(65535, true, true);
  window.show();
  EXPECT_EQ(window.Model()->rowCount(), 65536);
  EXPECT_EQ(window.List()->currentIndex().row(), 65535);
  EXPECT_TRUE(window.EntryGlobalRect(65535).isValid());
}

// ---- The word dialog ---------------------------------------------------------

class EditWordDialogTest : public testing::Test {
protected:
  // Finds a field by its Qt object name and gives null if there is none, so the dialog must keep
  // the names the tests use.
  QLineEdit* Field(const char* name) { return dialog.findChild<QLineEdit*>(QString::fromLatin1(name)); }
  // Runs the dialog, letting `user` act on it once it is shown.
  bool Run(TWordDialogMode mode, std::function<void()> user) {
    // Execute blocks until the dialog closes, so the action is queued first and runs once the
    // dialog's event loop starts. It must end with accept or reject, or Execute would not return.
    QTimer::singleShot(0, &dialog, std::move(user));
    return dialog.Execute(mode, word, explanation);
  }

  TfmEditWord dialog;
  std::string word = Utf8ToCp1251("КОТ");
  std::string explanation = Utf8ToCp1251("домашнее животное");
};

TEST_F(EditWordDialogTest, ModesSetTheCaptionAndTheFields) {
  struct {
    TWordDialogMode Mode;
    const char* Caption;
    bool Filled, ReadOnly;
  } modes[] = {{TWordDialogMode::wdAdd, "Add word", false, false}, {TWordDialogMode::wdEdit, "Edit word", true, false}, {TWordDialogMode::wdDelete, "Delete word", true, true}};
  for (const auto& m : modes) {
    // The same word is handed over in each mode, so the empty field in the add mode shows that the
    // dialog ignores it there.
    dialog.SetMode(m.Mode, word, explanation);
    EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(m.Caption));
    EXPECT_EQ(Field("edWord")->text(), m.Filled ? QStringLiteral("КОТ") : QString()) << m.Caption;
    EXPECT_EQ(Field("edExp")->isReadOnly(), m.ReadOnly) << m.Caption;
  }
  EXPECT_EQ(Field("edWord")->maxLength(), 20);
  EXPECT_EQ(Field("edExp")->maxLength(), 120);
}

TEST_F(EditWordDialogTest, OkGivesTheFieldsBackAsWindows1251WithTheWordInUpperCase) {
  const bool ok = Run(TWordDialogMode::wdAdd, [this] {
    QTest::keyClicks(Field("edWord"), "x");  // ASCII goes through QTest
    // The key code is 0 and the letter travels as the event's text, which is what a line edit
    // inserts. In Windows-1251 ё lies outside the run а to я: those letters are 0x20 above their
    // capitals, but ё is 0xB8 and Ё is 0xA8, so it tests the upper-casing separately.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ё"));
    QApplication::sendEvent(Field("edWord"), &press);
    Field("edExp")->setText(QStringLiteral("птица"));
    dialog.accept();
  });
  ASSERT_TRUE(ok);
  EXPECT_EQ(word, Utf8ToCp1251("XЁ"));
  EXPECT_EQ(explanation, Utf8ToCp1251("птица"));
}

TEST_F(EditWordDialogTest, CancelKeepsTheStrings) {
  EXPECT_FALSE(Run(TWordDialogMode::wdEdit, [this] {
    Field("edWord")->setText(QStringLiteral("КИТ"));
    dialog.reject();
  }));
  EXPECT_EQ(word, Utf8ToCp1251("КОТ"));
}

TEST_F(EditWordDialogTest, ACharacterWindows1251CannotHoldKeepsTheDialogOpen) {
  QString message;
  bool stillOpen = false;
  const bool ok = Run(TWordDialogMode::wdEdit, [&] {
    Field("edExp")->setText(QStringLiteral("кошка 😺"));
    // Accepting opens a modal message box that blocks inside accept, so its closing must be queued
    // beforehand; the timer fires in the box's own event loop. Queued after accept, it would never
    // run and the test would hang.
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        message = box->text();
        box->accept();
      }
    });
    dialog.accept();
    // Read before reject, which hides the dialog and lets Execute return false.
    stillOpen = dialog.isVisible();
    dialog.reject();
  });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(message.contains(QStringLiteral("😺"))) << message.toStdString();
  EXPECT_EQ(explanation, Utf8ToCp1251("домашнее животное"));
}

}  // namespace
}  // namespace wl
