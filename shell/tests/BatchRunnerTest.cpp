// Scenarios of batch runs over project files made for the test.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "BatchRunner.h"
#include "ProjectFile.h"
#include "WordList.h"
#include "ShellFixture.h"
#include "Text1251.h"

namespace wl::test {
namespace {

struct TBatchFixture : TShellFixture {
  TBatchFixture() {
    settings.SetExportCountText("2");
    settings.SetExportFormat(okWmf, false);
    settings.SetExportFormat(okCsc, false);
  }
  // A project file with the built-in vocabulary and the current settings.
  std::string MakeProject(const std::string& name) {
    NewProject();
    const std::string file = StoredPath(dir / name);
    ui.SaveNames.push_back(file);
    shell.Execute(TCommandId::FileSaveAs1);
    {
      TBatchContext batch;  // close without the save question
      TBatchScope scope(shell, batch);
      shell.Run(TCommandId::FileClose1);
    }
    return file;
  }
  std::vector<bool> Checks() const {
    std::vector<bool> checks;
    for (const auto& e : runner.Entries()) checks.push_back(e.Checked);
    return checks;
  }
  std::vector<std::string> ResultNames() const {
    std::vector<std::string> names;
    for (const auto& r : runner.Results()) names.push_back(FsPath(r).filename().string());
    return names;
  }
  TBatchRunner runner{shell};
};

TEST(BatchRunner, NoneBuildsEveryResultOfEveryProject) {
  TBatchFixture f;
  for (const char* name : {"a.wlp", "b.wlp", "c.wlp"}) f.runner.Add(f.MakeProject(name));
  f.runner.MakeBatch();
  EXPECT_EQ(f.Checks(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(f.ResultNames(),
            (std::vector<std::string>{"5x5p001v001.bmp", "5x5p001v001.emf", "5x5p001v002.bmp", "5x5p001v002.emf",
                                      "5x5p002v001.bmp", "5x5p002v001.emf", "5x5p002v002.bmp", "5x5p002v002.emf",
                                      "5x5p003v001.bmp", "5x5p003v001.emf", "5x5p003v002.bmp", "5x5p003v002.emf"}));
  for (const auto& r : f.runner.Results()) EXPECT_TRUE(std::filesystem::exists(FsPath(r))) << r;
  EXPECT_FALSE(f.shell.BatchRunning());
  EXPECT_FALSE(f.runner.Running());
  EXPECT_TRUE(f.ui.Log.empty() || !f.ui.Asked("ask"));
}

TEST(BatchRunner, EveryCrosswordPausesAfterEachResult) {
  TBatchFixture f;
  f.runner.Add(f.MakeProject("a.wlp"));
  f.runner.Add(f.MakeProject("b.wlp"));
  f.runner.SetStopAfter(TStopAfter::saEveryCrossword);
  using TNext = std::pair<int, int>;  // entry, result
  auto next = [&] { return TNext{f.runner.PausedNext().Entry, f.runner.PausedNext().Result}; };
  EXPECT_EQ(next(), TNext(-1, 0)) << "not paused";
  f.runner.MakeBatch();
  EXPECT_EQ(f.ResultNames(), (std::vector<std::string>{"5x5p001v001.bmp", "5x5p001v001.emf"}));
  EXPECT_TRUE(f.runner.Paused());
  EXPECT_TRUE(f.shell.ProjectOpen());
  EXPECT_EQ(next(), TNext(0, 2));
  f.runner.MakeBatch();
  EXPECT_EQ(f.ResultNames().back(), "5x5p001v002.emf");
  EXPECT_EQ(f.Checks(), (std::vector<bool>{true, true}));
  EXPECT_EQ(next(), TNext(1, 1)) << "the first has no result left";
  f.runner.MakeBatch();  // nothing left of the first: it is done, the second starts
  EXPECT_EQ(f.Checks(), (std::vector<bool>{false, true}));
  EXPECT_EQ(f.ResultNames().back(), "5x5p002v001.emf");
  EXPECT_EQ(f.ResultNames().size(), 6u);
  f.runner.MakeBatch();
  EXPECT_EQ(next(), TNext(-1, 0)) << "nothing is left to make";
  EXPECT_TRUE(f.runner.Paused());
}

TEST(BatchRunner, UncheckingWhilePausedStartsAfreshWithResultOne) {
  TBatchFixture f;
  f.runner.Add(f.MakeProject("a.wlp"));
  f.runner.Add(f.MakeProject("b.wlp"));
  f.runner.SetStopAfter(TStopAfter::saEveryCrossword);
  f.runner.MakeBatch();
  f.runner.SetChecked(0, false);
  EXPECT_FALSE(f.runner.Paused());
  f.runner.MakeBatch();
  EXPECT_EQ(f.ResultNames().back(), "5x5p002v001.emf");
  EXPECT_EQ(f.shell.FileName(), f.runner.Entries()[1].FileName);
}

TEST(BatchRunner, EveryProjectFinishesOneProjectPerRun) {
  TBatchFixture f;
  f.runner.Add(f.MakeProject("a.wlp"));
  f.runner.Add(f.MakeProject("b.wlp"));
  f.runner.SetStopAfter(TStopAfter::saEveryProject);
  f.runner.MakeBatch();
  EXPECT_EQ(f.Checks(), (std::vector<bool>{false, true}));
  EXPECT_EQ(f.ResultNames().size(), 4u);
}

// An entry whose file went missing after it was listed is named and left
// out; the run goes on with the others, whose results keep their own names.
TEST(BatchRunner, AnEntryWhoseFileWentMissingIsReportedAndSkipped) {
  // The results of project p, result r: a bitmap and a metafile.
  const auto results = [](std::initializer_list<std::pair<int, int>> made) {
    std::vector<std::string> names;
    for (const auto& [p, r] : made)
      for (const char* kind : {"bmp", "emf"})
        names.push_back("5x5p00" + std::to_string(p) + "v00" + std::to_string(r) + "." + kind);
    return names;
  };
  const struct {
    const char* Name;
    TStopAfter StopAfter;
    int Runs;
    std::vector<bool> Checks;
    std::vector<std::string> Results;
    bool Reported;  // the run came to the missing entry
  } rows[] = {
      {"None", TStopAfter::saNone, 1, {false, true, false}, results({{1, 1}, {1, 2}, {3, 1}, {3, 2}}), true},
      {"Every project, two runs", TStopAfter::saEveryProject, 2, {false, true, false},
       results({{1, 1}, {1, 2}, {3, 1}, {3, 2}}), true},
      {"Every crossword, two runs", TStopAfter::saEveryCrossword, 2, {true, true, true}, results({{1, 1}, {1, 2}}),
       false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    TBatchFixture f;
    for (const char* name : {"a.wlp", "b.wlp", "c.wlp"}) f.runner.Add(f.MakeProject(name));
    std::filesystem::remove(f.dir / "b.wlp");
    f.runner.SetStopAfter(row.StopAfter);
    for (int i = 0; i < row.Runs; ++i) f.runner.MakeBatch();
    EXPECT_EQ(f.Checks(), row.Checks);
    EXPECT_EQ(f.ResultNames(), row.Results);
    const std::string skipped =
        "The project file \"" + StoredPath(f.dir / "b.wlp") + "\" does not exist any more: it was left out of the batch.";
    EXPECT_EQ(f.runner.Skipped(), row.Reported ? std::vector<std::string>{skipped} : std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(f.dir / "b.wlp"));
  }
}

// Exit chosen during a batch run (OK to stop): the run ends after the
// build under way, its project stays to do, and the program leaves then.
TEST(BatchRunner, ExitDuringARunEndsItAndLeavesOnceItIsOver) {
  TBatchFixture f;
  f.runner.Add(f.MakeProject("a.wlp"));
  f.runner.Add(f.MakeProject("b.wlp"));
  bool quit = false, asked = false;
  f.shell.Events().Quit.Connect([&] { quit = true; });
  f.ui.OnProcessEvents = [&] {
    if (asked || !f.shell.Building()) return;
    asked = true;
    f.ui.OkCancelAnswers.push_back(true);
    f.shell.Execute(TCommandId::FileExit1);
  };
  f.runner.MakeBatch();
  ASSERT_TRUE(asked);
  EXPECT_TRUE(quit);
  EXPECT_FALSE(f.runner.Running());
  EXPECT_EQ(f.Checks(), (std::vector<bool>{true, true}));
  EXPECT_LE(f.ResultNames().size(), 2u);  // the first result at most
}

TEST(BatchRunner, EveryProjectPassesOverUncheckedEntries) {
  TBatchFixture f;
  f.runner.Add(f.MakeProject("a.wlp"));
  f.runner.Add(f.MakeProject("b.wlp"));
  f.runner.Add(f.MakeProject("c.wlp"));
  f.runner.SetChecked(0, false);
  f.runner.SetStopAfter(TStopAfter::saEveryProject);
  f.runner.MakeBatch();  // the first checked entry is the one finished
  EXPECT_EQ(f.Checks(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(f.ResultNames().front(), "5x5p002v001.bmp");
  EXPECT_EQ(f.ResultNames().size(), 4u);
}

// A paused run goes on with the project left open, whatever the user did
// with the selection or the other entries meanwhile; only deleting that
// entry ends the pause.
TEST(BatchRunner, APausedRunResumesWithItsOwnProject) {
  struct TCase {
    const char* Name;
    std::function<void(TBatchRunner&)> Edit;
    const char* NextResult;  // the last file of the next Make batch
    const char* PausedOn;    // the project paused after it
  } cases[] = {
      {"selection moved", [](TBatchRunner& r) { r.Select(2); }, "5x5p002v002.emf", "b.wlp"},
      {"entry above deleted",
       [](TBatchRunner& r) {
         r.Select(0);
         r.DeleteSelected();
       },
       "5x5p001v002.emf", "b.wlp"},
      {"paused entry moved up", [](TBatchRunner& r) { r.MoveSelectedUp(); }, "5x5p001v002.emf", "b.wlp"},
      {"entry below moved up",
       [](TBatchRunner& r) {
         r.Select(2);
         r.MoveSelectedUp();
       },
       "5x5p003v002.emf", "b.wlp"},
      {"paused entry deleted", [](TBatchRunner& r) { r.DeleteSelected(); }, "5x5p002v001.emf", "c.wlp"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBatchFixture f;
    for (const char* name : {"a.wlp", "b.wlp", "c.wlp"}) f.runner.Add(f.MakeProject(name));
    f.runner.SetChecked(0, false);
    f.runner.SetStopAfter(TStopAfter::saEveryCrossword);
    f.runner.MakeBatch();  // result 1 of b, paused
    ASSERT_EQ(f.ResultNames().back(), "5x5p002v001.emf");
    c.Edit(f.runner);
    f.runner.MakeBatch();
    EXPECT_EQ(f.ResultNames().back(), c.NextResult);
    ASSERT_TRUE(f.runner.Paused());
    EXPECT_EQ(FsPath(f.runner.Entries()[f.runner.Selected()].FileName).filename(), c.PausedOn);
    EXPECT_EQ(FsPath(f.shell.FileName()).filename(), c.PausedOn);
  }
}

TEST(BatchRunner, ClearEmptiesTheListAndEndsThePause) {
  TBatchFixture f;
  f.runner.Add(f.MakeProject("a.wlp"));
  f.runner.SetStopAfter(TStopAfter::saEveryCrossword);
  f.runner.MakeBatch();
  ASSERT_TRUE(f.runner.Paused());
  f.runner.Clear();
  EXPECT_TRUE(f.runner.Entries().empty());
  EXPECT_FALSE(f.runner.Paused());
  EXPECT_EQ(f.runner.Selected(), -1);
  EXPECT_EQ(f.ResultNames().size(), 2u);  // the results of earlier runs stay listed
}

TEST(BatchRunner, TheListTakesEachFileOnceAndEditsBySelection) {
  TBatchFixture f;
  const std::string a = "C:\\Проекты\\Один.wlp";  // native names, of files that do not exist
  EXPECT_TRUE(f.runner.Add(a));
  EXPECT_FALSE(f.runner.Add(a));
  EXPECT_TRUE(f.runner.Add("b.wlp"));
  EXPECT_TRUE(f.runner.Add("c.wlp"));
  f.runner.Select(2);
  f.runner.MoveSelectedUp();
  EXPECT_EQ(f.runner.Entries()[1].FileName, "c.wlp");
  EXPECT_EQ(f.runner.Selected(), 1);
  f.runner.Select(0);
  f.runner.MoveSelectedUp();  // the first stays first
  EXPECT_EQ(f.runner.Entries()[0].FileName, a);
  f.runner.Select(2);
  f.runner.MoveSelectedDown();  // the last stays last
  f.runner.DeleteSelected();
  EXPECT_EQ(f.runner.Entries().size(), 2u);
}

TEST(BatchRunner, ABatchFileHoldsOneNamePerLineAndReadsBack) {
  TBatchFixture f;
  f.runner.Add("a.wlp");
  f.runner.Add("б.wlp");
  f.runner.SetChecked(0, false);
  const auto file = f.dir / "list.wlb";
  f.runner.SaveBatchFile(file);
  EXPECT_EQ(ReadFileBytes(file), "a.wlp\r\n" + Utf8ToCp1251("б.wlp") + "\r\n");
  TBatchRunner other(f.shell);
  other.LoadBatchFile(file);
  ASSERT_EQ(other.Entries().size(), 2u);
  EXPECT_TRUE(other.Entries()[0].Checked);
}

TEST(BatchRunner, AnErrorEndsTheRunAndClearsTheFlag) {
  TBatchFixture f;
  f.runner.Add(f.MakeProject("a.wlp"));
  f.settings.SetExportDir(StoredPath(f.dir / "missing"));
  // The project file carries its own export folder: make it a missing one.
  std::vector<std::string> lines = ReadTextLines(FsPath(f.runner.Entries()[0].FileName));
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == "[Export.Dir]") lines[i + 1] = StoredPath(f.dir / "missing");
  WriteTextLines(FsPath(f.runner.Entries()[0].FileName), lines);
  EXPECT_THROW(f.runner.MakeBatch(), TFileError);
  EXPECT_FALSE(f.shell.BatchRunning());
  EXPECT_FALSE(f.runner.Running());
  EXPECT_EQ(f.Checks(), (std::vector<bool>{true}));
  EXPECT_TRUE(f.runner.Results().empty()) << "a file that could not be written is listed";
}

TEST(BatchRunner, WithoutReuseNoWordStandsInTwoResults) {
  TBatchFixture f;
  f.settings.SetExportCountText("3");
  f.runner.Add(f.MakeProject("a.wlp"));
  f.runner.Add(f.MakeProject("b.wlp"));
  f.runner.SetNoReuse(true);
  // The words of each result, as its export sees them (a result writes a
  // file per kind, all with the same words): used and still checked, as
  // the words of earlier results, unchecked, keep their used marks.
  std::vector<std::set<std::string>> results;
  f.shell.Events().Exported.Connect([&](const std::string&) {
    std::set<std::string> words;
    for (const TWordEntry& e : f.shell.Project()->Vocabulary()->List().Entries())
      if (e.Used && e.Checked) words.insert(EntryWord(e.Text));
    if (results.empty() || results.back() != words) results.push_back(words);
  });
  f.runner.MakeBatch();
  std::set<std::string> seen;
  std::size_t placed = 0;
  for (const auto& words : results) {
    for (const std::string& word : words) EXPECT_TRUE(seen.insert(word).second) << Cp1251ToUtf8(word) << " twice";
    placed += words.size();
  }
  EXPECT_GT(placed, 0u);
  EXPECT_EQ(f.runner.UsedWords(), seen);
  // A new list starts without used words.
  f.runner.Clear();
  EXPECT_TRUE(f.runner.UsedWords().empty());
}

}  // namespace
}  // namespace wl::test
