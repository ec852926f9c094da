// Scenarios of the preview: activation, zoom steps, refresh, View and the
// Export command with its change of output kind.

#include <gtest/gtest.h>

#include <QImage>

#include "ShellFixture.h"
#include "Text1251.h"

namespace wl::test {
namespace {

using C = TCommandId;

// Starts from a built project with the preview active. The handlers are connected only after that,
// so events and renders leave out the preview's first opening and record what a test does itself.
struct TPreviewFixture : TShellFixture {
  TPreviewFixture() {
    NewProject();
    EXPECT_TRUE(Build());
    shell.SetActiveDocument(TDocumentKind::dkPreview);
    shell.Events().DocumentCreated.Connect([this](TDocumentKind k) { events.push_back("created " + Name(k)); });
    shell.Events().DocumentDestroyed.Connect([this](TDocumentKind k) { events.push_back("destroyed " + Name(k)); });
    shell.Events().PreviewChanged.Connect([this] { ++renders; });
  }
  static std::string Name(TDocumentKind k) {
    return k == TDocumentKind::dkPreview ? "preview" : k == TDocumentKind::dkScheme ? "scheme" : "vocabulary";
  }
  // Notes the cell size after each command, also when the command changed nothing. A zoom at its
  // limit therefore shows as a repeated number, as in {86, 107, 107}.
  std::vector<int> ZoomSteps(C command, int times) {
    std::vector<int> sizes;
    for (int i = 0; i < times; ++i) {
      shell.Execute(command);
      sizes.push_back(shell.CellSize());
    }
    return sizes;
  }
  std::vector<std::string> events;
  int renders = 0;
};

TEST(ShellView, ZoomStepsAndTheirLimits) {
  TPreviewFixture f;
  f.shell.Execute(C::View);  // back to the nominal zoom
  EXPECT_EQ(f.shell.CellSize(), 69);
  // The sizes fit a step of a quarter of the current size in whole-number division: 69 + 17 = 86,
  // then 86 + 21 = 107. A third step would give 133, and the size stays at 107.
  EXPECT_EQ(f.ZoomSteps(C::ZoomIn, 3), (std::vector<int>{86, 107, 107}));
  // The steps above have rendered too, so the count starts again and covers only the one command
  // that follows.
  f.renders = 0;
  f.shell.Execute(C::ZoomIn);
  EXPECT_EQ(f.renders, 0);  // nothing changes, nothing is rendered again
  // Steps down take a quarter of the size they start from: 107 - 26 = 81, 81 - 20 = 61, and so on
  // to 35 - 8 = 27. Zooming out does not retrace the sizes of zooming in: one step down from 107
  // gives 81, not 86.
  EXPECT_EQ(f.ZoomSteps(C::ZoomOut, 5), (std::vector<int>{81, 61, 46, 35, 27}));
  f.shell.Execute(C::View);
  // From 69 the way down is 52, 39, 30, and the next step, to 23, is refused. The smallest size
  // depends on where the steps began, as the series above got to 27.
  EXPECT_EQ(f.ZoomSteps(C::ZoomOut, 4), (std::vector<int>{52, 39, 30, 30}));
}

TEST(ShellView, ZoomOnlyWhileThePreviewIsActive) {
  TPreviewFixture f;
  f.shell.SetActiveDocument(TDocumentKind::dkVocabulary);
  EXPECT_FALSE(f.Visible(C::ZoomIn));
  // The size is read while the vocabulary is active, so the comparison shows that executing a
  // hidden zoom command has no effect, not merely that its menu item is gone.
  const int size = f.shell.CellSize();
  f.shell.Execute(C::ZoomIn);
  EXPECT_EQ(f.shell.CellSize(), size);
  f.shell.SetActiveDocument(TDocumentKind::dkPreview);
  EXPECT_TRUE(f.Visible(C::ZoomIn));
  EXPECT_TRUE(f.Visible(C::FormatAction));
  // Unlike the zoom commands, RefreshView stays hidden here although the preview is active again.
  EXPECT_FALSE(f.Visible(C::RefreshView));
  EXPECT_TRUE(f.shell.Commands().ViewMenuEnabled());
}

TEST(ShellView, RefreshKeepsTheZoomAndViewResetsIt) {
  TPreviewFixture f;
  // Fixes the starting size at 69, so that the single zoom step below has to give 86.
  f.shell.Execute(C::View);
  f.shell.Execute(C::ZoomIn);
  f.renders = 0;
  f.shell.Execute(C::RefreshView);
  EXPECT_EQ(f.renders, 1);
  EXPECT_EQ(f.shell.CellSize(), 86);
  // The grid is five cells wide, so the picture's width follows the cell size: 5 * 86 = 430.
  EXPECT_EQ(f.shell.PreviewPicture().Size.Width, 5 * 86);
  f.shell.Execute(C::View);
  EXPECT_EQ(f.shell.CellSize(), 69);
  EXPECT_EQ(f.shell.Preview()->Caption, "Preview.emf");
}

TEST(ShellView, ThePictureIsDrawnWhenAskedForAndKeptUntilTheNextChange) {
  TPreviewFixture f;
  // A build without a window to show it draws nothing.
  ASSERT_TRUE(f.shell.Preview()->PictureStale);
  // Asking for the picture is what draws it and clears PictureStale. At 69 for each of the five
  // cells it is 345 wide.
  const TPicture& picture = f.shell.PreviewPicture();
  EXPECT_FALSE(f.shell.Preview()->PictureStale);
  EXPECT_EQ(picture.Size.Width, 5 * 69);
  // The zoom only marks the picture as stale. The new one, 5 * 86 = 430 wide, is made by the next
  // call of PreviewPicture().
  f.shell.Execute(C::ZoomIn);
  EXPECT_TRUE(f.shell.Preview()->PictureStale);
  EXPECT_EQ(f.shell.PreviewPicture().Size.Width, 5 * 86);
}

TEST(ShellView, AnAppearanceChangeRendersThePreviewAgain) {
  TPreviewFixture f;
  f.renders = 0;
  // The change is made on the appearance object and not through a shell command, so the shell has
  // to notice it by itself, and has to render once, not twice.
  f.appearance.NextArrowStyle();
  EXPECT_EQ(f.renders, 1);
}

TEST(ShellView, ExportKeepingTheKindSavesThePictureAsShown) {
  TPreviewFixture f;
  // The zoom is moved off the nominal size first. At the nominal size the checks at the end could
  // not tell a kept zoom from one that was reset.
  f.shell.Execute(C::ZoomIn);
  const int zoomed = f.shell.CellSize();
  ASSERT_NE(zoomed, kNominalCellSize);
  // Only a name is queued and no filter index, so the dialog keeps the kind it opened with: index
  // 3, emf.
  f.ui.SaveNames.push_back(StoredPath(f.dir / "kept.emf"));
  ASSERT_TRUE(f.shell.Execute(C::FileExport));
  EXPECT_TRUE(f.events.empty());  // the preview stayed open
  EXPECT_EQ(f.ui.Dialogs.back().FilterIndex, 3);
  EXPECT_EQ(f.ui.Dialogs.back().DefaultExt, "emf");
  EXPECT_EQ(f.ui.Dialogs.back().Title, "Export");
  EXPECT_TRUE(std::filesystem::exists(f.dir / "kept.emf"));
  EXPECT_EQ(f.shell.CellSize(), zoomed);
  EXPECT_EQ(f.shell.PreviewPicture().Size.Width, 5 * zoomed);
}

TEST(ShellView, ExportChangingTheKindClosesAndReopensThePreview) {
  TPreviewFixture f;
  f.ui.SaveNames.push_back(StoredPath(f.dir / "picture.bmp"));
  // Index 1 chooses bmp while the preview is of kind emf. This difference is what makes the export
  // replace the preview.
  f.ui.SaveFilterIndexes.push_back(1);
  ASSERT_TRUE(f.shell.Execute(C::FileExport));
  EXPECT_EQ(f.events, (std::vector<std::string>{"destroyed preview", "created preview"}));
  EXPECT_EQ(f.shell.OutputKind(), ".bmp");
  EXPECT_EQ(f.shell.CellSize(), 69);
  EXPECT_EQ(f.shell.Preview()->Caption, "Preview.bmp");
  // A preview of kind bmp carries its picture in Raster, here 5 * 69 = 345 pixels wide.
  EXPECT_EQ(f.shell.PreviewPicture().Raster->width(), 5 * 69);
  EXPECT_TRUE(std::filesystem::exists(f.dir / "picture.bmp"));
  // The dialog keeps the last kind for next time.
  f.ui.SaveNames.push_back("");
  // This export is run for the dialog it opens: that dialog must now start with index 1 and "bmp",
  // not with the 3 and "emf" of a new preview.
  f.shell.Execute(C::FileExport);
  EXPECT_EQ(f.ui.Dialogs.back().FilterIndex, 1);
  EXPECT_EQ(f.ui.Dialogs.back().DefaultExt, "bmp");
}

TEST(ShellView, AnExchangeFileNeedsAFinishedScanword) {
  TPreviewFixture f;
  f.shell.Execute(C::ResetAction);  // the grid anew, not built
  // The enumerator's value serves twice: KindExtension turns it into the file's extension, and the
  // dialog takes it as the filter index.
  for (const int kind : {okIpuz, okJpz, okHtml}) {
    const std::filesystem::path file = f.dir / (std::string("p.") + KindExtension(static_cast<TOutputKind>(kind)));
    f.ui.SaveNames.push_back(StoredPath(file));
    f.ui.SaveFilterIndexes.push_back(kind);
    // Cleared in each round, so that the count of one below stands for this kind alone.
    f.ui.Errors.clear();
    EXPECT_FALSE(f.shell.Execute(C::FileExport));
    ASSERT_EQ(f.ui.Errors.size(), 1u);
    EXPECT_NE(f.ui.Errors[0].find(file.filename().string()), std::string::npos) << f.ui.Errors[0];
    // The refusal must come before the file is created, so not even an empty file may be left.
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

TEST(ShellView, ScriptExportAsksTheVersionAndWritesItEvenWhenCancelled) {
  TPreviewFixture f;
  f.ui.SaveNames.push_back(StoredPath(f.dir / "puzzle.csc"));
  f.ui.SaveFilterIndexes.push_back(4);
  // The answer differs from the stored setting, which is 10, so the 12 found in the script can
  // only come from the dialog.
  f.ui.CDRVersionAnswer = 12;
  ASSERT_TRUE(f.shell.Execute(C::FileExport));
  EXPECT_TRUE(f.ui.Asked("cdr version"));
  const auto lines = ReadTextLines(f.dir / "puzzle.csc");
  // The line count is asserted first because the next check reads lines[1].
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "WITHOBJECT \"CorelDRAW.Automation.12\"");
  EXPECT_EQ(f.settings.ExportCDRVersion(), 10);  // the choice is not written back
}

TEST(ShellView, TheVersionFieldFollowsAChangedSettingAndKeepsTheDialogsChoiceOtherwise) {
  TPreviewFixture f;
  f.shell.SetCDRVersion(12);  // the version dialog's choice
  f.ui.OkCancelAnswers = {true, true};
  // The callback runs while the options command is at work and acts as the user who edits the
  // settings. This first run changes something other than the version.
  f.ui.OnWizard = [&](TWizardForm) { f.settings.SetMayUse3(77); };
  f.shell.Execute(C::ProjectOptionsAction);
  EXPECT_EQ(f.shell.CDRVersion(), 12);  // the version text stayed
  // Now the version text itself changes, and the new setting, 13, replaces the 12 chosen in the
  // dialog.
  f.ui.OnWizard = [&](TWizardForm) { f.settings.SetExportCDRVersionText("13"); };
  f.shell.Execute(C::ProjectOptionsAction);
  EXPECT_EQ(f.shell.CDRVersion(), 13);
  f.ui.OnWizard = nullptr;
}

TEST(ShellView, ExportMakesTheVariantsChosenInTheDialog) {
  TPreviewFixture f;
  // The stored variants differ from the choice in three of the four rows, so the files there have
  // to follow the dialog and not the settings.
  f.settings.SetExportVariants({true, false});
  struct Row {
    int filterIndex;
    TExportChoice choice;
    std::vector<std::string> files;
  };
  // With both variants chosen, svg gives two files, the second with "-key" in its name, while pdf
  // and ipuz each give one. The ipuz row has to stay last, because its file is read after the
  // loop.
  const Row rows[] = {
      {6, {{true, true}, {}}, {"p.svg", "p-key.svg"}},
      {5, {{true, true}, {pgA5, 5, klBelow}}, {"p.pdf"}},
      {1, {{true, false}, {}}, {"p.bmp"}},
      {7, {{true, true}, {}}, {"p.ipuz"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.files.front());
    // The folder is emptied before each row, since the whole folder is compared with the expected
    // names. Otherwise p.svg of the first row would turn up in the second.
    std::filesystem::remove_all(f.dir);
    std::filesystem::create_directories(f.dir);
    f.ui.SaveNames.push_back(StoredPath(f.dir / row.files.front()));  // the dialog adds the extension
    f.ui.SaveFilterIndexes.push_back(row.filterIndex);
    f.ui.PrintChoices.push_back(row.choice);
    ASSERT_TRUE(f.shell.Execute(C::FileExport));
    EXPECT_NE(f.ui.Dialogs.back().Print, nullptr);  // the dialog showed the print choices
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(f.dir)) files.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so both lists are sorted before they are compared.
    std::sort(files.begin(), files.end());
    std::vector<std::string> expected = row.files;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files, expected);
  }
  EXPECT_NE(ReadFileBytes(f.dir / "p.ipuz").find("\"solution\""), std::string::npos);
  EXPECT_EQ(f.settings.ExportVariants(), (TExportVariants{true, false}));  // the choice is not written back
}

// The dialog's shading reaches the file, also of a kind that is saved as
// the preview shows it when nothing else was chosen.
TEST(ShellView, ExportShadesTheClueCellsAsTheDialogChose) {
  TPreviewFixture f;
  // Runs one export with its own name, kind and shading and returns the bytes of the file. The
  // rest of the choice is taken from the settings, so two exports of a kind differ in their
  // shading only.
  auto exported = [&](int filterIndex, const char* name, TClueShading shading) {
    f.ui.SaveNames.push_back(StoredPath(f.dir / name));
    f.ui.SaveFilterIndexes.push_back(filterIndex);
    TExportChoice choice{f.settings.ExportVariants(), PageSetupOf(f.settings)};
    choice.Page.Shading = shading;
    f.ui.PrintChoices.push_back(choice);
    EXPECT_TRUE(f.shell.Execute(C::FileExport));
    return ReadFileBytes(f.dir / name);
  };
  // C++ does not fix which of the two calls runs first. That does no harm, as each call queues its
  // own answers just before its export.
  EXPECT_NE(exported(1, "plain.bmp", shNone), exported(1, "shaded.bmp", shEvery));
  // An unshaded export after a shaded one gives the same bytes as the first, so the shading does
  // not carry over. It also shows that the difference found above comes from the shading.
  EXPECT_EQ(exported(1, "again.bmp", shNone), ReadFileBytes(f.dir / "plain.bmp"));
  // An svg file is text, so the shade can be looked for as a colour value.
  EXPECT_EQ(exported(6, "plain.svg", shNone).find("#e0e0e0"), std::string::npos);
  EXPECT_NE(exported(6, "shaded.svg", shPrint).find("#e0e0e0"), std::string::npos);
}

TEST(ShellView, AnExportThatCannotBeWrittenReportsTheFile) {
  TPreviewFixture f;
  f.ui.SaveNames.push_back(StoredPath(f.dir / "missing" / "x.emf"));
  EXPECT_FALSE(f.shell.Execute(C::FileExport));
  ASSERT_EQ(f.ui.Errors.size(), 1u);
  EXPECT_NE(f.ui.Errors[0].find("x.emf"), std::string::npos);
}

TEST(ShellView, BatchExportWritesEveryEnabledKindUnderItsAutoName) {
  TPreviewFixture f;
  // With wmf and emf switched off, two kinds remain to be written: bmp and csc.
  f.settings.SetExportFormat(okWmf, false);
  f.settings.SetExportFormat(okEmf, false);
  std::vector<std::string> exported;
  f.shell.Events().Exported.Connect([&](const std::string& name) { exported.push_back(name); });
  TBatchContext batch;
  // Both numbers go into the file name with three digits: position 12 gives p012 and result 7
  // gives v007, after the grid's size 5x5.
  batch.Export.Position = 12;
  batch.Export.Result = 7;
  f.shell.BeginBatch(batch);
  f.shell.Run(C::FileExport);
  ASSERT_EQ(exported.size(), 2u);
  EXPECT_EQ(FsPath(exported[0]), f.dir / "5x5p012v007.bmp");
  EXPECT_EQ(FsPath(exported[1]), f.dir / "5x5p012v007.csc");
  EXPECT_TRUE(std::filesystem::exists(f.dir / "5x5p012v007.csc"));
  // The kinds are written one after another, and the last one stays as the shell's output kind and
  // filter index.
  EXPECT_EQ(f.shell.OutputKind(), ".csc");
  EXPECT_NE(f.shell.Preview(), nullptr);
  EXPECT_EQ(f.shell.ExportFilterIndex(), 4);
  EXPECT_TRUE(f.ui.Log.empty() || !f.ui.Asked("cdr version"));
}

// Every used entry's explanation made one word too long for any cell.
void MakeEveryUsedClueTooLong(TPreviewFixture& f) {
  // The list is changed in place, without a command, so the built grid stays. EntryWord keeps the
  // word as it was placed, and the index at the end makes each clue different.
  TWordList& list = f.shell.Project()->Vocabulary()->List();
  for (std::size_t i = 0; i < list.Count(); ++i)
    if (list[i].Used) list[i].Text = EntryWord(list[i].Text) + " Unbreakablewordmuchtoolongforanycell" + std::to_string(i);
}

TEST(ShellView, ExportNamesTheTypesetCluesThatDoNotFit) {
  const struct {
    const char* name;
    TTextLayout layout;
    bool batch;
    bool warned;
  } cases[] = {
      {"typeset: one warning box", tlTypeset, false, true},
      {"typeset in a batch run: the event, no box", tlTypeset, true, true},
      {"classic: cut as ever, unannounced", tlClassic, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPreviewFixture f;
    // This has to come after the build in the fixture, because it goes by the Used marks that the
    // build sets.
    MakeEveryUsedClueTooLong(f);
    f.appearance.SetTextLayout(c.layout);
    std::vector<std::string> batchWarnings;
    f.shell.Events().BatchWarning.Connect([&](const std::string& text) { batchWarnings.push_back(text); });
    f.ui.Log.clear();
    if (c.batch) {
      TBatchContext batch;
      // The scope is declared after the context and so is destroyed before it. Both are gone by
      // the time the warnings are checked.
      TBatchScope scope(f.shell, batch);
      f.shell.Run(C::FileExport);
    } else {
      f.ui.SaveNames.push_back(StoredPath(f.dir / "cut.emf"));
      ASSERT_TRUE(f.shell.Execute(C::FileExport));
    }
    std::vector<std::string> warnings;
    for (const std::string& line : f.ui.Log)
      if (line.starts_with("warn: ")) warnings.push_back(line);
    // The text stops before the entry's index, so it fits the warning of whichever clue is named.
    const std::string named = "The clue \"Unbreakablewordmuchtoolongforanycell";
    if (!c.warned) {
      EXPECT_TRUE(warnings.empty());
      EXPECT_TRUE(batchWarnings.empty());
    } else if (c.batch) {
      EXPECT_TRUE(warnings.empty());
      ASSERT_FALSE(batchWarnings.empty());
      // One per clue, whatever the number of kinds written.
      EXPECT_EQ(batchWarnings.size(), f.shell.Project()->Engine()->Model().FillPos);
      for (const std::string& w : batchWarnings) EXPECT_TRUE(w.starts_with(named)) << w;
    } else {
      ASSERT_EQ(warnings.size(), 1u);
      // A box is logged with "warn: " in front, so the text is searched for here, while the
      // event's text has to start with it.
      EXPECT_NE(warnings[0].find(named), std::string::npos);
      EXPECT_TRUE(batchWarnings.empty());
    }
  }
}

}  // namespace
}  // namespace wl::test
