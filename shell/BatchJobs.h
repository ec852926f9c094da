#pragma once
// A batch without its window: the list of projects it was given, the
// settings each project starts from in a one-at-a-time run, and that run
// itself, through the shell and the batch runner, for any subset of the
// list. The command line's batch and its worker processes are built on it.
//
// In a one-at-a-time run the settings are never reset between projects: a
// project file that lacks sections keeps what the previous project left.
// StartSettings reproduces that, so that a project built on its own (in a
// worker process) comes out exactly as in the run of the whole list.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Appearance.h"
#include "BatchContext.h"
#include "Files.h"
#include "ProjectSettings.h"

namespace wl {

class TShellUi;

// The projects of a batch, in list order: their positions (from 1) name the
// exported files.
struct TBatchList {
  std::vector<std::string> Files;        // as listed, native names (Files.h)
  // Per entry: why the file cannot be read, or ""; filled by ReadBatchStarts.
  std::vector<std::string> Unreadable;
  std::vector<std::string> Refused;      // lines of batch files left out, and why
};

// What one reading of each listed project file, in list order, tells
// before the run.
struct TBatchStarts {
  // Per entry: the settings it starts from, startValues and then the files
  // before it read one after another into the same settings, as Open reads
  // them (a file that stops with an error keeps what it set before the
  // error; an unreadable one changes nothing).
  std::vector<TProjectSettings> Settings;
  // Per entry: the settings once its own file is read, when it reads
  // without an error (its own sections, such as its word history).
  std::vector<std::optional<TProjectSettings>> Read;
};

// Reads a file's bytes (Files.h ReadFileBytes); throws TFileError.
using TFileReader = std::function<std::string(const std::filesystem::path&)>;

// What became of one project.
struct TProjectOutcome {
  std::vector<std::string> Files;  // written, in order (native names)
  int Results = 0;                 // results exported
  bool Failed = false;
  std::string Error;               // why it failed (Windows-1251)
  std::vector<std::string> Warnings;  // what its exports could not do well, in order (Windows-1251)
  // Nothing more can be written (a full disk): the batch stops here.
  bool StopsBatch = false;
  // The batch stopped (a signal, or a full disk elsewhere) before the
  // project was done; Files holds what it had written.
  bool Stopped = false;
  // The words of each result for the word history they go to
  // (TBatchContext::HistoryRecords), in the order of the results.
  std::vector<std::pair<std::filesystem::path, THistoryRecord>> History{};
};

// What the command line chooses beyond the list.
struct TBatchChoices {
  // No word twice: a word used in any earlier result of the batch is left
  // out of the later ones (TBatchRunner::SetNoReuse).
  bool NoReuse = false;
  // The word history (TBatchContext): a file for every project, a span for
  // every project, and the histories read at the batch's start.
  std::string HistoryFile;
  std::optional<THistorySpan> HistorySpan;
  // The theme file (TBatchContext) for every project.
  std::string ThemeFile;
  const std::map<std::filesystem::path, TWordHistory>* Histories = nullptr;
  // Each file as soon as it is written (a native name).
  std::function<void(const std::string&)> FileWritten;
};

// The batch runner's list made from the arguments (native names): a ".wlb"
// argument adds the names its batch file lists (ReadBatchFile), any other
// argument adds that project file; a file already listed (SameFile) is not
// added again. Throws TFileError for a batch file that cannot be read. The
// project files are not read yet.
TBatchList MakeBatchList(const std::vector<std::string>& arguments);

// Reads each project file of the list once, one after another (one file's
// bytes held at a time): why it cannot be read goes to list.Unreadable
// (Open would make a new project under a name that cannot be read), what
// it sets to the starts. read is the reader (tests count its calls).
TBatchStarts ReadBatchStarts(const TProjectSettings& startValues, TBatchList& list,
                             const TFileReader& read = ReadFileBytes);

// Builds and exports the entries `todo` (ascending list indices) one after
// another through one shell and its batch runner, starting from settings,
// with "None" as the stop choice; ui takes what the shell reports on the
// way (a batch run asks nothing). A project that fails does not stop the
// others; an unreadable file is a failure and is not opened. exportDir,
// when not empty, takes the place of every project's ExportDir; look is the
// appearance of the exported pictures. onDone is called after each entry of
// todo. A project that cannot write because the disk is full stops the run
// after it (StopsBatch).
// The word histories the entries of a batch use (HistoryPathOf, each
// project's own settings as a one-at-a-time run reads them, or historyFile
// for all), each read once; a history that cannot be read is reported
// through warn and stands empty (appending to it fails in the end too).
std::map<std::filesystem::path, TWordHistory> ReadBatchHistories(const TBatchList& list,
                                                                 const TBatchStarts& starts,
                                                                 const std::string& historyFile,
                                                                 const std::function<void(const std::string&)>& warn);
// Appends the outcomes' history records, in list order, to their files;
// returns why a file refused them (one message per file).
std::vector<std::string> AppendBatchHistories(const std::vector<const TProjectOutcome*>& outcomesInListOrder);

void RunProjects(TProjectSettings& settings, const TBatchList& list, const std::vector<int>& todo,
                 const std::string& exportDir, const TAppearance& look, TShellUi& ui,
                 const std::function<void(int, const TProjectOutcome&)>& onDone, const TBatchChoices& choices = {});

}  // namespace wl
