/*
 * Drives the windows through their real widgets and checks the resulting settings, titles,
 * clipboard data and return values. The format tests count change notifications in renders, which
 * stands for the preview being drawn again, so they catch both missed and repeated changes.
 * Controls are found by object name, so renaming one in a window breaks its tests here.
 */
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "FormatWindow.h"
#include "PreviewWindow.h"
#include "ProgressWindow.h"
#include "Text1251.h"
#include "VersionDialog.h"

namespace wl {
namespace {

// appearance is declared before window because the window keeps a reference to it; members are
// destroyed in reverse order, so the settings also go last.
class FormatWindowTest : public testing::Test {
protected:
  void SetUp() override {
    subscription = appearance.Subscribe([this] { ++renders; });
    window.show();
  }
  void TearDown() override { appearance.Unsubscribe(subscription); }
  template <typename T>
  T* Control(const char* name) {
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    // An EXPECT, because gtest's ASSERT macros only work in functions that return void. A wrong
    // name still gives the caller a null pointer, and the message shows which name it was.
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  // The actions are children of the menu that created them, so the search starts at the button's
  // menu.
  QAction* MenuItem(const char* button, const char* item) {
    return Control<QToolButton>(button)->menu()->findChild<QAction*>(QString::fromLatin1(item));
  }

  TAppearanceSettings appearance;
  TfmFormat window{appearance};
  int renders = 0;
  TAppearanceSettings::TSubscription subscription = 0;
};

TEST_F(FormatWindowTest, TheArrowButtonCyclesBackToTheStartRenderingEveryTime) {
  auto* arrows = Control<QToolButton>("tbArr");
  const QPoint face(4, arrows->height() / 2);  // the button, not its menu arrow
  QTest::mouseClick(arrows, Qt::LeftButton, {}, face);
  EXPECT_EQ(appearance.Values().ArrowStyle, asFilled);
  QTest::mouseClick(arrows, Qt::LeftButton, {}, face);
  EXPECT_EQ(appearance.Values().ArrowStyle, asSolid);
  QTest::mouseClick(arrows, Qt::LeftButton, {}, face);
  EXPECT_EQ(appearance.Values().ArrowStyle, asOutline);
  // Three clicks pass through three styles and back to the start, with one notification for each
  // click.
  EXPECT_EQ(renders, 3);
}

TEST_F(FormatWindowTest, AMenuItemSetsItsStyleAndRendersEvenWhenItIsAlreadySet) {
  MenuItem("tbArr", "N82")->trigger();
  EXPECT_EQ(appearance.Values().ArrowStyle, asSolid);
  MenuItem("tbArr", "N82")->trigger();
  // The second trigger changes no value but is still counted.
  EXPECT_EQ(renders, 2);
  MenuItem("tbRect", "w1")->trigger();
  EXPECT_EQ(appearance.Values().CellStyle, csSquare);
  QTest::mouseClick(Control<QToolButton>("tbRect"), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(appearance.Values().CellStyle, csRounded);
  // Two from the arrow menu, one from the cell menu and one from the click on the button's face.
  EXPECT_EQ(renders, 4);
}

TEST_F(FormatWindowTest, EachChooserChangesItsSettingWithOneRendering) {
  auto* colour = Control<QComboBox>("cbABrush");
  // Chosen by its visible text, so this also checks that the text and the colour stored with the
  // item belong together.
  colour->setCurrentIndex(colour->findText(QStringLiteral("Yellow")));
  EXPECT_EQ(appearance.Values().AnswerBrush, 0x00FFFFu);
  EXPECT_EQ(renders, 1);
  Control<QSpinBox>("seR")->stepUp();
  // The default size is 9, so one step gives 10. The handler writes all twelve values again, which
  // is why the brush set above is checked once more.
  EXPECT_EQ(appearance.Values().RiddleSize, 10);
  EXPECT_EQ(appearance.Values().AnswerBrush, 0x00FFFFu);  // the others stay
  EXPECT_EQ(renders, 2);
}

TEST_F(FormatWindowTest, StartsWithTheDefaultsAndTheirChoicesOffered) {
  EXPECT_EQ(Control<QComboBox>("cbRFont")->currentText(), QStringLiteral("Arial"));
  // A name here shows that the default colour was found in the list; an unlisted colour would
  // appear as a hexadecimal number.
  EXPECT_EQ(Control<QComboBox>("cbAFontColor")->currentText(), QStringLiteral("Silver"));
  EXPECT_EQ(Control<QComboBox>("cbBBrush")->currentText(), QStringLiteral("White"));
  EXPECT_EQ(Control<QComboBox>("cbArrows")->currentText(), QStringLiteral("Black"));
  EXPECT_EQ(Control<QSpinBox>("seA")->value(), 16);
  EXPECT_EQ(renders, 0);  // showing the values is no change
}

TEST_F(FormatWindowTest, SizesStayInTheirRanges) {
  auto* riddle = Control<QSpinBox>("seR");
  auto* answer = Control<QSpinBox>("seA");
  EXPECT_EQ(riddle->minimum(), 4);
  EXPECT_EQ(riddle->maximum(), 24);
  EXPECT_EQ(answer->minimum(), 4);
  EXPECT_EQ(answer->maximum(), 36);
  // The field gets the focus so that a key it accepted would show up as a changed size.
  riddle->setFocus();
  QTest::keyClicks(riddle, "5");  // typing is not possible
  EXPECT_EQ(appearance.Values().RiddleSize, 9);
}

TEST_F(FormatWindowTest, RestoreDefaultsRendersOnceWithEveryDefault) {
  Control<QSpinBox>("seA")->setValue(30);
  MenuItem("tbArr", "N81")->trigger();
  // The two changes above were already counted, so the count starts again for the restore alone.
  renders = 0;
  QTest::mouseClick(Control<QToolButton>("SpeedButton1"), Qt::LeftButton);
  EXPECT_EQ(appearance.Values(), TAppearance{});
  // Reloading moves the size field from 30 back to 16, which emits valueChanged; a count of 1
  // shows that loading_ kept it from becoming a second change.
  EXPECT_EQ(renders, 1);
  EXPECT_EQ(Control<QSpinBox>("seA")->value(), 16);
}

TEST_F(FormatWindowTest, ClosingOnlyHidesTheWindowAndKeepsTheSettings) {
  Control<QSpinBox>("seA")->setValue(20);
  window.close();
  EXPECT_FALSE(window.isVisible());
  window.show();
  // The window is hidden and not destroyed, so the field is the same object with its value intact.
  EXPECT_EQ(Control<QSpinBox>("seA")->value(), 20);
  EXPECT_EQ(appearance.Values().AnswerSize, 20);
}

// Built without the fixture because these settings start from StartAppearance() and not from the
// default constructor. Restoring is expected to give StartAppearance() again.
TEST(FormatWindowLayout, TypesetByDefaultTheClassicWrapOneChoiceAwayAndRestoredToTypeset) {
  TAppearanceSettings appearance(StartAppearance());
  int renders = 0;
  // Subscribed before the window is built, so a change made while constructing or loading it would
  // be counted too. The count of 1 after the first choice shows that there was none.
  const auto subscription = appearance.Subscribe([&] { ++renders; });
  TfmFormat window(appearance);
  auto* layout = window.findChild<QComboBox*>(QStringLiteral("cbLayout"));
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->currentData().toInt(), tlTypeset);
  layout->setCurrentIndex(layout->findData(static_cast<int>(tlClassic)));
  EXPECT_EQ(appearance.Values().TextLayout, tlClassic);
  EXPECT_EQ(renders, 1);
  QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
  EXPECT_EQ(appearance.Values(), StartAppearance());
  EXPECT_EQ(layout->currentData().toInt(), tlTypeset);
  EXPECT_EQ(renders, 2);
  appearance.Unsubscribe(subscription);
}

// ---- Preview window ----------------------------------------------------------

TEST(PreviewWindow, CaptionAndPictureAtItsNaturalSize) {
  TfmView window;
  TPicture picture;
  picture.Kind = okBmp;
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  picture.Raster = std::make_shared<const QImage>(image);
  window.ShowPicture(picture, image, "Preview.bmp");
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Preview.bmp"));
  // The label takes the size of the image, whatever the size of the window.
  EXPECT_EQ(window.Image()->size(), QSize(300, 200));
}

TEST(PreviewWindow, ClipboardTakesABitmapAsAnImageAndAMetafileInItsOwnFormToo) {
  TfmView window;
  EXPECT_EQ(window.ClipboardData(), nullptr);  // nothing rendered yet
  QImage screen(60, 40, QImage::Format_RGB32);
  screen.fill(Qt::yellow);

  TPicture bitmap;
  bitmap.Kind = okBmp;
  bitmap.Raster = std::make_shared<const QImage>(screen);
  window.ShowPicture(bitmap, screen, "Preview.bmp");
  // ClipboardData hands over ownership, so the pointer frees each result, and reset frees the
  // earlier one.
  std::unique_ptr<QMimeData> data(window.ClipboardData());
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->hasImage());
  EXPECT_FALSE(data->hasFormat(QStringLiteral("image/x-emf")));

  TPicture metafile;
  metafile.Kind = okEmf;
  // The length is passed because the text holds zero bytes: 4 bytes and then 10 characters make
  // 14. Without it the string would end after the first byte.
  metafile.Bytes = std::string("\x01\x00\x00\x00 EMF bytes", 14);
  window.ShowPicture(metafile, screen, "Preview.emf");
  data.reset(window.ClipboardData());
  EXPECT_EQ(data->data(QStringLiteral("image/x-emf")).toStdString(), metafile.Bytes);
  // This picture has no Raster, so the image offered is the 60 by 40 screen drawing.
  EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(60, 40));

  // The bytes stay the same; the kind alone selects the clipboard type.
  metafile.Kind = okWmf;
  window.ShowPicture(metafile, screen, "Preview.wmf");
  data.reset(window.ClipboardData());
  EXPECT_TRUE(data->hasFormat(QStringLiteral("image/x-wmf")));

  // The print kinds as their files, and as an image.
  const std::pair<TOutputKind, const char*> documents[] = {
      {okPdf, "application/pdf"}, {okSvg, "image/svg+xml"}, {okIpuz, "application/json"}};
  for (const auto& [kind, type] : documents) {
    // The window keeps only the picture's address, so document has to live until ClipboardData has
    // read it, which it does within one pass.
    TPicture document;
    document.Kind = kind;
    document.Bytes = "file bytes";
    window.ShowPicture(document, screen, "Preview");
    data.reset(window.ClipboardData());
    EXPECT_EQ(data->data(QString::fromLatin1(type)).toStdString(), document.Bytes) << type;
    EXPECT_TRUE(data->hasImage());
  }
}

TEST(PreviewWindow, PopupMenuCopies) {
  TfmView window;
  const QList<QAction*> actions = window.PopupMenu()->actions();
  ASSERT_EQ(actions.size(), 1);
  EXPECT_EQ(actions[0]->text(), QStringLiteral("Copy to clipboard"));
}

// ---- Small windows -----------------------------------------------------------

TEST(ProgressWindow, SetsRangePositionAndCaption) {
  TfmPB window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Progress"));
  // A position of 150 lies above the constructor's maximum of 100, so the check below fails if the
  // range is not set first. The caption goes in as Windows-1251 and must come out as the same
  // Cyrillic text.
  window.SetProgress(150, 0, 300, Utf8ToCp1251("Индексация"));
  EXPECT_EQ(window.Bar()->maximum(), 300);
  EXPECT_EQ(window.Bar()->value(), 150);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Индексация"));
}

TEST(VersionDialog, OkAndCancelBothGiveTheVersionShown) {
  TfmCDRVer dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose version"));
  EXPECT_EQ(dialog.VersionField()->minimum(), 6);
  EXPECT_EQ(dialog.VersionField()->maximum(), 15);
  for (bool ok : {true, false}) {
    // Queued before Execute because exec() blocks; the timer fires inside the dialog's own event
    // loop. By then Execute has set the field to 10, so the 12 stands for a user's edit.
    QTimer::singleShot(0, &dialog, [&dialog, ok] {
      dialog.VersionField()->setValue(12);
      ok ? dialog.accept() : dialog.reject();
    });
    EXPECT_EQ(dialog.Execute(10), 12) << ok;
  }
}

}  // namespace
}  // namespace wl
