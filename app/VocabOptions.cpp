/*
 * Carries a sub-command's options from the parser to a vocabulary ready for use. The Add functions
 * bind options to the fields of a caller's structure, which must live until the parse is over.
 * SettingsFromOptions then turns the fields into project settings, CreateVocabulary loads the
 * words from them, and PrepareVocabulary builds the index. OpenProjectFile takes the other way,
 * through the shell and a project file. Failures are reported first and then thrown as
 * CLI::RuntimeError(1).
 */
#include "VocabOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>

#include "ProjectFile.h"
#include "Shell.h"
#include "Text1251.h"

namespace wl::cli {
namespace {

// The range of the longest word a project may set.
constexpr int kMinMaxWordLength = 4;
// Both ends are allowed: --max-length takes 4 and 20 and refuses 3 and 21.
constexpr int kMaxMaxWordLength = 20;

}  // namespace

void AddVocabOptions(CLI::App& command, TVocabOptions& options) {
  // These values must be in place before the options are added, because capture_default_str copies
  // the current value into the help text. An option left out keeps them.
  const TProjectSettings defaults;
  options.Rows = defaults.GridRows();
  options.Cols = defaults.GridCols();
  options.MaxLength = defaults.MaxWordLength();
  command
      .add_option("--vocab", options.VocabFile,
                  "Vocabulary text file of lines \"word explanation\" (UTF-8 or Windows-1251)")
      ->type_name("FILE");
  std::map<std::string, TVocabularyFormat> formats;
  // The accepted names come from the format list itself, but the help text and the default shown
  // below are written out by hand and have to follow any change to it.
  for (TVocabularyFormat format : kVocabularyFormats) formats[VocabularyFormatName(format)] = format;
  command
      .add_option("--vocab-format", options.Format,
                  "Form of the --vocab file's lines: detect, words (\"word explanation\"), dash (\"WORD - "
                  "explanation\"), colon (\"word: explanation\"), tab (\"word<TAB>explanation\") or csv (with a "
                  "header line)")
      ->transform(CLI::CheckedTransformer(formats, CLI::ignore_case))
      ->default_str("detect")
      ->needs("--vocab");
  const std::map<std::string, TBuiltinList> lists{{"standard", blStandard}, {"classic", blClassic}};
  command
      .add_option("--builtin", options.Builtin,
                  "Built-in list without --vocab: standard, or classic (the first versions' 3,695 entries)")
      ->transform(CLI::CheckedTransformer(lists, CLI::ignore_case))
      ->default_str("standard");
  command.add_option("--rows", options.Rows, "Grid rows (up to 40; in magazine mode up to 60 x 40 or 40 x 60)")
      ->check(CLI::Range(kMinGridSize, kMaxMagazineSide))
      ->capture_default_str();
  command.add_option("--cols", options.Cols, "Grid columns (up to 40; in magazine mode up to 60 x 40 or 40 x 60)")
      ->check(CLI::Range(kMinGridSize, kMaxMagazineSide))
      ->capture_default_str();
  command.add_option("--max-length", options.MaxLength, "Longest word the engine places")
      ->check(CLI::Range(kMinMaxWordLength, kMaxMaxWordLength))
      ->capture_default_str();
  command.add_flag("--econom", options.Econom, "Econom memory mode (packed index)");
  command.add_flag("--letter-tree", options.LetterTree,
                   "Index with the letter tree instead of the word index (slow; for comparison)");
}

void AddThemeOption(CLI::App& command, std::string& file) {
  command.add_option("--theme", file,
                     "Theme words: a file of entries (lines as a vocabulary file has them) that must stand in "
                     "every magazine puzzle; the build says which could not and why")
      ->check(CLI::ExistingFile);
}

void AddHistoryOptions(CLI::App& command, THistoryOptions& options) {
  CLI::Option* file =
      command
          .add_option("--history", options.File,
                      "Word history file: each result's words are recorded in it, and the words of the last results "
                      "are left out of new puzzles")
          ->type_name("FILE");
  // The range starts at 1, so 0 is left to mean that the option was not given, which Span relies
  // on. The pointer is kept for the exclusion below.
  CLI::Option* last = command.add_option("--history-last", options.Last, "Leave out the words of the last N results")
                          ->check(CLI::Range(1, kMaxHistorySpan))
                          ->needs(file);
  command.add_option("--history-days", options.Days, "Leave out the words of the results of the last D days")
      ->check(CLI::Range(1, kMaxHistorySpan))
      ->needs(file)
      ->excludes(last);
}

std::optional<THistorySpan> THistoryOptions::Span() const {
  // The parser refuses both options together, so the order matters only for a structure filled by
  // other code. With --history-last 5 the span is hsResults and 5.
  if (Last > 0) return THistorySpan{hsResults, Last};
  if (Days > 0) return THistorySpan{hsDays, Days};
  return std::nullopt;
}

TProjectSettings SettingsFromOptions(const TVocabOptions& options) {
  TProjectSettings settings(ProgramDirectory());
  settings.SetGridRows(options.Rows);
  settings.SetGridCols(options.Cols);
  settings.SetMaxWordLength(options.MaxLength);
  settings.SetMemoryMode(options.Econom ? mmEconom : mmFast);
  settings.SetBuiltinList(options.Builtin);
  // Without a file the vocabulary kind stays as the settings started, and Format is not used; the
  // parser accepts --vocab-format only beside --vocab.
  if (!options.VocabFile.empty()) {
    settings.SetVocabularyKind(vsFile);
    settings.SetVocabularyFile(options.VocabFile);
    settings.SetVocabularyFormat(options.Format);
  }
  return settings;
}

std::filesystem::path ProgramDirectory() {
  // With an error code, a failed read does not throw; the current directory is taken instead.
  // Normally the link names the executable, so the result does not depend on where the program was
  // started.
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::unique_ptr<TVocabulary> CreateVocabulary(const TProjectSettings& settings, const TVocabOptions& options,
                                              TBranchCounter& counter, TConsoleUserInterface& ui) {
  auto vocabulary = std::make_unique<TVocabulary>(counter);
  const TLoadReport report = vocabulary->Load(settings);
  // Shown before the error test, so the user sees the reason before the exception ends the
  // command. A report without an error is shown as well.
  ShowLoadReport(report, ui);
  if (!report.Error.empty()) throw CLI::RuntimeError(1);
  // Has to come before PrepareVocabulary, which builds the index.
  vocabulary->SetIndexKind(options.IndexKind());
  return vocabulary;
}

void PrepareVocabulary(TVocabulary& vocabulary, const TProjectSettings& settings, TPreparationProgress& progress) {
  try {
    vocabulary.PrepareVocabulary(settings, progress);
  } catch (const TIndexError& e) {
    std::cerr << "error: " << e.what() << '\n';
    throw CLI::RuntimeError(1);
  }
}

void OpenProjectFile(TShell& shell, TBatchContext& batch, const std::string& file, TConsoleUserInterface& ui) {
  // Open makes a new project under a name that does not exist; here the
  // file must be there, so its system error is shown instead.
  try {
    // The bytes and the name are both put into batch before BeginBatch hands it to the shell. A
    // read error therefore ends the command before the batch run begins.
    batch.FileBytes = ReadFileBytes(NativePath(file));
  } catch (const TFileError& e) {
    ui.ShowError(e.what());
    throw CLI::RuntimeError(1);
  }
  batch.FileName = file;
  shell.BeginBatch(batch);
  try {
    shell.Run(TCommandId::FileOpen1);
  } catch (const std::exception& e) {
    // Covers every standard exception from Open, so the message goes through the same ui as the
    // others and the status is 1.
    ui.ShowError(e.what());
    throw CLI::RuntimeError(1);
  }
  // Open asks nothing in a batch run; the terminal is told all the same.
  const TVocabulary* vocabulary = shell.Project() ? shell.Project()->Vocabulary() : nullptr;
  // The pointer is null when the shell has no project or the project has no vocabulary, and then
  // there is nothing to warn of.
  if (vocabulary && !vocabulary->List().Unloaded().empty())
    ui.Warn(UnloadedWordsMessage(vocabulary->List().Unloaded().size()));
}

}  // namespace wl::cli
