// Every dialog of the application in each language: no text is wider than
// the widget that shows it, no field narrower than its value, no window
// narrower than its title. The same test runs again at 1.5 times the size
// (QT_SCALE_FACTOR, a ctest entry of its own). With WORDLOOM_DIALOG_SHOTS
// set to a folder, a picture of each dialog is saved there.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

#include "AboutWindow.h"
#include "BatchWindow.h"
#include "EditWordDialog.h"
#include "FormatWindow.h"
#include "MainWindow.h"
#include "PrintOptions.h"
#include "ProgressWindow.h"
#include "QtText.h"
#include "SourceWindow.h"
#include "Translation.h"
#include "VersionDialog.h"
#include "Wizard.h"

namespace wl {
namespace {

// Name does double duty: it ends the test's name in the test list and begins the file name of each
// saved picture, so it must be unique and made only of letters, digits or underscores.
struct TLanguage {
  const char* Name;
  bool Russian;
};

// The translation for as long as the test lasts.
struct TLanguageScope {
  // English installs nothing and shows the source texts as they stand. A translation that fails to
  // load is reported, but the test still goes on.
  explicit TLanguageScope(const TLanguage& language) {
    if (language.Russian) {
      EXPECT_TRUE(InstallTranslation(QLocale(QLocale::Russian, QLocale::Russia)));
    }
  }
  // Runs for the English row too, so no translation is carried over into the next test of the
  // process.
  ~TLanguageScope() { RemoveTranslation(); }
};

// Gives the text as the user reads it. The order counts: the double ampersands are parked as \x01
// before the single ones are removed, or they would go as well. "Save && &Exit" becomes "Save \x01
// &Exit", then "Save \x01 Exit", then "Save & Exit".
QString Plain(QString text) {
  // "&&" is a shown ampersand, a single "&" marks the mnemonic.
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

// The object name is included because a fault in a spin box or a combo box carries no text to find
// it by.
QString Describe(const QWidget* widget, const QString& text) {
  return QStringLiteral("%1 \"%2\" (%3)")
      .arg(QString::fromLatin1(widget->metaObject()->className()), text, widget->objectName());
}

// What is cut in widget, one line per fault; nothing when it all fits.
QStringList CutTexts(const QWidget* widget) {
  QStringList faults;
  // Adds a line only when the text does not fit, so an empty list means that nothing was cut. It
  // captures faults by reference, and each branch below reports through it.
  const auto check = [&](bool fits, const QString& text, int needed, int has) {
    if (!fits) faults << QStringLiteral("%1 needs %2 px, has %3").arg(Describe(widget, text)).arg(needed).arg(has);
  };
  const QFontMetrics metrics = widget->fontMetrics();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    // Font metrics would measure the tags of rich text as if they were shown, so labels set to
    // that format are left out.
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return faults;
    const QString text = Plain(label->text());
    // The margin lies inside the contents rectangle and takes space on both sides: a rectangle of
    // 100 px with a margin of 4 leaves 92 for the text.
    const int width = label->contentsRect().width() - 2 * label->margin();
    if (label->wordWrap()) {
      // Every word fits a line, and the lines fit the height.
      for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        check(metrics.horizontalAdvance(word) <= width, word, metrics.horizontalAdvance(word), width);
      // heightForWidth() takes the full width and includes margins in its result, so it is
      // compared with the full height and not with the contents rectangle.
      const int height = label->heightForWidth(label->width());
      check(height <= label->height(), text, height, label->height());
    } else {
      // TextShowMnemonic keeps the "&" out of the measured width. A text with line breaks is
      // measured as its widest line and the sum of its line heights, so one check serves both
      // kinds.
      const QSize needed = metrics.size(Qt::TextShowMnemonic, label->text());
      check(needed.width() <= width, text, needed.width(), width);
      check(needed.height() <= label->contentsRect().height(), text, needed.height(), label->contentsRect().height());
    }
    return faults;
  }
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
    if (button->text().isEmpty()) return faults;
    // The text and the icon inside the button's frame and margins.
    const QStyle* style = button->style();
    // The frame counts on both sides. A text of 60 px with a button margin of 6 and a frame of 2
    // needs 70 px; a 16 px icon and its gap of 4 raise that to 90.
    int needed = metrics.size(Qt::TextShowMnemonic, button->text()).width() +
                 style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
    check(needed <= button->width(), Plain(button->text()), needed, button->width());
    return faults;
  }
  if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget) ||
      qobject_cast<const QToolButton*>(widget)) {
    // The three classes share QAbstractButton as a base, so the static cast holds once one of the
    // casts above has succeeded. Their size hint covers the indicator or icon beside the text.
    const auto* button = static_cast<const QAbstractButton*>(widget);
    if (button->text().isEmpty()) return faults;
    check(button->sizeHint().width() <= button->width(), Plain(button->text()), button->sizeHint().width(),
          button->width());
    return faults;
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
    check(group->minimumSizeHint().width() <= group->width(), group->title(), group->minimumSizeHint().width(),
          group->width());
    return faults;
  }
  if (qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget) ||
      qobject_cast<const QSlider*>(widget)) {
    // The value shown can change, so no single text is measured; the minimum size hint says what
    // the widget's content and buttons need.
    const QSize needed = widget->minimumSizeHint();
    check(needed.width() <= widget->width(), QString(), needed.width(), widget->width());
    check(needed.height() <= widget->height(), QString(), needed.height(), widget->height());
    return faults;
  }
  if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
      // A hidden tab has no place on the bar, and measuring it would report a fault nobody can
      // see.
      if (!bar->isTabVisible(i)) continue;
      // Each tab is held against its own rectangle, so one narrow tab is found even when the bar
      // as a whole has room to spare.
      const int needed = metrics.size(Qt::TextShowMnemonic, bar->tabText(i)).width() + space;
      check(needed <= bar->tabRect(i).width(), Plain(bar->tabText(i)), needed, bar->tabRect(i).width());
    }
    return faults;
  }
  if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
    // A row of check boxes without a scroll bar shows every item whole.
    if (list->flow() != QListView::LeftToRight || list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
      return faults;
    const QRect viewport = list->viewport()->rect();
    for (int i = 0; i < list->count(); ++i) {
      const QRect item = list->visualItemRect(list->item(i));
      // right() is the last pixel inside the rectangle: an item 80 px wide at the left edge ends
      // at 79 and needs 80.
      check(viewport.contains(item), list->item(i)->text(), item.right() + 1, viewport.width());
    }
  }
  return faults;
}

QStringList CutTextsIn(QWidget& window) {
  QStringList faults;
  // Dock widgets are excused from the title check, and so is a window that is embedded in another
  // or has no title.
  if (window.isWindow() && !window.windowTitle().isEmpty() && !qobject_cast<QDockWidget*>(&window) &&
      window.width() < TitleWidth(window))
    faults << QStringLiteral("the title \"%1\" needs %2 px, the window has %3")
                  .arg(window.windowTitle())
                  .arg(TitleWidth(window))
                  .arg(window.width());
  // isVisibleTo() leaves out what is hidden inside the window, such as the tab pages that are not
  // current, which is why CheckPages turns them one by one. The window() comparison leaves out
  // child dialogs, which are windows of their own and are checked separately.
  for (QWidget* child : window.findChildren<QWidget*>())
    if (child->isVisibleTo(&window) && child->window() == window.window()) faults << CutTexts(child);
  return faults;
}

class DialogTextFit : public testing::TestWithParam<TLanguage> {
protected:
  // Shows the window, lets it lay itself out, and checks it (and saves its
  // picture when asked to).
  void Check(QWidget& window, const QString& name) {
    // A window that was already on screen stays there afterwards; one shown only for the check is
    // hidden again.
    const bool wasVisible = window.isVisible();
    if (!wasVisible) window.show();
    // Sizes are final only after the pending layout events have run, so this must come before any
    // measuring.
    QApplication::processEvents();
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_LE(window.frameGeometry().width(), screen.width()) << name.toStdString();
    EXPECT_LE(window.frameGeometry().height(), screen.height()) << name.toStdString();
    // These failures do not end the test, so one run lists the faults of every dialog it reaches.
    for (const QString& fault : CutTextsIn(window))
      ADD_FAILURE() << GetParam().Name << ", " << name.toStdString() << ": " << fault.toStdString();
    if (const QString folder = qEnvironmentVariable("WORDLOOM_DIALOG_SHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      // The name joins language and dialog, as in "English-about.png", so the two languages do not
      // overwrite each other.
      window.grab().save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(GetParam().Name), name)));
    }
    if (!wasVisible) window.hide();
  }
  // Each page of a tab widget in turn.
  void CheckPages(QWidget& window, QTabWidget& pages, const QString& name) {
    // The number comes from the page's index, so a hidden page leaves a gap and the pages after it
    // keep their picture names. The last visible page stays current.
    for (int i = 0; i < pages.count(); ++i) {
      if (!pages.isTabVisible(i)) continue;
      pages.setCurrentIndex(i);
      Check(window, QStringLiteral("%1-%2").arg(name).arg(i + 1));
    }
  }

  // Must stand before main: members are built in this order and destroyed in reverse, so the
  // translation is there when the window makes its texts and is removed only after the window is
  // gone.
  TLanguageScope language{GetParam()};
  TfmMain main{{.StartupAbout = false, .Unattended = true}};
};

TEST_P(DialogTextFit, EveryDialogShowsItsTextsWhole) {
  main.show();
  TfmWizard& wizard = main.Wizard();
  auto* wizardPages = wizard.findChild<QTabWidget*>(QStringLiteral("pcWizard"));
  ASSERT_NE(wizardPages, nullptr);
  wizard.show();
  CheckPages(wizard, *wizardPages, QStringLiteral("wizard"));
  wizard.hide();
  // The same tab widget serves both forms, so the pointer found above stays good. The form is
  // changed while the wizard is hidden and is set back below once the options have been checked.
  wizard.SetForm(TWizardForm::wfOptions);
  wizard.show();
  CheckPages(wizard, *wizardPages, QStringLiteral("options"));
  wizard.hide();
  wizard.SetForm(TWizardForm::wfNewProject);

  Check(main.AboutWindow(), QStringLiteral("about"));
  for (const auto mode : {TWordDialogMode::wdAdd, TWordDialogMode::wdEdit, TWordDialogMode::wdDelete}) {
    main.EditWordDialog().SetMode(mode, "WORD", "an explanation");
    Check(main.EditWordDialog(), QStringLiteral("word-%1").arg(static_cast<int>(mode)));
  }
  Check(main.SourceWindow(), QStringLiteral("source"));
  Check(main.VersionDialog(), QStringLiteral("version"));
  main.ProgressWindow().SetProgress(5, 0, 10, "Checking...");
  Check(main.ProgressWindow(), QStringLiteral("progress"));

  // The dock windows, floating at the size they take.
  main.ShowFormatWindow();
  Check(main.FormatWindow(), QStringLiteral("format"));
  main.FormatWindow().hide();
  auto* batch = main.findChild<TfmBatch*>();
  ASSERT_NE(batch, nullptr);
  batch->ShowBatch();
  // The batch widget sits inside another widget; that parent is what gets shown and measured,
  // while the pages turned are the batch's own.
  CheckPages(*batch->parentWidget(), *batch->Pages(), QStringLiteral("batch"));
  batch->BatchClose();

  // The export dialog's print choices, as a window of their own.
  TPrintOptions print;
  print.SetPdfEnabled(true);
  Check(print, QStringLiteral("print"));
}

// Every entry of every menu (and the menu bar) has a letter of its own.
TEST_P(DialogTextFit, EveryMenuEntryHasAMnemonicOfItsOwn) {
  main.show();
  // A std::function, because the lambda calls itself for submenus. Each call has its own set of
  // letters, so a letter may return in another menu but not within the same one.
  std::function<void(const QList<QAction*>&, const QString&)> check = [&](const QList<QAction*>& actions,
                                                                          const QString& where) {
    QSet<QChar> letters;
    for (QAction* action : actions) {
      if (action->isSeparator() || action->text().isEmpty()) continue;
      // Double ampersands are dropped first, or the first of them would be taken for the mnemonic:
      // "Find && &Replace" gives R. An "&" at the very end marks no letter and counts as none.
      const QString text = QString(action->text()).replace(QStringLiteral("&&"), QString());
      const qsizetype at = text.indexOf(QLatin1Char('&'));
      const std::string name = (where + QStringLiteral(" / ") + action->text()).toStdString();
      if (at < 0 || at + 1 >= text.size()) {
        ADD_FAILURE() << GetParam().Name << ": no mnemonic: " << name;
        continue;
      }
      // Letters are compared in lower case, since the keyboard makes no difference between "&Save"
      // and "&send".
      EXPECT_FALSE(letters.contains(text[at + 1].toLower())) << GetParam().Name << ": shared mnemonic: " << name;
      letters.insert(text[at + 1].toLower());
      // Reached only by entries that have a mnemonic; the submenu of one without is not walked.
      if (action->menu()) check(action->menu()->actions(), where + QStringLiteral(" / ") + Plain(action->text()));
    }
  };
  check(main.menuBar()->actions(), QStringLiteral("menu bar"));
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogTextFit,
                         testing::Values(TLanguage{"English", false}, TLanguage{"Russian", true}),
                         [](const testing::TestParamInfo<TLanguage>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace wl
