// "wordloom batch" end to end: the program is run on project files made
// for the test, one project at a time and in parallel.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <tuple>
#include <unistd.h>

#include "ProgramRun.h"
#include "SmallProjects.h"
#include "Text1251.h"
#include "WellFormed.h"

namespace wl::test {
namespace {

namespace fs = std::filesystem;

struct TBatchCommandFixture : ::testing::Test {
  fs::path dir = fs::temp_directory_path() /
                 (std::string("wl_batch_cli_") + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "own");
  }
  void TearDown() override {
    EXPECT_EQ(ReaderComplaintsIn(dir), "") << "an exported file is not what it claims";
    fs::remove_all(dir);
  }

  std::string Project(const std::string& name) const { return (dir / name).string(); }

  // The batch of the parallel scenario, in list order:
  //   a        5 x 5, two results in bmp and csc, CorelDraw 12
  //   b        6 x 6, two results in emf and csc, CorelDraw 7
  //   missing  no such file: fails
  //   bad      sets three results, then fails on its format flags "1x01"
  //            after it has turned bmp on
  //   c        6 rows x 5 columns, and nothing after the memory mode: it
  //            keeps what b and bad left (three results, bmp, emf and
  //            csc, CorelDraw 7)
  //   d        5 x 5, one result in every kind
  std::vector<std::string> MakeMixedBatch() {
    TProjectSettings a = SmallProjectSettings(5, 5, 2, "bmp,csc", dir / "own");
    a.SetProjectName("Alpha");
    a.SetExportCDRVersionText("12");
    SaveSmallProject(Project("a.wlp"), a);

    TProjectSettings b = SmallProjectSettings(6, 6, 2, "emf,csc", dir / "own");
    b.SetProjectName("Beta");
    b.SetExportCDRVersionText("7");
    b.SetMemoryMode(1);
    SaveSmallProject(Project("b.wlp"), b);

    SaveSmallProject(Project("bad.wlp"), SmallProjectSettings(5, 5, 3, "bmp", dir / "own"));
    SetProjectValue(Project("bad.wlp"), "[Export.FMT]", "1x01");

    SaveSmallProject(Project("c.wlp"), SmallProjectSettings(6, 5, 1, "bmp", dir / "own"));
    CutProjectAt(Project("c.wlp"), "[Images.Path]");

    SaveSmallProject(Project("d.wlp"), SmallProjectSettings(5, 5, 1, "bmp,wmf,emf,csc", dir / "own"));
    return {Project("a.wlp"), Project("b.wlp"), Project("missing.wlp"), Project("bad.wlp"), Project("c.wlp"),
            Project("d.wlp")};
  }

  TRun RunBatch(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "batch");
    return RunProgram(arguments, dir);
  }

  TRun RunInto(const std::string& outDir, const std::string& jobs, const std::vector<std::string>& projects) const {
    fs::create_directories(dir / outDir);
    std::vector<std::string> arguments = {"-j", jobs, "--out", (dir / outDir).string()};
    arguments.insert(arguments.end(), projects.begin(), projects.end());
    return RunBatch(arguments);
  }

  // File name -> contents of every file in a folder.
  std::map<std::string, std::string> Files(const std::string& outDir) const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir / outDir))
      files[entry.path().filename().string()] = ReadAll(entry.path());
    return files;
  }
};

std::vector<std::string> Keys(const std::map<std::string, std::string>& files) {
  std::vector<std::string> keys;
  for (const auto& [name, bytes] : files) keys.push_back(name);
  return keys;
}

// The printed lines without the folder they name and the summary's time.
std::string Comparable(std::string out, const std::string& folder) {
  out = std::regex_replace(out, std::regex(folder + "/"), "");
  return std::regex_replace(out, std::regex("[0-9.]+ s\n$"), "T s\n");
}

TEST_F(TBatchCommandFixture, WorkersWriteTheFilesOfTheOneAtATimeRun) {
  const std::vector<std::string> projects = MakeMixedBatch();
  const TRun single = RunInto("single", "1", projects);
  const TRun parallel = RunInto("parallel", "4", projects);

  const auto expected = std::vector<std::string>{
      "5x5p001v001.bmp", "5x5p001v001.csc", "5x5p001v002.bmp", "5x5p001v002.csc",  // a
      "5x5p006v001.bmp", "5x5p006v001.csc", "5x5p006v001.emf", "5x5p006v001.wmf",  // d
      "5x6p005v001.bmp", "5x6p005v001.csc", "5x6p005v001.emf",                     // c
      "5x6p005v002.bmp", "5x6p005v002.csc", "5x6p005v002.emf",                     //
      "5x6p005v003.bmp", "5x6p005v003.csc", "5x6p005v003.emf",                     //
      "6x6p002v001.csc", "6x6p002v001.emf", "6x6p002v002.csc", "6x6p002v002.emf",  // b
  };
  const auto singleFiles = Files("single");
  EXPECT_EQ(Keys(singleFiles), expected);
  // c's scripts name the version b left.
  EXPECT_NE(singleFiles.at("5x6p005v001.csc").find("CorelDRAW.Automation.7\""), std::string::npos);
  EXPECT_NE(singleFiles.at("5x5p001v001.csc").find("CorelDRAW.Automation.12\""), std::string::npos);
  EXPECT_TRUE(fs::is_empty(dir / "own")) << "--out did not replace the projects' own folder";

  const auto parallelFiles = Files("parallel");
  ASSERT_EQ(Keys(parallelFiles), expected);
  for (const auto& [name, bytes] : singleFiles) EXPECT_TRUE(parallelFiles.at(name) == bytes) << name << " differs";

  for (const TRun& run : {single, parallel}) {
    EXPECT_EQ(run.Status, 1) << "failures must show in the exit status";
    EXPECT_TRUE(std::regex_search(run.Err, std::regex("error: [^\n]*missing\\.wlp: [^\n]*No such file")))
        << run.Err;
    EXPECT_TRUE(std::regex_search(run.Err, std::regex("error: [^\n]*bad\\.wlp: [^\n]*Export\\.FMT"))) << run.Err;
    EXPECT_TRUE(std::regex_search(run.Out, std::regex("\n6 projects, 8 results, 21 files, 2 failed, [0-9.]+ s\n$")))
        << run.Out;
  }
  // One line per file, in list order, whatever order the workers ended in.
  EXPECT_EQ(Comparable(parallel.Out, (dir / "parallel").string()), Comparable(single.Out, (dir / "single").string()));
  EXPECT_TRUE(single.Out.starts_with((dir / "single" / "5x5p001v001.bmp").string() + "\n" +
                                     (dir / "single" / "5x5p001v001.csc").string() + "\n" +
                                     (dir / "single" / "5x5p001v002.bmp").string() + "\n"))
      << single.Out;
}

TEST_F(TBatchCommandFixture, CluesThatCannotBeTypesetAreNamedInListOrderByEveryWorker) {
  SaveProjectWithLongClues(Project("long1.wlp"), SmallProjectSettings(5, 5, 1, "bmp,emf", dir / "own"));
  SaveProjectWithLongClues(Project("long2.wlp"), SmallProjectSettings(5, 5, 1, "csc", dir / "own"));
  const std::vector<std::string> projects = {Project("long1.wlp"), Project("long2.wlp")};
  const std::regex warning("warning: [^\n]*long(1|2)\\.wlp: The clue \"Unbreakablewordmuchtoolongforanycell\" does not fit");
  std::vector<std::string> seen;
  for (const char* jobs : {"1", "2"}) {
    const TRun run = RunInto(std::string("jobs") + jobs, jobs, projects);
    EXPECT_EQ(run.Status, 0) << run.Err;
    std::string order;
    for (std::sregex_iterator m(run.Err.begin(), run.Err.end(), warning), end; m != end; ++m) order += (*m)[1];
    seen.push_back(order);
  }
  // Every clue of the first project, then every clue of the second.
  ASSERT_FALSE(seen[0].empty());
  EXPECT_EQ(seen[0].find_last_of('1') + 1, seen[0].find('2'));
  EXPECT_EQ(seen[1], seen[0]);

  std::vector<std::string> classic = {"--classic-wrap"};
  classic.insert(classic.end(), projects.begin(), projects.end());
  fs::create_directories(dir / "classic");
  classic.insert(classic.begin(), {"--out", (dir / "classic").string()});
  const TRun run = RunBatch(classic);
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err.find("warning:"), std::string::npos) << run.Err;
}

TEST_F(TBatchCommandFixture, ABatchFileListsProjectsThatExportIntoTheirOwnFolders) {
  SaveSmallProject(Project("a.wlp"), SmallProjectSettings(5, 5, 1, "emf", dir / "own"));
  SaveSmallProject(Project("b.wlp"), SmallProjectSettings(6, 6, 2, "wmf", dir / "own"));
  WriteTextLines(dir / "list.wlb", {Project("b.wlp"), Project("a.wlp")});
  const std::string sameFile = (dir / "." / "a.wlp").string();
  // A file listed already, under any name, is not added again.
  const TRun run = RunBatch({"-j", "3", (dir / "list.wlb").string(), sameFile, Project("a.wlp")});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(Keys(Files("own")), (std::vector<std::string>{"5x5p002v001.emf", "6x6p001v001.wmf", "6x6p001v002.wmf"}));
  EXPECT_TRUE(std::regex_search(run.Out, std::regex("^[^\n]*6x6p001v001\\.wmf\n[^\n]*6x6p001v002\\.wmf\n[^\n]*"
                                                    "5x5p002v001\\.emf\n2 projects, 3 results, 3 files, 0 failed, ")))
      << run.Out;
}

TEST_F(TBatchCommandFixture, PrintKindsAndVariantsComeFromEachProjectAndAreNotPassedOn) {
  TProjectSettings print = SmallProjectSettings(5, 5, 1, "bmp,pdf,svg", dir / "own");
  print.SetExportVariants({true, true});
  SaveSmallProject(Project("print.wlp"), print);
  // Saved without the print settings: its file has none of their sections,
  // so it gets the start values, not what the project before it had.
  SaveSmallProject(Project("plain.wlp"), SmallProjectSettings(5, 5, 1, "bmp", dir / "own"));
  const std::vector<std::string> projects = {Project("print.wlp"), Project("plain.wlp")};
  const TRun single = RunInto("single", "1", projects);
  const TRun parallel = RunInto("parallel", "2", projects);
  EXPECT_EQ(single.Status, 0) << single.Err;
  const auto expected = std::vector<std::string>{"5x5p001v001-key.bmp", "5x5p001v001-key.svg", "5x5p001v001.bmp",
                                                 "5x5p001v001.pdf",     "5x5p001v001.svg",     "5x5p002v001.bmp"};
  const auto singleFiles = Files("single");
  EXPECT_EQ(Keys(singleFiles), expected);
  const auto parallelFiles = Files("parallel");
  ASSERT_EQ(Keys(parallelFiles), expected);
  // Bitmaps and drawings are the same byte for byte (a PDF carries its date).
  for (const char* name : {"5x5p001v001.bmp", "5x5p001v001-key.svg", "5x5p002v001.bmp"})
    EXPECT_TRUE(parallelFiles.at(name) == singleFiles.at(name)) << name << " differs";
  EXPECT_TRUE(singleFiles.at("5x5p001v001.pdf").starts_with("%PDF-"));
}

// --theme reaches the workers too (they get it in memory with the rest of
// the batch's choices): every puzzle of two magazine projects holds the
// theme words, whose clues the JPZ files carry, in -j 2 as in -j 1.
TEST_F(TBatchCommandFixture, ThemeWordsStandInTheWorkersPuzzlesAsInTheOneAtATimeRun) {
  for (const auto& [name, rows, cols] : {std::tuple{"a.wlp", 15, 15}, std::tuple{"b.wlp", 14, 16}}) {
    TProjectSettings settings = SmallProjectSettings(rows, cols, 2, "jpz", dir / "own");
    settings.SetMagazine(true);
    SaveSmallProject(Project(name), settings);
  }
  std::ofstream(dir / "theme.txt") << "абажур\nяшма\nабзац\n";
  const std::vector<std::string> projects = {"--theme", (dir / "theme.txt").string(), Project("a.wlp"), Project("b.wlp")};
  const TRun single = RunInto("single", "1", projects);
  const TRun parallel = RunInto("parallel", "2", projects);
  const auto expected =
      std::vector<std::string>{"15x15p001v001.jpz", "15x15p001v002.jpz", "16x14p002v001.jpz", "16x14p002v002.jpz"};
  const auto singleFiles = Files("single");
  ASSERT_EQ(Keys(singleFiles), expected);
  const auto parallelFiles = Files("parallel");
  ASSERT_EQ(Keys(parallelFiles), expected);
  for (const TRun& run : {single, parallel}) {
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err.find("theme word"), std::string::npos) << run.Err;
  }
  for (const auto& [name, bytes] : singleFiles) {
    EXPECT_TRUE(parallelFiles.at(name) == bytes) << name << " differs";
    for (const char* clue : {"колпак для лампы", "пёстрый поделочный камень", "красная строка"})
      EXPECT_NE(bytes.find(clue), std::string::npos) << name << " lacks the theme word of " << clue;
  }
}

TEST_F(TBatchCommandFixture, AMissingOutputFolderStopsBeforeAnyBuild) {
  SaveSmallProject(Project("a.wlp"), SmallProjectSettings(5, 5, 1, "emf", dir / "own"));
  const TRun run = RunBatch({"--out", (dir / "absent").string(), Project("a.wlp")});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(std::regex_search(run.Err, std::regex("error: Export folder \"[^\n]*absent\" does not exist"))) << run.Err;
  EXPECT_TRUE(fs::is_empty(dir / "own"));
}

TEST_F(TBatchCommandFixture, AProjectThatCannotBeBuiltIsExportedButCountsAsFailed) {
  // The sample's grid cannot be filled from its seven words.
  fs::copy_file(fs::path(WORDLOOM_TEST_DATA) / "sample.wlp", dir / "sample.wlp");
  fs::create_directories(dir / "out");
  const TRun run = RunBatch({"--out", (dir / "out").string(), Project("sample.wlp")});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("sample.wlp: I can not build the project."), std::string::npos) << run.Err;
  EXPECT_TRUE(std::regex_search(run.Out, std::regex("1 projects, 1 results, [0-9]+ files, 1 failed, "))) << run.Out;
  EXPECT_FALSE(fs::is_empty(dir / "out"));  // the Batch window's run exports it all the same
}

}  // namespace
}  // namespace wl::test
