#include "BatchJobs.h"

#include <cassert>
#include <set>

#include "Appearance.h"
#include "BatchFile.h"
#include "BatchRunner.h"
#include "PreparationProgress.h"
#include "Messages.h"
#include "ProjectFile.h"
#include "Shell.h"
#include "ShellUi.h"
#include "Text1251.h"

namespace wl {
namespace {

// A shell with the objects it works with; nothing asks and nothing shows
// progress, as in any batch run.
struct THeadlessShell {
  THeadlessShell(TProjectSettings& settings, TShellUi& ui, const TAppearance& look = {})
      : Appearance(look), Shell(settings, Appearance, ui, Progress) {}
  TAppearanceSettings Appearance;
  TSilentPreparationProgress Progress;
  TShell Shell;
};

}  // namespace

TBatchList MakeBatchList(const std::vector<std::string>& arguments) {
  TProjectSettings scratch;
  TSilentShellUi ui;
  THeadlessShell headless(scratch, ui);
  TBatchRunner runner(headless.Shell);
  TBatchList list;
  for (const std::string& name : arguments) {
    if (!IsBatchFileName(name)) {
      runner.Add(name);
      continue;
    }
    for (std::string& reason : runner.LoadBatchFile(NativePath(name))) list.Refused.push_back(std::move(reason));
  }
  for (const TBatchEntry& entry : runner.Entries()) list.Files.push_back(entry.FileName);
  return list;
}

TBatchReader::TBatchReader(const TProjectSettings& startValues, const TBatchList& list, std::string historyFile,
                           std::function<void(const std::string&)> warn, TFileReader read)
    : list_(list),
      settings_(startValues),
      historyFile_(std::move(historyFile)),
      warn_(std::move(warn)),
      read_(std::move(read)) {}

TBatchEntryRead TBatchReader::Take(int entry) {
  assert(entry == next_ && entry < static_cast<int>(list_.Files.size()) && "the entries are taken in list order");
  ++next_;
  TBatchEntryRead taken{settings_, {}, {}, {}};
  const std::string& file = list_.Files[static_cast<std::size_t>(entry)];
  const std::filesystem::path path = NativePath(file);
  try {
    taken.Bytes = read_(path);
  } catch (const TFileError& e) {
    taken.Unreadable = e.what();
    return taken;
  }
  // What Open does before it reads a project file.
  settings_.SetVocabularyKind(vsBuiltin);
  bool readWhole = true;
  try {
    TWordList words;
    std::vector<std::string> warnings;  // a batch run shows none
    ReadProject(path, taken.Bytes, settings_, &words, warnings);
  } catch (const std::exception&) {
    // The project fails when it is opened; what it read before the error stays.
    readWhole = false;
  }
  // The project's own history section, as Open reads the file.
  TBatchContext batch;
  batch.HistoryFile = historyFile_;
  if (readWhole || !historyFile_.empty()) taken.HistoryPath = HistoryPathOf(settings_, file, &batch);
  if (!taken.HistoryPath.empty() && !histories_.count(taken.HistoryPath)) {
    TWordHistory& history = histories_[taken.HistoryPath];
    try {
      history = TWordHistory::Read(taken.HistoryPath);
    } catch (const THistoryError& e) {
      warn_(FormatMessage(Message(msgHistoryNotRead), {e.what()}));
    }
  }
  return taken;
}

TProjectOutcome UnreadableOutcome(const TBatchEntryRead& read) {
  assert(!read.Unreadable.empty() && "an entry that cannot be read");
  TProjectOutcome outcome;
  outcome.Failed = true;
  outcome.Error = read.Unreadable;
  return outcome;
}

std::vector<std::string> AppendBatchHistories(const std::vector<const TProjectOutcome*>& outcomesInListOrder) {
  std::map<std::filesystem::path, std::vector<THistoryRecord>> byFile;
  std::vector<std::filesystem::path> order;
  for (const TProjectOutcome* outcome : outcomesInListOrder)
    for (const auto& [path, record] : outcome->History) {
      if (!byFile.count(path)) order.push_back(path);
      byFile[path].push_back(record);
    }
  std::vector<std::string> refusals;
  for (const std::filesystem::path& path : order) {
    try {
      TWordHistory::Append(path, byFile[path]);
    } catch (const THistoryError& e) {
      refusals.emplace_back(e.what());
    }
  }
  return refusals;
}

void RunProjects(TProjectSettings& settings, const TBatchList& list, const std::vector<int>& todo,
                 const TTakeEntry& take, const std::string& exportDir, const TAppearance& look, TShellUi& ui,
                 const std::function<void(int, const TProjectOutcome&)>& onDone, const TBatchChoices& choices) {
  THeadlessShell headless(settings, ui, look);
  TShell& shell = headless.Shell;
  TBatchRunner runner(shell);
  runner.Batch().Export.Folder = NativePath(exportDir);
  runner.SetNoReuse(choices.NoReuse);
  runner.Batch().HistoryFile = choices.HistoryFile;
  runner.Batch().HistorySpan = choices.HistorySpan;
  runner.Batch().ThemeFile = choices.ThemeFile;
  runner.Batch().Histories = choices.Histories;
  for (const std::string& file : list.Files) runner.Add(file);
  assert(runner.Entries().size() == list.Files.size() && "the list was made by the same runner");
  // One entry is checked at a time, so that each project's outcome is its own.
  for (std::size_t i = 0; i < list.Files.size(); ++i) runner.SetChecked(static_cast<int>(i), false);

  TProjectOutcome outcome;
  std::set<int> results;
  // A build that did not complete is still exported (as the Batch window's
  // run does), but the project has not succeeded.
  bool incomplete = false;
  shell.Events().BatchWarning.Connect([&](const std::string& text) { outcome.Warnings.push_back(text); });
  std::size_t seen = runner.Results().size();
  runner.OnChanged.Connect([&] {
    for (; seen < runner.Results().size(); ++seen) {
      outcome.Files.push_back(runner.Results()[seen]);
      if (choices.FileWritten) choices.FileWritten(outcome.Files.back());
      results.insert(runner.Batch().Export.Result);
      if (!shell.Project() || !shell.Project()->HasResult()) incomplete = true;
    }
  });

  for (int i : todo) {
    outcome = {};
    results.clear();
    incomplete = false;
    TBatchEntryRead read = take(i);
    if (!read.Unreadable.empty()) {
      onDone(i, UnreadableOutcome(read));
      continue;
    }
    runner.Batch().FileBytes = std::move(read.Bytes);
    try {
      runner.SetChecked(i, true);
      runner.MakeBatch();
    } catch (const TFileError& e) {
      outcome.Failed = true;
      outcome.Error = e.what();
      outcome.StopsBatch = e.DiskFull();
    } catch (const std::exception& e) {
      outcome.Failed = true;
      outcome.Error = e.what();
    }
    runner.Batch().FileBytes.reset();  // one project's bytes held at a time
    outcome.History = std::move(runner.Batch().HistoryRecords);
    runner.Batch().HistoryRecords.clear();
    runner.SetChecked(i, false);  // a failed project stays checked
    if (incomplete && !outcome.Failed) {
      outcome.Failed = true;
      outcome.Error = Message(msgCannotBuild);
    }
    outcome.Results = static_cast<int>(results.size());
    onDone(i, outcome);
    if (outcome.StopsBatch) return;  // every further write would fail the same way
  }
}

}  // namespace wl
