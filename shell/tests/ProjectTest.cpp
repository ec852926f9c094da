// The project object from top to bottom without a window: settings and
// words, the prepared vocabulary, the grid and its build, the rendering and
// the export.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "Files.h"
#include "HeadlessHost.h"
#include "Project.h"
#include "ShellUi.h"
#include "Text1251.h"
#include "WellFormed.h"

namespace wl::test {
namespace {

struct TProjectFixture {
  TProjectFixture() {
    settings.SetGridRows(5);
    settings.SetGridCols(5);
    settings.SetMayUse2(10);
    std::filesystem::create_directories(dir);
  }
  ~TProjectFixture() {
    // Every file the test exported reads as what it claims.
    EXPECT_EQ(ReaderComplaintsIn(dir), "");
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  // Open's road for a new project: the vocabulary, its preparation, the grid.
  void Prepare() {
    project.LoadVocabulary();
    project.PrepareVocabulary(progress);
    project.PrepareGrid();
  }

  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("wl_project_" + std::to_string(getpid()) + "_" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TProjectSettings settings;
  TAppearanceSettings appearance;
  TSilentShellUi ui;
  TSilentPreparationProgress progress;
  TProject project{settings, appearance};
  THeadlessHost host;
};

TEST(Project, ABuildOutcomeIsTheOneAnswerToWhetherThereIsAResult) {
  TProjectFixture f;
  f.Prepare();
  EXPECT_FALSE(f.project.LastBuild());
  EXPECT_FALSE(f.project.HasResult());
  ASSERT_EQ(f.project.Build(f.host), TBuildOutcome::boComplete);
  EXPECT_TRUE(f.project.HasResult());
  // A complete grid goes on to the next result.
  EXPECT_EQ(f.project.Build(f.host), TBuildOutcome::boComplete);
  // A new grid has no result until it is built.
  f.project.PrepareGrid();
  EXPECT_FALSE(f.project.LastBuild());
  EXPECT_FALSE(f.project.HasResult());
}

// Build after a reset (which a failed or stopped build makes) must try a
// new magazine puzzle, not the same search again; a project opened afresh
// gives its first puzzle again.
TEST(Project, AMagazineBuildAfterAResetTriesANewPuzzle) {
  auto letters = [](const TGridModel& m) {
    std::string text;
    for (const TCell& c : m.Cells) text += c.Kind == ckLetter ? c.Letter : '#';
    return text;
  };
  std::string first, second;
  for (int opening = 0; opening < 2; ++opening) {
    TProjectFixture f;
    f.settings.SetGridCols(15);
    f.settings.SetGridRows(11);
    f.settings.SetMagazine(true);
    f.Prepare();
    ASSERT_EQ(f.project.Build(f.host), TBuildOutcome::boComplete);
    const std::string built = letters(f.project.Engine()->Model());
    f.project.PrepareGrid();
    ASSERT_EQ(f.project.Build(f.host), TBuildOutcome::boComplete);
    EXPECT_NE(letters(f.project.Engine()->Model()), built);
    if (opening == 0) first = built;
    else second = built;
  }
  EXPECT_EQ(first, second);
}

TEST(Project, AStoppedBuildHasNoResult) {
  TProjectFixture f;
  f.Prepare();
  const bool stop = true;
  THeadlessHost stopping({}, &stop);
  EXPECT_EQ(f.project.Build(stopping), TBuildOutcome::boStopped);
  EXPECT_EQ(f.project.LastBuild(), TBuildOutcome::boStopped);
  EXPECT_FALSE(f.project.HasResult());
}

TEST(Project, EveryKindRendersAtTheCellSizeAsked) {
  TProjectFixture f;
  EXPECT_FALSE(f.project.Render(okBmp, 69, 10)) << "no grid, no picture";
  f.Prepare();
  ASSERT_EQ(f.project.Build(f.host), TBuildOutcome::boComplete);
  for (TOutputKind kind : kOutputKinds) {
    SCOPED_TRACE(KindExtension(kind));
    const auto picture = f.project.Render(kind, 52, 11);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Kind, kind);
    EXPECT_EQ(picture->Size.Width, 5 * 52);
    EXPECT_EQ(picture->Bytes.starts_with("rem Wordloom project"), kind == okCsc);
  }
}

TEST(Project, AutoExportWritesTheEnabledKindsUnderTheirNamesAndStopsAtAFileItCannotWrite) {
  TProjectFixture f;
  f.settings.SetExportFormat(okWmf, false);
  f.Prepare();
  ASSERT_EQ(f.project.Build(f.host), TBuildOutcome::boComplete);
  std::vector<std::string> written;
  const auto collect = [&](const TPicture&, const std::string& file) { written.push_back(file); };
  f.project.AutoExport({StoredPath(f.dir), 3, 2, 40}, 10, collect);
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(FsPath(written[0]), f.dir / "5x5p003v002.bmp");
  EXPECT_EQ(FsPath(written[1]), f.dir / "5x5p003v002.emf");
  EXPECT_EQ(FsPath(written[2]), f.dir / "5x5p003v002.csc");
  for (const std::string& file : written) EXPECT_TRUE(std::filesystem::exists(FsPath(file))) << file;

  written.clear();
  const std::string missing = StoredPath(f.dir / "missing");
  try {
    f.project.AutoExport({missing, 1, 1, 40}, 10, collect);
    ADD_FAILURE() << "a missing folder is an error";
  } catch (const TFileError& e) {
    EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(written.empty());
}

TEST(Project, AutoExportWritesEachFileAsItsKindRendersItAtTheTargetsCellSize) {
  TProjectFixture f;
  f.settings.SetExportFormat(okWmf, false);
  f.Prepare();
  ASSERT_EQ(f.project.Build(f.host), TBuildOutcome::boComplete);
  std::vector<std::string> written;
  f.project.AutoExport({f.dir, 3, 2, 30}, 10, [&](const TPicture&, const std::string& file) { written.push_back(file); });
  ASSERT_EQ(written.size(), 3u);
  const std::string bmp = ReadFileBytes(FsPath(written[0]));
  ASSERT_GT(bmp.size(), 26u);
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bmp[i]); };
  EXPECT_EQ(byte(18) | byte(19) << 8, 5 * 30);  // the bitmap's width
  EXPECT_EQ(ReadFileBytes(FsPath(written[1])), f.project.Render(okEmf, 30, 10)->Bytes);
  EXPECT_EQ(ReadFileBytes(FsPath(written[2])), f.project.Render(okCsc, 30, 10)->Bytes);
}

TEST(Project, AFailedKindStopsTheAutoExportAndLeavesNoPartialFile) {
  TProjectFixture f;
  f.Prepare();
  ASSERT_EQ(f.project.Build(f.host), TBuildOutcome::boComplete);
  // A folder where the metafile should go: it cannot be written.
  std::filesystem::create_directory(f.dir / "5x5p003v002.wmf");
  EXPECT_THROW(f.project.AutoExport({f.dir, 3, 2, 40}, 10, {}), TFileError);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(f.dir)) files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::filesystem::path>{"5x5p003v002.bmp", "5x5p003v002.wmf"}));
  EXPECT_TRUE(std::filesystem::is_directory(f.dir / "5x5p003v002.wmf"));
}

TEST(Project, AStopWaitsUntilAnExportedFileIsToldOf) {
  // A stop thread takes the replacement lock before it ends the program: it
  // must not get it between the file's rename and the report of it.
  TProjectFixture f;
  f.Prepare();
  ASSERT_EQ(f.project.Build(f.host), TBuildOutcome::boComplete);
  int reports = 0;
  f.project.AutoExport({f.dir, 1, 1, 40}, 10, [&](const TPicture&, const std::string& file) {
    ++reports;
    EXPECT_TRUE(std::filesystem::exists(FsPath(file)));
    bool stopCouldEnd = false;
    std::thread([&] {
      stopCouldEnd = FileReplacementLock().try_lock();
      if (stopCouldEnd) FileReplacementLock().unlock();
    }).join();
    EXPECT_FALSE(stopCouldEnd) << file;
  });
  EXPECT_GT(reports, 0);
}

TEST(Project, AutoExportMakesThePrintKindsInTheChosenVariants) {
  TProjectFixture f;
  for (TOutputKind format : {okBmp, okWmf, okEmf, okCsc}) f.settings.SetExportFormat(format, false);
  for (TOutputKind format : {okPdf, okSvg, okIpuz}) f.settings.SetExportFormat(format, true);
  f.settings.SetExportVariants({true, true});
  f.settings.SetKeyLayout(klBelow);
  f.Prepare();
  ASSERT_EQ(f.project.Build(f.host), TBuildOutcome::boComplete);
  std::vector<std::filesystem::path> written;
  f.project.AutoExport({StoredPath(f.dir), 1, 4, 40}, 10,
                       [&](const TPicture&, const std::string& file) { written.push_back(FsPath(file).filename()); });
  // One PDF holds both; the SVG's key has a file of its own; ipuz holds both.
  EXPECT_EQ(written, (std::vector<std::filesystem::path>{"5x5p001v004.pdf", "5x5p001v004.svg", "5x5p001v004-key.svg",
                                                         "5x5p001v004.ipuz"}));
  EXPECT_EQ(ReadFileBytes(f.dir / "5x5p001v004.pdf").substr(0, 5), "%PDF-");
  EXPECT_NE(ReadFileBytes(f.dir / "5x5p001v004.svg"), ReadFileBytes(f.dir / "5x5p001v004-key.svg"));
}

TEST(Project, AStoppedBuildExportsItsPicturesButNoPuzzleToSolve) {
  TProjectFixture f;
  f.settings.SetExportFormat(okIpuz, true);
  f.Prepare();
  const bool stop = true;
  THeadlessHost stopping({}, &stop);
  ASSERT_EQ(f.project.Build(stopping), TBuildOutcome::boStopped);
  std::vector<std::filesystem::path> written;
  f.project.AutoExport({StoredPath(f.dir), 1, 1, 40}, 10,
                       [&](const TPicture&, const std::string& file) { written.push_back(FsPath(file).filename()); });
  EXPECT_EQ(written, (std::vector<std::filesystem::path>{"5x5p001v001.bmp", "5x5p001v001.wmf", "5x5p001v001.emf",
                                                         "5x5p001v001.csc"}));
  EXPECT_FALSE(std::filesystem::exists(f.dir / "5x5p001v001.ipuz"));
}

TEST(Project, AFileThatCannotBeReadIsAnErrorNamingIt) {
  TProjectFixture f;
  f.project.LoadVocabulary();
  std::vector<std::string> warnings;
  try {
    f.project.ReadFile(f.dir / "absent.wlp", warnings);
    ADD_FAILURE() << "an absent file is an error";
  } catch (const TFileError& e) {
    EXPECT_NE(std::string(e.what()).find("absent.wlp"), std::string::npos) << e.what();
  }
}

TEST(Project, SavedAndReadBackTheFileKeepsSettingsAndWords) {
  TProjectFixture f;
  f.Prepare();
  f.project.Vocabulary()->List()[0].Checked = false;
  const auto file = f.dir / "p.wlp";
  f.project.SaveFile(file);

  TProjectSettings settings;
  TAppearanceSettings appearance;
  TProject back(settings, appearance);
  back.LoadVocabulary();
  std::vector<std::string> warnings;
  back.ReadFile(file, warnings);
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(back.FileLines(), f.project.FileLines());
}

}  // namespace
}  // namespace wl::test
