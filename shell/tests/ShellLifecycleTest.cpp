// Scenarios of the project lifecycle: the command states, New, Open, Save,
// Close, Build, Stop, Reset and Project options.

#include <gtest/gtest.h>

#include <new>

#include <optional>

#include "Messages.h"
#include "ProjectFile.h"
#include "ShellFixture.h"
#include "Text1251.h"

namespace wl::test {
namespace {

using C = TCommandId;

// Drives a TShell through its commands against a scripted user interface and checks the project,
// the settings, the command states and the messages that result. Each test builds its own
// TShellFixture and queues the answers to dialogs and questions before running the command that
// asks for them. Actions in the middle of a build go into OnProcessEvents, which is called while
// the command is still on the stack, so these handlers guard themselves with Building() or a flag.
// ui.Log keeps questions and messages in order, so tests clear it just before the step they judge.
const char* const kSaveQuestion = "ask: Do you want to save current project?";

// Compares the same table of commands at three points, before New, after New and after Close, and
// takes a separate sample while a build runs. StopAction is false in both columns because neither
// having a project nor lacking one enables it; it needs a run in progress.
TEST(ShellLifecycle, CommandStatesFollowTheProject) {
  TShellFixture f;
  struct Row {
    C id;
    bool noProject, open;
  } rows[] = {
      {C::FileNew1, true, true},      {C::FileOpen1, true, true},     {C::FileExit1, true, true},
      {C::SourceAction, true, true},  {C::ProjectOptionsAction, true, true}, {C::HelpAbout1, true, true},
      {C::FileSave1, false, true},    {C::FileSaveAs1, false, true},  {C::FileClose1, false, true},
      {C::RunAction, false, true},    {C::ResetAction, false, true},  {C::StopAction, false, false},
  };
  for (const auto& r : rows) EXPECT_EQ(f.Enabled(r.id), r.noProject) << CommandInfo(r.id).Name << " at start";
  // Export is kept out of the table because it follows the build and not just the project: it is
  // checked as disabled at the start, during the run and after Close, and as enabled once the
  // build has finished.
  EXPECT_FALSE(f.Enabled(C::FileExport));
  EXPECT_FALSE(f.Visible(C::View));

  f.NewProject();
  for (const auto& r : rows) EXPECT_EQ(f.Enabled(r.id), r.open) << CommandInfo(r.id).Name << " when open";
  ASSERT_NE(f.shell.Vocabulary(), nullptr);
  ASSERT_NE(f.shell.Scheme(), nullptr);
  ASSERT_NE(f.shell.Preview(), nullptr);
  EXPECT_EQ(f.shell.CellSize(), 39);  // rendered at 69, zoomed out twice
  EXPECT_EQ(f.shell.OutputKind(), ".emf");
  EXPECT_EQ(f.shell.Preview()->Caption, "Preview.emf");

  // During the run: only what cannot change the project stays available.
  std::vector<std::pair<C, bool>> during;
  // The handler may be called many times in one run; the check for a non-empty vector makes it
  // take a single sample, so the states are recorded once and in a fixed order.
  f.ui.OnProcessEvents = [&] {
    if (!during.empty()) return;
    for (C id : {C::StopAction, C::FileNew1, C::FileOpen1, C::FileSave1, C::FileSaveAs1, C::FileClose1,
                 C::ResetAction, C::FileExport, C::RunAction, C::SourceAction, C::ProjectOptionsAction,
                 C::HelpAbout1, C::UnCheckSome})
      during.emplace_back(id, f.Enabled(id));
    // The preview is made the active document first, so that a hidden ZoomIn can be put down to
    // the run and not to some other document being active. After the run the same command is
    // visible again.
    f.shell.SetActiveDocument(TDocumentKind::dkPreview);
    during.emplace_back(C::ZoomIn, f.Visible(C::ZoomIn));
    f.shell.Execute(C::FileClose1);  // refused while building
  };
  f.Build();
  const std::vector<std::pair<C, bool>> expected = {
      {C::StopAction, true},  {C::FileNew1, false},    {C::FileOpen1, false},  {C::FileSave1, false},
      {C::FileSaveAs1, false}, {C::FileClose1, false}, {C::ResetAction, false}, {C::FileExport, false},
      {C::RunAction, false},  {C::SourceAction, true}, {C::ProjectOptionsAction, true}, {C::HelpAbout1, true},
      {C::UnCheckSome, false}, {C::ZoomIn, false},
  };
  // Both ids and order are compared, so the expected list has to follow the loop in the handler,
  // with ZoomIn last. A command added to one must be added at the same place in the other.
  EXPECT_EQ(during, expected);
  EXPECT_TRUE(f.shell.ProjectOpen());
  EXPECT_FALSE(f.Enabled(C::StopAction));
  EXPECT_TRUE(f.Enabled(C::FileExport));
  // The preview is active after the run: its commands show again.
  EXPECT_TRUE(f.Visible(C::ZoomIn));

  // The project was never saved, so Close asks; No lets it close without writing a file.
  f.ui.YesNoCancelAnswers.push_back(TAnswer::No);
  f.shell.Execute(C::FileClose1);
  EXPECT_FALSE(f.shell.ProjectOpen());
  for (const auto& r : rows) EXPECT_EQ(f.Enabled(r.id), r.noProject) << CommandInfo(r.id).Name << " closed";
  EXPECT_FALSE(f.Enabled(C::FileExport));
}

// An empty log is the proof in both halves: without a project Close has nothing to ask about, and
// inside a batch scope even a never saved project closes without a question.
TEST(ShellLifecycle, CloseAsksOnlyWhenAProjectIsOpenAndNotDuringABatch) {
  TShellFixture f;
  f.shell.Execute(C::FileClose1);
  EXPECT_TRUE(f.ui.Log.empty());
  f.NewProject();
  TBatchContext batch;
  // Declared after the fixture and the context, so it is destroyed before both the shell and the
  // context it refers to.
  TBatchScope scope(f.shell, batch);
  f.ui.Log.clear();
  f.shell.Run(C::FileClose1);
  EXPECT_TRUE(f.ui.Log.empty());
  EXPECT_FALSE(f.shell.ProjectOpen());
}

TEST(ShellLifecycle, YesOnANeverSavedProjectAsksForANameAndCancelStillCloses) {
  TShellFixture f;
  f.NewProject();
  f.ui.Log.clear();
  f.ui.YesNoCancelAnswers.push_back(TAnswer::Yes);
  // An empty name stands for a save dialog that was cancelled. The project then closes unsaved,
  // where Cancel in the question itself would have kept it open.
  f.ui.SaveNames.push_back("");
  f.shell.Execute(C::FileClose1);
  EXPECT_EQ(f.ui.Log, (std::vector<std::string>{kSaveQuestion, "save dialog"}));
  EXPECT_FALSE(f.shell.ProjectOpen());
  EXPECT_EQ(f.ui.Dialogs.back().Filter, "Wordloom Project|*.wlp");
  EXPECT_EQ(f.ui.Dialogs.back().DefaultExt, "wlp");
}

TEST(ShellLifecycle, TheTitleNamesTheOpenProjectsFile) {
  TShellFixture f;
  int changes = 0;
  // Connected before the first command so that the count covers New, Save as, Close and Open.
  f.shell.Events().TitleChanged.Connect([&] { ++changes; });
  EXPECT_EQ(f.shell.MainWindowTitle(), "Wordloom");
  f.NewProject();
  EXPECT_EQ(f.shell.MainWindowTitle(), "Wordloom");  // not saved yet
  f.ui.SaveNames.push_back(StoredPath(f.dir / "puzzle.wlp"));
  ASSERT_TRUE(f.shell.Execute(C::FileSaveAs1));
  EXPECT_EQ(f.shell.MainWindowTitle(), "Wordloom - puzzle.wlp");
  EXPECT_TRUE(f.ui.Dialogs.back().FolderMustExist);
  f.ui.YesNoCancelAnswers.push_back(TAnswer::No);
  ASSERT_TRUE(f.shell.Execute(C::FileClose1));
  EXPECT_EQ(f.shell.MainWindowTitle(), "Wordloom");
  f.ui.OpenNames.push_back(StoredPath(f.dir / "puzzle.wlp"));
  ASSERT_TRUE(f.shell.Execute(C::FileOpen1));
  EXPECT_EQ(f.shell.MainWindowTitle(), "Wordloom - puzzle.wlp");
  // A lower bound, since one command may signal more than once; the four commands above must give
  // at least four signals between them.
  EXPECT_GE(changes, 4);
}

TEST(ShellLifecycle, AnotherVersionsFileIsNamedInAWarningOutsideBatchRunsOnly) {
  TShellFixture f;
  f.NewProject();
  const std::string file = StoredPath(f.dir / "old.wlp");
  f.ui.SaveNames.push_back(file);
  ASSERT_TRUE(f.shell.Execute(C::FileSaveAs1));
  // A project file holds a key line followed by its value, and the version comes first. Replacing
  // lines[1] therefore changes the version and leaves the rest of the project readable.
  std::vector<std::string> lines = ReadTextLines(FsPath(file));
  ASSERT_EQ(lines[0], "[Version]");
  lines[1] = "1.0.7";
  WriteTextLines(FsPath(file), lines);
  // Looks for a warning that also contains the foreign version number, so an unrelated warning
  // does not count.
  const auto warned = [&] {
    for (const std::string& line : f.ui.Log)
      if (line.starts_with("warn: ") && line.find("1.0.7") != std::string::npos) return true;
    return false;
  };
  for (const bool batch : {false, true}) {
    SCOPED_TRACE(batch ? "batch run" : "opened by hand");
    TBatchContext context;
    context.FileName = file;
    // Optional, so that only the second pass runs inside a batch scope. The scope ends with its
    // pass, before the context it was given goes away.
    std::optional<TBatchScope> scope;
    if (batch) scope.emplace(f.shell, context);
    f.ui.YesNoCancelAnswers.push_back(TAnswer::No);
    f.ui.OpenNames.push_back(file);
    f.ui.Log.clear();
    f.shell.Run(C::FileOpen1);
    ASSERT_TRUE(f.shell.ProjectOpen());
    // The file opens in both passes; only the warning differs. Opened by hand it must appear, in a
    // batch run it must not.
    EXPECT_EQ(warned(), !batch);
  }
}

TEST(ShellLifecycle, CancelKeepsTheProjectAndStopsNew) {
  TShellFixture f;
  f.NewProject();
  f.ui.Log.clear();
  f.ui.YesNoCancelAnswers.push_back(TAnswer::Cancel);
  // New first has to close the open project. Cancel in the save question ends the whole command,
  // so the question is the only log entry and the wizard is never reached.
  f.shell.Execute(C::FileNew1);
  EXPECT_EQ(f.ui.Log, (std::vector<std::string>{kSaveQuestion}));  // no wizard
  EXPECT_TRUE(f.shell.ProjectOpen());
}

// A missing file is not an error here. The project is created from the settings in force, so XMax
// is the fixture's 5 columns, and it carries the requested name even though nothing exists on disk
// under it. Saving then goes through the dialog, and the name chosen there replaces the first one.
TEST(ShellLifecycle, OpenOfAMissingFileStartsANewProjectUnderThatName) {
  TShellFixture f;
  const std::string name = StoredPath(f.dir / "missing.wlp");
  f.ui.OpenNames.push_back(name);
  f.shell.Execute(C::FileOpen1);
  EXPECT_TRUE(f.shell.ProjectOpen());
  EXPECT_EQ(f.shell.FileName(), name);
  EXPECT_EQ(f.shell.Project()->Engine()->Model().XMax, 5);  // the current settings
  // Save asks for a name, since the file does not exist.
  f.ui.SaveNames.push_back(StoredPath(f.dir / "saved.wlp"));
  f.shell.Execute(C::FileSave1);
  EXPECT_TRUE(f.ui.Asked("save dialog"));
  EXPECT_TRUE(std::filesystem::exists(f.dir / "saved.wlp"));
  EXPECT_EQ(f.shell.FileName(), StoredPath(f.dir / "saved.wlp"));
}

TEST(ShellLifecycle, SaveAndOpenRoundTripTheProject) {
  TShellFixture f;
  // Set before New, because the project takes its grid from the settings when it is created.
  f.settings.SetCellMark(0, 0, kExcludedMark);
  f.NewProject();
  f.shell.Project()->Vocabulary()->List()[3].Checked = false;
  const std::string name = StoredPath(f.dir / "round.wlp");
  f.ui.SaveNames.push_back(name);
  f.shell.Execute(C::FileSaveAs1);
  const std::string text3 = f.shell.Project()->Vocabulary()->List()[3].Text;

  // The settings are moved away from what was saved, the mark cleared and the rows set to 7. When
  // 5 rows and the excluded cell are found after Open, they can only have come from the file.
  f.settings.SetCellMark(0, 0, 0);
  f.settings.SetGridRows(7);
  f.ui.YesNoCancelAnswers.push_back(TAnswer::No);
  f.ui.OpenNames.push_back(name);
  f.shell.Execute(C::FileOpen1);
  EXPECT_EQ(f.settings.GridRows(), 5);
  EXPECT_TRUE(f.settings.IsExcluded(0, 0));
  EXPECT_EQ(f.settings.VocabularyKind(), 0);
  EXPECT_EQ(f.shell.Project()->Vocabulary()->List()[3].Text, text3);
  EXPECT_FALSE(f.shell.Project()->Vocabulary()->List()[3].Checked);
  // The settings count cells from 0 and the grid model from 1, so the excluded cell (0, 0) is the
  // blocked cell (1, 1) of the model.
  EXPECT_EQ(f.shell.Project()->Engine()->Model().Cell(1, 1).Kind, ckBlocked);
}

TEST(ShellLifecycle, OpenInABatchRunTakesTheBytesItCarriesInsteadOfTheFile) {
  TShellFixture f;
  f.NewProject();
  const std::string name = StoredPath(f.dir / "carried.wlp");
  f.ui.SaveNames.push_back(name);
  ASSERT_TRUE(f.shell.Execute(C::FileSaveAs1));
  // Differs from the 5 rows that were saved, so reading 5 at the end shows that the carried bytes
  // were applied.
  f.settings.SetGridRows(9);
  // The file is gone since its bytes were read: Open does not read it again.
  TBatchContext context;
  context.FileName = name;
  // The bytes have to be read before the file is removed on the next line; from then on the
  // context holds the only copy.
  context.FileBytes = ReadFileBytes(FsPath(name));
  std::filesystem::remove(FsPath(name));
  {
    TBatchScope scope(f.shell, context);
    f.shell.Run(C::FileOpen1);
  }
  ASSERT_TRUE(f.shell.ProjectOpen());
  EXPECT_EQ(f.settings.GridRows(), 5);
  EXPECT_EQ(f.shell.FileName(), name);
}

TEST(ShellLifecycle, AProjectThatStopsReadingWithAnErrorCanStillBeClosed) {
  TShellFixture f;
  const auto path = f.dir / "bad.wlp";
  std::vector<std::string> lines;
  // Starts from lines the program itself writes, so the one value replaced below is the reason the
  // reading fails.
  WriteProject(lines, f.settings, nullptr);
  // The bound i + 1 < size keeps lines[i + 1] inside the vector even if the key were the last
  // line.
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == "[Grid.Rows]") lines[i + 1] = "many";
  WriteTextLines(path, lines);
  f.ui.OpenNames.push_back(StoredPath(path));
  // The command reports failure, yet a project is left open afterwards. Close must therefore stay
  // enabled, or the user could not get rid of the half-read project. The message quotes the
  // offending value, \"many\".
  EXPECT_FALSE(f.shell.Execute(C::FileOpen1));
  ASSERT_EQ(f.ui.Errors.size(), 1u);
  EXPECT_NE(f.ui.Errors[0].find("many"), std::string::npos);
  EXPECT_TRUE(f.shell.ProjectOpen());
  EXPECT_TRUE(f.Enabled(C::FileClose1));
  f.ui.YesNoCancelAnswers.push_back(TAnswer::No);
  f.shell.Execute(C::FileClose1);
  EXPECT_FALSE(f.shell.ProjectOpen());
}

TEST(ShellLifecycle, BuildRightAfterNewPreparesTheVocabularyFirst) {
  TShellFixture f;
  f.NewProject();
  // New only loads the words: the vocabulary still counts as changed and has no index. Build makes
  // the index before the engine runs, and that clears the changed state.
  EXPECT_TRUE(f.shell.Project()->Vocabulary()->VocChanged());
  EXPECT_EQ(f.shell.Project()->Vocabulary()->Index(), nullptr);
  EXPECT_TRUE(f.Build());
  EXPECT_FALSE(f.shell.Project()->Vocabulary()->VocChanged());
  EXPECT_NE(f.shell.Project()->Vocabulary()->Index(), nullptr);
  const TGridModel& model = f.shell.Project()->Engine()->Model();
  // In a completed grid the fill position has reached the number of places, so this equality is
  // the test for a full grid here and in the tests below.
  EXPECT_EQ(model.PlaceCount, model.FillPos);
  // The words of the grid are marked used in the list.
  int used = 0;
  for (const auto& e : f.shell.Project()->Vocabulary()->List().Entries()) used += e.Used;
  // Adding up the used marks gives one for each place, so the list and the grid agree on which
  // words were taken.
  EXPECT_EQ(used, model.PlaceCount);
}

// A vocabulary whose index would pass the memory guard: the build stops
// with the guard's message before the engine runs, the word list takes
// input again, and the next build prepares anew.
// Memory that runs out inside a command abandons it with a message that
// says so; the command's clean-up runs and the program goes on.
TEST(ShellLifecycle, MemoryRunningOutDuringABuildEndsItWithAMessage) {
  TShellFixture f;
  f.NewProject();
  bool thrown = false;
  // Throws from inside the run, where the shell's clean-up has to unwind a build in progress. The
  // flag limits it to one throw and later proves that the handler got that far.
  f.ui.OnProcessEvents = [&] {
    if (!f.shell.Building() || thrown) return;
    thrown = true;
    throw std::bad_alloc();
  };
  f.ui.Errors.clear();
  EXPECT_FALSE(f.shell.Execute(C::RunAction));
  ASSERT_TRUE(thrown);
  EXPECT_EQ(f.ui.Errors, std::vector<std::string>{"Not enough memory to finish the command."});
  // What the clean-up must restore: the building state is over, Run is available again, Stop is
  // not, and the word list accepts input. The build that follows shows that the project itself is
  // still usable.
  EXPECT_FALSE(f.shell.Building());
  EXPECT_TRUE(f.Enabled(C::RunAction));
  EXPECT_FALSE(f.Enabled(C::StopAction));
  EXPECT_TRUE(f.shell.Vocabulary()->ListEnabled);
  f.ui.OnProcessEvents = nullptr;
  EXPECT_TRUE(f.Build());
}

TEST(ShellLifecycle, BuildWithAVocabularyTooLargeToIndexReportsItAndBuildsNothing) {
  TShellFixture f;
  f.NewProject();
  TVocabulary& vocabulary = *f.shell.Project()->Vocabulary();
  // With a reported memory of 8, no index for the built-in words can pass the guard, so the limit
  // is reached without needing a huge vocabulary.
  vocabulary.SetPhysicalMemorySource([] { return std::uint64_t{8}; });
  f.ui.Errors.clear();
  EXPECT_FALSE(f.shell.Execute(C::RunAction));
  ASSERT_EQ(f.ui.Errors.size(), 1u);
  EXPECT_NE(f.ui.Errors[0].find("word index"), std::string::npos) << f.ui.Errors[0];
  EXPECT_EQ(vocabulary.Index(), nullptr);
  // The vocabulary must still count as changed after the refusal. That is what makes the next
  // build prepare it again instead of running without an index.
  EXPECT_TRUE(vocabulary.VocChanged());
  EXPECT_TRUE(f.shell.Vocabulary()->ListEnabled);
  EXPECT_FALSE(f.shell.Building());
  EXPECT_TRUE(f.Enabled(C::RunAction));
  ASSERT_NE(f.shell.Scheme(), nullptr);
  // The engine's model has no index either, which shows that the build ended before the engine was
  // handed one.
  EXPECT_EQ(f.shell.Project()->Engine()->Model().Index, nullptr);

  // 1 << 33 is 8,589,934,592, ample for the same words, so the unchanged project now builds.
  vocabulary.SetPhysicalMemorySource([] { return std::uint64_t{1} << 33; });
  EXPECT_TRUE(f.Build());
  EXPECT_NE(vocabulary.Index(), nullptr);
}

TEST(ShellLifecycle, StopResetsTheProjectAndSaysTheBuildWasStopped) {
  TShellFixture f;
  f.NewProject();
  // Stop is chosen from inside the run, as a user would while events are processed. Asking for
  // Enabled(StopAction) as well keeps the handler from stopping when the command is not on offer.
  f.ui.OnProcessEvents = [&] {
    if (f.shell.Building() && f.Enabled(C::StopAction)) f.shell.Execute(C::StopAction);
  };
  // Build() returns false for a failed run as well as a stopped one, so the two messages are
  // checked separately to tell which of them was given.
  EXPECT_FALSE(f.Build());
  EXPECT_TRUE(f.ui.Asked("inform: The build was stopped."));
  EXPECT_FALSE(f.ui.Asked("inform: I can not build the project."));
  EXPECT_TRUE(f.Enabled(C::UnCheckSome));
  EXPECT_EQ(f.shell.Project()->Engine()->Model().PlaceCount, 0);  // prepared anew
  EXPECT_FALSE(f.Enabled(C::StopAction));
  EXPECT_TRUE(f.Enabled(C::RunAction));
}

TEST(ShellLifecycle, BuildChosenAfterStopRunsOnceTheStoppedRunHasReturned) {
  TShellFixture f;
  f.NewProject();
  int builds = 0;
  f.ui.OnProcessEvents = [&] {
    // The counter goes up only when a build is running and Stop is enabled. The first such call
    // sees 0 and goes on to stop the run; later calls see 1 or more and return, which lets the
    // second build finish undisturbed.
    if (!f.shell.Building() || !f.Enabled(C::StopAction) || builds++ > 0) return;
    f.shell.Execute(C::StopAction);
    f.shell.Execute(C::RunAction);  // enabled again, but the engine is still inside its run
  };
  f.Build();
  const TGridModel& model = f.shell.Project()->Engine()->Model();
  // The model is examined directly after Build() returns, so the postponed second run has to be
  // finished by then, within the outer command.
  EXPECT_EQ(model.PlaceCount, model.FillPos);  // the second build completed
}

TEST(ShellLifecycle, ProjectOptionsWithoutAChangeStillResets) {
  TShellFixture f;
  f.NewProject();
  ASSERT_TRUE(f.Build());
  // Accepts the warning that comes before the options. The reset follows from going through the
  // options, not from a changed value: the places drop to 0 and the cell size returns to nominal.
  f.ui.OkCancelAnswers.push_back(true);
  f.shell.Execute(C::ProjectOptionsAction);
  EXPECT_TRUE(f.ui.Asked("options"));
  EXPECT_EQ(f.shell.Project()->Engine()->Model().PlaceCount, 0);
  EXPECT_EQ(f.shell.CellSize(), kNominalCellSize);

  // Cancel in the warning shows no wizard and resets nothing.
  ASSERT_TRUE(f.Build());
  f.ui.Log.clear();
  f.ui.OkCancelAnswers.push_back(false);
  f.shell.Execute(C::ProjectOptionsAction);
  EXPECT_FALSE(f.ui.Asked("options"));
  EXPECT_GT(f.shell.Project()->Engine()->Model().PlaceCount, 0);
}

TEST(ShellLifecycle, OptionsWithoutAProjectEditTheSettingsOnly) {
  TShellFixture f;
  f.ui.OkCancelAnswers.push_back(true);
  // Plays the user changing the number of columns in the wizard.
  f.ui.OnWizard = [&](TWizardForm) { f.settings.SetGridCols(12); };
  EXPECT_TRUE(f.shell.Execute(C::ProjectOptionsAction));
  EXPECT_FALSE(f.shell.ProjectOpen());
  // Removed before New shows its own wizard, so the 12 columns of the new project can only come
  // from the earlier edit of the settings.
  f.ui.OnWizard = nullptr;
  f.NewProject();
  EXPECT_EQ(f.shell.Project()->Engine()->Model().XMax, 12);
}

TEST(ShellLifecycle, SourceShowsWhatSavingWouldWrite) {
  TShellFixture f;
  f.shell.Execute(C::SourceAction);
  // Compares whole lines, so a key must stand alone on its line to be found.
  auto has = [&](const char* key) {
    return std::find(f.ui.SourceLines.begin(), f.ui.SourceLines.end(), key) != f.ui.SourceLines.end();
  };
  EXPECT_TRUE(has("[Version]"));
  EXPECT_TRUE(has("[Export.CDR]"));
  // Without a project there are settings to write but no word list; the words section appears once
  // a project is open.
  EXPECT_FALSE(has("[Vocabulary.Words]"));
  f.NewProject();
  f.shell.Execute(C::SourceAction);
  EXPECT_TRUE(has("[Vocabulary.Words]"));
}

TEST(ShellLifecycle, ExitClosesTheProjectUnlessCancelled) {
  TShellFixture f;
  bool quit = false;
  f.shell.Events().Quit.Connect([&] { quit = true; });
  f.NewProject();
  // Exit goes through the same save question as Close. Cancel withholds the Quit signal and No
  // lets it through after the project has closed.
  f.ui.YesNoCancelAnswers.push_back(TAnswer::Cancel);
  f.shell.Execute(C::FileExit1);
  EXPECT_FALSE(quit);
  f.ui.YesNoCancelAnswers.push_back(TAnswer::No);
  f.shell.Execute(C::FileExit1);
  EXPECT_TRUE(quit);
  EXPECT_FALSE(f.shell.ProjectOpen());
}

}  // namespace
}  // namespace wl::test

namespace wl::test {
namespace {

// Open reads the project file's own word list: the vocabulary file the
// settings name (the last wizard's) is neither read nor reported on.
TEST(ShellLifecycle, OpenReportsOnlyOnWhatTheProjectItselfHolds) {
  // Each row makes the settings' vocabulary file bad in its own way. New, which does read that
  // file, must report it; this shows that the silence of Open afterwards is not due to a harmless
  // file.
  const struct {
    const char* Name;
    std::string Vocabulary;  // the settings' vocabulary file's bytes; empty: no such file
    const char* Reported;    // what New says of it
  } rows[] = {
      {"a vocabulary file that is gone", "", "error: "},
      {"a UTF-8 file with a line left out", "кот зверь\nmāori язык\n", "warn: The vocabulary file"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    TShellFixture f;
    f.NewProject();
    const std::string project = StoredPath(f.dir / "own.wlp");
    f.ui.SaveNames.push_back(project);
    ASSERT_TRUE(f.shell.Execute(C::FileSaveAs1));
    // Counted before the settings are pointed elsewhere, as the measure for the list that Open
    // brings back.
    const std::size_t words = f.shell.Project()->Vocabulary()->List().Count();

    const auto vocabulary = f.dir / "voc.txt";
    if (!row.Vocabulary.empty()) WriteTextLines(vocabulary, {row.Vocabulary});
    f.settings.SetVocabularyKind(vsFile);
    f.settings.SetVocabularyFile(StoredPath(vocabulary));
    f.ui.YesNoCancelAnswers.push_back(TAnswer::No);
    f.ui.WizardResults.push_back(TWizardResult::wrCreate);
    f.shell.Execute(C::FileNew1);
    EXPECT_TRUE(f.ui.Asked(row.Reported));

    // Set again in case New changed the kind, so that vsBuiltin after Open must have been read
    // from the project file.
    f.settings.SetVocabularyKind(vsFile);
    f.ui.Log.clear();
    f.ui.YesNoCancelAnswers.push_back(TAnswer::No);
    f.ui.OpenNames.push_back(project);
    ASSERT_TRUE(f.shell.Execute(C::FileOpen1));
    // An exact match of the log: any error or warning about the vocabulary file would add an entry
    // and fail here.
    EXPECT_EQ(f.ui.Log, (std::vector<std::string>{"ask: Do you want to save current project?", "open dialog"}));
    EXPECT_EQ(f.shell.Project()->Vocabulary()->List().Count(), words);
    EXPECT_EQ(f.settings.VocabularyKind(), vsBuiltin);
  }
}

// Close asks only when the project differs from its file; the title marks
// it with "*".
TEST(ShellLifecycle, CloseAsksOnlyAboutAProjectThatDiffersFromItsFile) {
  // Modified means a difference from the file's present contents, not that something was touched.
  // Toggling a check mark twice ends up equal to the file and is unmodified, a build changes
  // nothing that is saved, and a removed file leaves nothing to be equal to.
  const struct {
    const char* Name;
    std::function<void(TShellFixture&)> Change;
    bool Modified;
  } rows[] = {
      {"nothing since the save", [](TShellFixture&) {}, false},
      {"a check mark toggled", [](TShellFixture& f) { f.shell.ToggleCheck(0); }, true},
      {"toggled and toggled back", [](TShellFixture& f) { f.shell.ToggleCheck(0), f.shell.ToggleCheck(0); }, false},
      {"an option changed", [](TShellFixture& f) {
         // The options need an OK to the warning first; the wizard handler then makes the change
         // while the command is running.
         f.ui.OkCancelAnswers.push_back(true);
         f.ui.OnWizard = [&f](TWizardForm) { f.settings.SetMayUse3(77); };
         f.shell.Execute(C::ProjectOptionsAction);
       }, true},
      {"a build", [](TShellFixture& f) { f.Build(); }, false},
      {"the file removed", [](TShellFixture& f) { std::filesystem::remove(f.dir / "saved.wlp"); }, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    TShellFixture f;
    f.NewProject();
    EXPECT_TRUE(f.shell.Modified());  // never saved
    f.ui.SaveNames.push_back(StoredPath(f.dir / "saved.wlp"));
    ASSERT_TRUE(f.shell.Execute(C::FileSaveAs1));
    EXPECT_FALSE(f.shell.Modified());
    EXPECT_EQ(f.shell.MainWindowTitle(), "Wordloom - saved.wlp");
    row.Change(f);
    f.ui.OnWizard = nullptr;
    f.ui.Log.clear();
    f.shell.Execute(C::SourceAction);  // any command brings the title up to date
    EXPECT_EQ(f.shell.Modified(), row.Modified);
    EXPECT_EQ(f.shell.MainWindowTitle(), row.Modified ? "Wordloom - saved.wlp*" : "Wordloom - saved.wlp");
    f.ui.Log.clear();
    // Queued for every row, though only a modified project uses it. Whether the question was
    // really asked is read from the log below.
    f.ui.YesNoCancelAnswers.push_back(TAnswer::No);
    ASSERT_TRUE(f.shell.Execute(C::FileClose1));
    EXPECT_FALSE(f.shell.ProjectOpen());
    EXPECT_EQ(f.ui.Asked(kSaveQuestion), row.Modified);
  }
}

// Exit while busy says why the program stays, and (on OK) stops the build
// and leaves once the run has returned; Cancel lets it go on.
TEST(ShellLifecycle, ExitWhileBusySaysWhyAndLeavesOnceTheRunHasReturned) {
  const char* const question =
      "warn ok/cancel: The program cannot close while a build runs. Stop the build and exit?";
  const struct {
    const char* Name;
    bool Answer;
    bool Quit;
  } rows[] = {
      {"OK stops the build and leaves", true, true},
      {"Cancel lets the build go on", false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    TShellFixture f;
    bool quit = false;
    f.shell.Events().Quit.Connect([&] { quit = true; });
    f.NewProject();
    bool asked = false;
    f.ui.OnProcessEvents = [&] {
      // Acts on the first call during the build only; otherwise each later call would ask to exit
      // again.
      if (asked || !f.shell.Building()) return;
      asked = true;
      f.ui.OkCancelAnswers.push_back(row.Answer);
      f.shell.Execute(C::FileExit1);
      // Even after OK, neither the signal nor the closing may happen here, because the engine's
      // run is still on the stack below this handler. Both are checked again once RunAction has
      // returned.
      EXPECT_FALSE(quit);
      EXPECT_TRUE(f.shell.ProjectOpen());
    };
    f.ui.Log.clear();
    f.ui.YesNoCancelAnswers.push_back(TAnswer::No);  // the save question, once it may close
    f.shell.Execute(C::RunAction);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(f.ui.Asked(question));
    EXPECT_EQ(quit, row.Quit);
    EXPECT_EQ(f.shell.ProjectOpen(), !row.Quit);
    // Holds for both rows: with Cancel nothing was stopped, and with OK the program is leaving, so
    // the usual message is left out.
    EXPECT_FALSE(f.ui.Asked("inform: The build was stopped."));
  }
}

// The save and export dialogs start with the project's name and, once the
// project has a file, in its folder; the export's is titled for an export.
TEST(ShellLifecycle, SaveAndExportDialogsProposeTheProjectsNameAndFolder) {
  TShellFixture f;
  // The colon cannot stand in a Windows file name, so the proposal has an underscore in its place:
  // \"My_ puzzle\".
  f.settings.SetProjectName("My: puzzle");
  f.NewProject();
  f.ui.SaveNames.push_back("");
  f.shell.Execute(C::FileSaveAs1);
  EXPECT_EQ(f.ui.Dialogs.back().FileName, "My_ puzzle");
  EXPECT_EQ(f.ui.Dialogs.back().Folder, "");  // the user's documents
  EXPECT_EQ(f.ui.Dialogs.back().Title, "Save as");

  // Once the project has a file, the proposal comes from the file and not from the project's name:
  // \"crossword\" without its extension, in the folder of the project.
  f.ui.SaveNames.push_back(StoredPath(f.dir / "crossword.wlp"));
  ASSERT_TRUE(f.shell.Execute(C::FileSaveAs1));
  ASSERT_TRUE(f.Build());
  f.ui.SaveNames.push_back("");
  f.shell.Execute(C::FileExport);
  EXPECT_EQ(f.ui.Dialogs.back().Title, "Export");
  EXPECT_EQ(f.ui.Dialogs.back().FileName, "crossword");
  EXPECT_EQ(f.ui.Dialogs.back().Folder, StoredPath(f.dir));
}

}  // namespace
}  // namespace wl::test

namespace wl::test {
namespace {

// A project named outside the open dialog (a recent one, a dropped file):
// opened when it is there, refused with a word when it is not; opening and
// saving tell the recent list, and the status bar hears of the results.
TEST(ShellLifecycle, OpenFileOpensWhatIsThereAndTellsTheRecentListAndTheStatusBar) {
  TShellFixture f;
  std::vector<std::string> used, status;
  std::vector<bool> busy;
  // The listeners are connected before New, so the exact comparisons below also show that New
  // reports no used file and no status text.
  f.shell.Events().FileUsed.Connect([&](const std::string& name) { used.push_back(name); });
  f.shell.Events().StatusMessage.Connect([&](const std::string& text) { status.push_back(text); });
  f.shell.Events().BusyChanged.Connect([&](bool on) { busy.push_back(on); });
  f.NewProject();
  const std::string file = StoredPath(f.dir / "puzzle.wlp");
  f.ui.SaveNames.push_back(file);
  ASSERT_TRUE(f.shell.Execute(C::FileSaveAs1));
  EXPECT_EQ(used, std::vector<std::string>{file});
  EXPECT_EQ(status, std::vector<std::string>{"Saved " + file});
  ASSERT_TRUE(f.Build());
  EXPECT_EQ(busy, (std::vector<bool>{true, false, true, false}));  // the preparation, then the build
  EXPECT_TRUE(status.back().starts_with("Built in ")) << status.back();

  f.ui.SaveNames.push_back(StoredPath(f.dir / "picture"));
  ASSERT_TRUE(f.shell.Execute(C::FileExport));
  EXPECT_EQ(status.back(), "Exported " + StoredPath(f.dir / "picture"));

  const struct {
    const char* Name;
    std::string File;
    bool Opened;
  } rows[] = {
      {"a file that is there", file, true},
      {"a file that is gone", StoredPath(f.dir / "gone.wlp"), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    used.clear();
    f.ui.Log.clear();
    // No save answer is queued, as the project equals its file and nothing is asked. The first row
    // reopens that file; the second must fail without closing it, which is why FileName() is still
    // the old file in both rows and the missing name never reaches the recent list.
    EXPECT_EQ(f.shell.OpenFile(row.File), row.Opened);
    EXPECT_FALSE(f.ui.Asked("open dialog"));
    EXPECT_EQ(f.ui.Asked("warn: The file \"" + row.File + "\" does not exist."), !row.Opened);
    EXPECT_EQ(used, row.Opened ? std::vector<std::string>{row.File} : std::vector<std::string>{});
    EXPECT_TRUE(f.shell.ProjectOpen());
    EXPECT_EQ(f.shell.FileName(), file);
  }
}

TEST(ShellLifecycle, NewWithAVocabularyFileShowsTheWizardOnIt) {
  TShellFixture f;
  const auto vocabulary = f.dir / "words.txt";
  // The file is written in code page 1251, a word and its text on each line, so two lines give the
  // two entries counted at the end.
  WriteTextLines(vocabulary, {Utf8ToCp1251("КОТ зверь"), Utf8ToCp1251("ПЁС друг")});
  f.ui.WizardResults.push_back(TWizardResult::wrCreate);
  f.shell.NewWithVocabulary(StoredPath(vocabulary));
  EXPECT_TRUE(f.ui.Asked("wizard"));
  // The test never sets the kind itself: NewWithVocabulary has switched the settings to the file
  // before the project is created.
  EXPECT_EQ(f.settings.VocabularyKind(), vsFile);
  ASSERT_TRUE(f.shell.ProjectOpen());
  EXPECT_EQ(f.shell.Project()->Vocabulary()->List().Count(), 2u);
}

}  // namespace
}  // namespace wl::test
