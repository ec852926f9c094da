#pragma once
// Batch processing: a list of project files built one after another, each
// giving ExportCount results exported under the auto-export names. The
// runner only selects a project and executes the shell's own commands
// (Open, Build, Export, UnCheckSome, Reset) with the batch-running flag set.

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BatchContext.h"
#include "Event.h"

namespace wl {

class TShell;

enum class TStopAfter { saNone, saEveryProject, saEveryCrossword };

struct TBatchEntry {
  std::string FileName;  // native name (Files.h), as listed
  bool Checked = true;   // still to be built
};

class TBatchRunner {
public:
  explicit TBatchRunner(TShell& shell);
  ~TBatchRunner();

  const std::vector<TBatchEntry>& Entries() const { return entries_; }
  int Selected() const { return selected_; }
  void Select(int entry) { selected_ = entry; }
  // Appends a file (a native name), checked, unless the list holds it
  // already (SameFile); false when it was there.
  bool Add(const std::string& fileName);
  void DeleteSelected();
  void MoveSelectedUp();
  void MoveSelectedDown();
  void SetChecked(int entry, bool checked);
  // Empties the list (a new batch); the results stay.
  void Clear();

  // No word twice: a word that any earlier result of the batch used is left
  // out of (unchecked in) every later result, in list order. The words are
  // kept with the list: a new or opened list, or turning the choice off,
  // forgets them.
  bool NoReuse() const { return noReuse_; }
  void SetNoReuse(bool noReuse);
  const std::set<std::string>& UsedWords() const { return usedWords_; }

  TStopAfter StopAfter() const { return stopAfter_; }
  void SetStopAfter(TStopAfter stopAfter);
  bool Paused() const { return paused_; }
  int NextResult() const { return nextResult_; }
  // While paused: the entry and the result number the next Make batch
  // makes first (the paused project's next result, or, with its results
  // all made, the first result of the next checked entry); entry -1 when
  // nothing is left to make.
  struct TNextResult {
    int Entry = -1;
    int Result = 0;
  };
  TNextResult PausedNext() const;
  bool Running() const { return running_; }
  // Every file exported during batch runs, in order (native names).
  const std::vector<std::string>& Results() const { return results_; }

  // One batch run. An error ends it and is passed on after the clean-up.
  // An entry whose file went missing is left out (it stays checked) and
  // named in Skipped.
  void MakeBatch();
  // Why the last run left entries out.
  const std::vector<std::string>& Skipped() const { return skipped_; }
  // What the run gives the shell's commands; the caller may choose the
  // exported pictures' folder and cell size in it.
  TBatchContext& Batch() { return batch_; }
  const TBatchContext& Batch() const { return batch_; }

  // The batch file: one project file name per line; check marks are not kept.
  void SaveBatchFile(const std::filesystem::path& path) const;
  // Reads a batch file back (ReadBatchFile): its names are added, checked.
  // Returns why lines were left out.
  std::vector<std::string> LoadBatchFile(const std::filesystem::path& path);
  // The batch file's names in place of the list; a file that cannot be
  // read throws TFileError and leaves the list as it was. Returns why lines
  // were left out.
  std::vector<std::string> OpenBatchFile(const std::filesystem::path& path);

  // The list, its marks, the selection, the run's state or the results changed.
  TEvent<> OnChanged;

private:
  void Changed() const { OnChanged(); }
  // Builds and exports the results of entry i, or pauses after one;
  // false when the entry is unchecked and was passed over.
  bool BuildEntry(int i);
  // With NoReuse: the words of the result just built are remembered, and
  // the open project's entries with a remembered word are unchecked.
  void RememberUsedWords();
  void LeaveOutUsedWords();
  // The paused entry follows its project through deletions and moves.
  void SwapEntries(int a, int b);

  TShell& shell_;
  std::vector<TBatchEntry> entries_;
  int selected_ = -1;
  TStopAfter stopAfter_ = TStopAfter::saNone;
  bool paused_ = false;
  int pausedEntry_ = -1;  // the entry whose project is still open
  int nextResult_ = 1;
  int exportedConnection_ = 0;
  TBatchContext batch_;
  bool running_ = false;
  std::vector<std::string> results_;
  std::vector<std::string> skipped_;
  bool noReuse_ = false;
  std::set<std::string> usedWords_;  // as the index spells them
};

}  // namespace wl
