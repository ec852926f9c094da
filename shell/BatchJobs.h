#pragma once
// A batch without its window: the list of projects it was given, the
// settings each project starts from in a one-at-a-time run, and that run
// itself, through the shell and the batch runner, for any subset of the
// list. The command line's batch and its worker processes are built on it.
//
// In a one-at-a-time run the settings are never reset between projects: a
// project file that lacks sections keeps what the previous project left.
// TBatchReader reproduces that, so that a project built on its own (in a
// worker process) comes out exactly as in the run of the whole list.

#include <filesystem>
#include <functional>
#include <map>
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
  std::vector<std::string> Refused;      // lines of batch files left out, and why
};

// Reads a file's bytes (Files.h ReadFileBytes); throws TFileError.
using TFileReader = std::function<std::string(const std::filesystem::path&)>;

// One entry of the list as the batch reads it, when its turn comes.
struct TBatchEntryRead {
  // The settings it starts from: the start values, then the files before
  // it read one after another into the same settings, as Open reads them (a
  // file that stops with an error keeps what it set before the error; an
  // unreadable one changes nothing).
  TProjectSettings Start;
  std::string Bytes;       // its file's bytes, which Open takes instead of the file
  std::string Unreadable;  // why the file cannot be read, or ""
  // The word history it uses (HistoryPathOf), empty for none or for a
  // file that cannot be opened.
  std::filesystem::path HistoryPath;
};

// Reads the projects of a batch, each once, one after another as their
// turns come (one file's bytes held at a time), and the word histories
// they use, each once, when the first entry that uses it comes.
class TBatchReader {
public:
  // historyFile: the one history every project uses (a native name), empty
  // for each project's own; warn takes why a history cannot be read (it
  // then stands empty, and appending to it fails in the end too); read is
  // the reader of the project files (tests count its calls).
  TBatchReader(const TProjectSettings& startValues, const TBatchList& list, std::string historyFile,
               std::function<void(const std::string&)> warn, TFileReader read = ReadFileBytes);

  // Reads the entry's file and, if it is the first to use it, its word
  // history. The entries are taken in list order, each once.
  TBatchEntryRead Take(int entry);
  // The histories read so far, by file (HistoryPathOf).
  const std::map<std::filesystem::path, TWordHistory>& Histories() const { return histories_; }

private:
  const TBatchList& list_;
  TProjectSettings settings_;  // as the files so far left them
  std::string historyFile_;
  std::function<void(const std::string&)> warn_;
  TFileReader read_;
  int next_ = 0;
  std::map<std::filesystem::path, TWordHistory> histories_;
};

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

// What became of an entry whose file cannot be read (a failure; Open would
// make a new project under that name).
TProjectOutcome UnreadableOutcome(const TBatchEntryRead& read);

// Appends the outcomes' history records, in list order, to their files;
// returns why a file refused them (one message per file).
std::vector<std::string> AppendBatchHistories(const std::vector<const TProjectOutcome*>& outcomesInListOrder);

// Builds and exports the entries `todo` (ascending list indices) one after
// another through one shell and its batch runner, starting from settings,
// with "None" as the stop choice; take gives each entry as it was read
// (TBatchReader::Take, or what a worker was handed), and Open takes its
// bytes instead of reading the file. ui takes what the shell reports on the
// way (a batch run asks nothing). A project that fails does not stop the
// others; an unreadable file is a failure and is not opened. exportDir,
// when not empty, takes the place of every project's ExportDir; look is the
// appearance of the exported pictures. onDone is called after each entry of
// todo. A project that cannot write because the disk is full stops the run
// after it (StopsBatch).
using TTakeEntry = std::function<TBatchEntryRead(int entry)>;
void RunProjects(TProjectSettings& settings, const TBatchList& list, const std::vector<int>& todo,
                 const TTakeEntry& take, const std::string& exportDir, const TAppearance& look, TShellUi& ui,
                 const std::function<void(int, const TProjectOutcome&)>& onDone, const TBatchChoices& choices = {});

}  // namespace wl
