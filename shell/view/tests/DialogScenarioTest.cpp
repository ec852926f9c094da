// Scenarios through the real dialogs: a script answers each modal window
// the commands open, as the user would.

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "BatchWindow.h"
#include "EditWordDialog.h"
#include "MainWindow.h"
#include "WellFormed.h"
#include "PictureWindow.h"
#include "QtText.h"
#include "Shell.h"
#include "SourceWindow.h"
#include "Text1251.h"
#include "VersionDialog.h"
#include "VocabularyModel.h"
#include "VocabularyWindow.h"
#include "Wizard.h"

namespace wl {
namespace {

using C = TCommandId;

// Answers modal windows in order: each step gets the modal window and
// returns false while it is not the one it expects.
class TModalScript {
public:
  using TStep = std::function<bool(QWidget*)>;
  TModalScript() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  ~TModalScript() { EXPECT_TRUE(steps_.empty()) << steps_.size() << " modal windows never came"; }
  void Then(TStep step) { steps_.push_back(std::move(step)); }

private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || busy_) return;
    busy_ = true;
    if (!steps_.empty() && steps_.front()(modal)) {
      steps_.pop_front();
      waited_ = 0;
    } else if (++waited_ > 200) {  // two seconds with a window nobody expects
      ADD_FAILURE() << "unexpected modal window " << modal->metaObject()->className() << " \""
                    << modal->windowTitle().toStdString() << "\"";
      modal->close();
      waited_ = 0;
    }
    busy_ = false;
  }

  QTimer timer_;
  std::deque<TStep> steps_;
  bool busy_ = false;
  int waited_ = 0;
};

// Chooses a file type as the user does in the combo box, then a name.
TModalScript::TStep FileDialog(const QString& title, int filterIndex, const std::filesystem::path& name) {
  return [=](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) return false;
    EXPECT_EQ(dialog->windowTitle(), title);
    if (filterIndex > 0) {
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      EXPECT_NE(types, nullptr);
      if (types) {
        types->setCurrentIndex(filterIndex - 1);
        emit types->activated(filterIndex - 1);
        emit types->textActivated(types->itemText(filterIndex - 1));
      }
    }
    // The whole name typed into the name field (the dialog's own directory
    // is read in the background and may not have arrived yet).
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    EXPECT_NE(field, nullptr);
    if (field) field->setText(QString::fromStdString(name.string()));
    static_cast<QDialog*>(dialog)->accept();  // what OK does
    EXPECT_FALSE(dialog->isVisible()) << name;
    return true;
  };
}

TModalScript::TStep Message(const QString& text, QMessageBox::StandardButton answer) {
  return [=](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return false;
    EXPECT_EQ(box->text(), text);
    box->button(answer)->click();
    return true;
  };
}

template <typename T>
TModalScript::TStep Accept(std::function<void(T&)> edit = {}) {
  return [=](QWidget* modal) {
    auto* dialog = dynamic_cast<T*>(modal);
    if (!dialog) return false;
    if (edit) edit(*dialog);
    dialog->accept();
    return true;
  };
}

std::string Head(const std::filesystem::path& file, std::size_t bytes) {
  std::ifstream in(file, std::ios::binary);
  std::string head(bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

class DialogScenarioTest : public testing::Test {
protected:
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    main.show();
  }
  void TearDown() override {
    // Closes without the save question.
    TBatchContext batch;
    TBatchScope scope(main.Shell(), batch);
    main.Shell().Execute(C::FileClose1);
    // Every file the test exported reads as what it claims.
    EXPECT_EQ(test::ReaderComplaintsIn(dir), "");
    std::filesystem::remove_all(dir);
  }
  void NewAndBuild() {
    script.Then(Accept<TfmWizard>());
    ASSERT_TRUE(main.Shell().Execute(C::FileNew1));
    ASSERT_TRUE(main.Shell().Execute(C::RunAction));
    const TGridModel& model = main.Shell().Project()->Engine()->Model();
    ASSERT_EQ(model.PlaceCount, model.FillPos);
  }

  // One directory per test: ctest runs the tests side by side.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              (std::string("wl_view_") + std::to_string(getpid()) + "_" +
                               testing::UnitTest::GetInstance()->current_test_info()->name());
  TfmMain main{{.StartupAbout = false, .Unattended = false}};
  TModalScript script;
};

TEST_F(DialogScenarioTest, ExportWritesEachKindAndTheChosenTypeGivesTheNameItsExtension) {
  NewAndBuild();
  const struct {
    int Index;
    const char* Extension;
    std::string Magic;
  } kinds[] = {{1, "bmp", "BM"},
               {2, "wmf", std::string("\xD7\xCD\xC6\x9A", 4)},
               {3, "emf", std::string("\x01\x00\x00\x00", 4)},
               {4, "csc", "REM"}};
  for (const auto& kind : kinds) {
    // A name typed without an extension takes the chosen type's.
    script.Then(FileDialog(QStringLiteral("Export"), kind.Index, dir / ("result" + std::to_string(kind.Index))));
    if (kind.Index == 4)
      script.Then(Accept<TfmCDRVer>([](TfmCDRVer& dialog) { dialog.VersionField()->setValue(12); }));
    ASSERT_TRUE(main.Shell().Execute(C::FileExport));
    const auto file = dir / ("result" + std::to_string(kind.Index) + "." + kind.Extension);
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(main.Shell().OutputKind(), std::string(".") + kind.Extension);
    EXPECT_EQ(main.Shell().ExportFilterIndex(), kind.Index);
    if (kind.Index != 4) {
      EXPECT_EQ(Head(file, kind.Magic.size()), kind.Magic) << file;
    }
  }
  // The script names the version chosen in its dialog.
  const std::vector<std::string> script = ReadTextLines(dir / "result4.csc");
  EXPECT_NE(std::find_if(script.begin(), script.end(),
                         [](const std::string& line) { return line.find("CorelDRAW.Automation.12") != std::string::npos; }),
            script.end());
}

TEST_F(DialogScenarioTest, TheExportDialogOffersTheVariantsAndThePdfPage) {
  NewAndBuild();
  // SVG: both variants chosen under the file names; the PDF's own
  // choices take no input for another kind.
  script.Then([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) return false;
    auto* variant = dialog->findChild<QComboBox*>(QStringLiteral("cbVariant"));
    auto* page = dialog->findChild<QComboBox*>(QStringLiteral("cbPage"));
    EXPECT_NE(variant, nullptr);
    EXPECT_NE(page, nullptr);
    if (!variant || !page) return false;
    EXPECT_EQ(variant->currentIndex(), 0);  // the key, the seed's picture
    variant->setCurrentIndex(2);
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    types->setCurrentIndex(5);
    emit types->textActivated(types->itemText(5));
    EXPECT_FALSE(page->isEnabled());
    types->setCurrentIndex(4);
    emit types->textActivated(types->itemText(4));
    EXPECT_TRUE(page->isEnabled());
    types->setCurrentIndex(5);
    emit types->textActivated(types->itemText(5));
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString((dir / "print").string()));
    static_cast<QDialog*>(dialog)->accept();
    return true;
  });
  ASSERT_TRUE(main.Shell().Execute(C::FileExport));
  EXPECT_TRUE(std::filesystem::exists(dir / "print.svg"));
  EXPECT_TRUE(std::filesystem::exists(dir / "print-key.svg"));
  EXPECT_EQ(main.Shell().OutputKind(), ".svg");
  EXPECT_EQ(main.Shell().Settings().ExportVariants(), TExportVariants());  // the project keeps its own
}

TEST_F(DialogScenarioTest, ExportRefusesAFolderThatDoesNotExistWhileTheDialogStaysOpen) {
  NewAndBuild();
  const std::filesystem::path missing = dir / "missing";
  QFileDialog* refusing = nullptr;
  script.Then([&](QWidget* modal) {
    refusing = qobject_cast<QFileDialog*>(modal);
    if (!refusing) return false;
    refusing->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(QString::fromStdString((missing / "result.emf").string()));
    // OK shows a message of its own over the dialog.
    QTimer::singleShot(0, refusing, [refusing] { static_cast<QDialog*>(refusing)->accept(); });
    return true;
  });
  script.Then(Message(QStringLiteral("The folder \"%1\" does not exist.")
                          .arg(QDir::toNativeSeparators(QString::fromStdString(missing.string()))),
                      QMessageBox::Ok));
  script.Then([&](QWidget* modal) {
    if (modal != refusing) return false;  // the same dialog, still open
    return FileDialog(QStringLiteral("Export"), 0, dir / "result.emf")(modal);
  });
  ASSERT_TRUE(main.Shell().Execute(C::FileExport));
  EXPECT_TRUE(std::filesystem::exists(dir / "result.emf"));
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(DialogScenarioTest, BatchAddProjectRefusesAMissingFileWhileTheDialogStaysOpen) {
  auto* batch = main.findChild<TfmBatch*>();
  ASSERT_NE(batch, nullptr);
  WriteTextLines(dir / "puzzle.wlp", {"[Version]"});
  const std::filesystem::path typo = dir / "puzzel.wlp";
  QFileDialog* refusing = nullptr;
  script.Then([&](QWidget* modal) {
    refusing = qobject_cast<QFileDialog*>(modal);
    if (!refusing) return false;
    refusing->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(typo.string()));
    QTimer::singleShot(0, refusing, [refusing] { static_cast<QDialog*>(refusing)->accept(); });
    return true;
  });
  script.Then(Message(QStringLiteral("The file \"%1\" does not exist.").arg(QString::fromStdString(typo.string())),
                      QMessageBox::Ok));
  script.Then([&](QWidget* modal) {
    if (modal != refusing) return false;  // the same dialog, still open
    return FileDialog(QStringLiteral("Open"), 0, dir / "puzzle.wlp")(modal);
  });
  batch->Action(C::Add2Batch)->trigger();
  ASSERT_EQ(batch->Runner().Entries().size(), 1u);
  EXPECT_EQ(batch->Runner().Entries()[0].FileName, (dir / "puzzle.wlp").string());
}

TEST_F(DialogScenarioTest, TheFirstExportDialogStartsInTheDocumentsWithTheProjectsName) {
  NewAndBuild();
  QString started, proposed, title;
  script.Then([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) return false;
    started = dialog->directory().absolutePath();
    proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    title = dialog->windowTitle();
    dialog->reject();
    return true;
  });
  ASSERT_TRUE(main.Shell().Execute(C::FileExport));
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QFileInfo(documents).isDir()) documents = QDir::homePath();
  EXPECT_EQ(started, QDir(documents).absolutePath());
  EXPECT_EQ(proposed, FromCp1251(main.Settings().ProjectName()));
  EXPECT_EQ(title, QStringLiteral("Export"));
}

TEST_F(DialogScenarioTest, AFileDialogStartsInTheFolderOfTheLastFileChosen) {
  NewAndBuild();
  const std::filesystem::path folder = dir / "chosen";
  std::filesystem::create_directories(folder);
  script.Then(FileDialog(QStringLiteral("Save as"), 0, folder / "puzzle"));
  ASSERT_TRUE(main.Shell().Execute(C::FileSaveAs1));
  QString started;
  script.Then([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) return false;
    started = dialog->directory().absolutePath();
    dialog->reject();
    return true;
  });
  ASSERT_TRUE(main.Shell().Execute(C::FileExport));  // the export dialog starts without a name
  EXPECT_EQ(started, QString::fromStdString(folder.string()));
}

TEST_F(DialogScenarioTest, APreviewRemadeForAnotherKindKeepsItsPlaceInsideTheWorkArea) {
  NewAndBuild();
  const QRect before = main.SubWindow(TDocumentKind::dkPreview)->geometry();
  const QRect area(QPoint(0, 0), main.MdiArea()->viewport()->size());
  ASSERT_TRUE(area.contains(before));
  script.Then(FileDialog(QStringLiteral("Export"), 1, dir / "result.bmp"));
  ASSERT_TRUE(main.Shell().Execute(C::FileExport));
  QMdiSubWindow* preview = main.SubWindow(TDocumentKind::dkPreview);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->geometry(), before);

  // Without a place of its own (it was minimised), it still fits the area.
  preview->close();
  script.Then(FileDialog(QStringLiteral("Export"), 3, dir / "result.emf"));
  ASSERT_TRUE(main.Shell().Execute(C::FileExport));
  preview = main.SubWindow(TDocumentKind::dkPreview);
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(area.contains(preview->geometry()));
}

TEST_F(DialogScenarioTest, SaveAndOpenRoundTripTheProject) {
  script.Then(Accept<TfmWizard>([](TfmWizard& wizard) {
    wizard.findChild<QSpinBox*>(QStringLiteral("edYMax"))->setValue(7);
    wizard.findChild<QLineEdit*>(QStringLiteral("edName"))->setText(QStringLiteral("Ёлка"));
  }));
  ASSERT_TRUE(main.Shell().Execute(C::FileNew1));
  main.Shell().Settings().SetProjectName(Utf8ToCp1251("Ёлка"));
  main.Shell().ToggleCheck(0);  // the first entry unchecked
  const std::size_t entries = main.Shell().Project()->Vocabulary()->List().Count();

  // Save of a project never saved asks for a name; the type gives ".wlp".
  script.Then(FileDialog(QStringLiteral("Save as"), 0, dir / "puzzle"));
  ASSERT_TRUE(main.Shell().Execute(C::FileSave1));
  ASSERT_TRUE(std::filesystem::exists(dir / "puzzle.wlp"));

  // Straight after the save there is nothing to ask about.
  ASSERT_TRUE(main.Shell().Execute(C::FileClose1));
  ASSERT_FALSE(main.Shell().ProjectOpen());
  main.Shell().Settings().SetGridRows(12);
  main.Shell().Settings().SetProjectName("Other");

  script.Then(FileDialog(QStringLiteral("Open"), 0, dir / "puzzle.wlp"));
  ASSERT_TRUE(main.Shell().Execute(C::FileOpen1));
  ASSERT_TRUE(main.Shell().ProjectOpen());
  EXPECT_EQ(main.Shell().FileName(), StoredPath(dir / "puzzle.wlp"));
  EXPECT_EQ(main.Shell().Settings().GridRows(), 7);
  EXPECT_EQ(main.Shell().Settings().ProjectName(), Utf8ToCp1251("Ёлка"));
  const TWordList& list = main.Shell().Project()->Vocabulary()->List();
  EXPECT_EQ(list.Count(), entries);
  EXPECT_FALSE(list[0].Checked);
  EXPECT_TRUE(list[1].Checked);
}

TEST_F(DialogScenarioTest, ProjectOptionsAsksFirstThenShowsTheOptionsFormAndResets) {
  script.Then(Accept<TfmWizard>());
  ASSERT_TRUE(main.Shell().Execute(C::FileNew1));
  const QMdiSubWindow* scheme = main.SubWindow(TDocumentKind::dkScheme);
  script.Then(Message(QStringLiteral("The changes will reset the project!"), QMessageBox::Ok));
  script.Then([](QWidget* modal) {
    auto* wizard = dynamic_cast<TfmWizard*>(modal);
    if (!wizard) return false;
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Project options"));
    wizard->close();  // the options form ends by its close box
    return true;
  });
  ASSERT_TRUE(main.Shell().Execute(C::ProjectOptionsAction));
  EXPECT_NE(main.SubWindow(TDocumentKind::dkScheme), scheme);  // the reset remade it
  EXPECT_EQ(main.Wizard().windowTitle(), QStringLiteral("New scanword wizard"));
}

TEST_F(DialogScenarioTest, SourceShowsTheProjectFileWithoutAVocabularyWhenNoProjectIsOpen) {
  QString text;
  script.Then([&text](QWidget* modal) {
    auto* source = dynamic_cast<TfmSource*>(modal);
    if (!source) return false;
    EXPECT_EQ(source->windowTitle(), QStringLiteral("Project source"));
    text = source->Text();
    source->close();
    return true;
  });
  ASSERT_TRUE(main.Shell().Execute(C::SourceAction));
  EXPECT_TRUE(text.startsWith(QStringLiteral("[Version]\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("[Export.CDR]")));
  EXPECT_FALSE(text.contains(QStringLiteral("[Vocabulary.Words]")));
}

TEST_F(DialogScenarioTest, AddWordTakesTheTypedWordIntoTheListAtItsPlace) {
  script.Then(Accept<TfmWizard>());
  ASSERT_TRUE(main.Shell().Execute(C::FileNew1));
  main.MdiArea()->setActiveSubWindow(main.SubWindow(TDocumentKind::dkVocabulary));
  script.Then(Accept<TfmEditWord>([](TfmEditWord& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add word"));
    dialog.findChild<QLineEdit*>(QStringLiteral("edWord"))->setText(QStringLiteral("ЯЯЯ"));
    dialog.findChild<QLineEdit*>(QStringLiteral("edExp"))->setText(QStringLiteral("проба пера"));
  }));
  main.Action(C::AddWord)->trigger();
  const TWordList& list = main.Shell().Project()->Vocabulary()->List();
  EXPECT_EQ(list[list.Count() - 1].Text, Utf8ToCp1251("ЯЯЯ проба пера"));
  EXPECT_EQ(main.VocabularyWindow()->Model()->rowCount(), static_cast<int>(list.Count()));
}

TEST_F(DialogScenarioTest, AnImageWordShowsItsPictureBesideTheVocabularyInsteadOfTheDialog) {
  // The picture file КОТ.bmp in the images directory.
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(QString::fromStdString((dir / "КОТ.bmp").string()), "BMP"));
  main.Settings().SetImagesPath(StoredPath(dir));
  script.Then(Accept<TfmWizard>());
  ASSERT_TRUE(main.Shell().Execute(C::FileNew1));
  main.MdiArea()->setActiveSubWindow(main.SubWindow(TDocumentKind::dkVocabulary));
  script.Then(Accept<TfmEditWord>([](TfmEditWord& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("edWord"))->setText(QStringLiteral("КОТ"));
    dialog.findChild<QLineEdit*>(QStringLiteral("edExp"))->setText(QStringLiteral("#3"));
  }));
  main.Action(C::AddWord)->trigger();

  const TWordList& list = main.Shell().Project()->Vocabulary()->List();
  int entry = -1;
  for (std::size_t i = 0; i < list.Count(); ++i)
    if (list[i].Text == Utf8ToCp1251("КОТ #3")) entry = static_cast<int>(i);
  ASSERT_GE(entry, 0);
  main.Shell().SetCurrentEntry(entry);
  main.Action(C::EditWord)->trigger();  // what a double-click runs; no dialog comes
  TfmPic& window = main.PictureWindow();
  ASSERT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("КОТ"));
  EXPECT_EQ(window.size(), QSize(40, 30));
  const QPoint vocabularyLeft = main.SubWindow(TDocumentKind::dkVocabulary)->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(window.frameGeometry().right() + 1, vocabularyLeft.x());
  window.hide();
}

}  // namespace
}  // namespace wl
