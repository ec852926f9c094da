#include "BatchRunner.h"

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <stdexcept>

#include "BatchFile.h"
#include "Messages.h"
#include "NormalizeWord.h"
#include "WordList.h"
#include "Shell.h"
#include "Text1251.h"

namespace wl {

TBatchRunner::TBatchRunner(TShell& shell) : shell_(shell) {
  exportedConnection_ = shell_.Events().Exported.Connect([this](const std::string& fileName) {
    results_.push_back(fileName);
    Changed();
  });
}

TBatchRunner::~TBatchRunner() { shell_.Events().Exported.Disconnect(exportedConnection_); }

bool TBatchRunner::Add(const std::string& fileName) {
  const bool listed = std::any_of(entries_.begin(), entries_.end(),
                                  [&](const TBatchEntry& e) { return SameFile(e.FileName, fileName); });
  if (listed) return false;
  entries_.push_back({fileName, true});
  Changed();
  return true;
}

// The list's order does not change while a run walks it.

void TBatchRunner::DeleteSelected() {
  if (running_ || selected_ < 0 || selected_ >= static_cast<int>(entries_.size())) return;
  if (paused_ && selected_ == pausedEntry_) paused_ = false;  // its project is no longer in the list
  if (paused_ && selected_ < pausedEntry_) --pausedEntry_;
  entries_.erase(entries_.begin() + selected_);
  if (selected_ >= static_cast<int>(entries_.size())) selected_ = static_cast<int>(entries_.size()) - 1;
  Changed();
}

void TBatchRunner::MoveSelectedUp() {
  if (running_ || selected_ < 1 || selected_ >= static_cast<int>(entries_.size())) return;
  SwapEntries(selected_, selected_ - 1);
  --selected_;
  Changed();
}

void TBatchRunner::MoveSelectedDown() {
  if (running_ || selected_ < 0 || selected_ + 1 >= static_cast<int>(entries_.size())) return;
  SwapEntries(selected_, selected_ + 1);
  ++selected_;
  Changed();
}

void TBatchRunner::SwapEntries(int a, int b) {
  std::swap(entries_[a], entries_[b]);
  if (pausedEntry_ == a)
    pausedEntry_ = b;
  else if (pausedEntry_ == b)
    pausedEntry_ = a;
}

void TBatchRunner::SetChecked(int entry, bool checked) {
  if (entry < 0 || entry >= static_cast<int>(entries_.size())) return;
  entries_[entry].Checked = checked;
  paused_ = false;
  Changed();
}

void TBatchRunner::Clear() {
  if (running_) return;
  entries_.clear();
  usedWords_.clear();
  selected_ = -1;
  paused_ = false;
  Changed();
}

void TBatchRunner::SetNoReuse(bool noReuse) {
  noReuse_ = noReuse;
  if (!noReuse) usedWords_.clear();
  Changed();
}

namespace {

// An entry's word as the index spells it: normalised and with the
// replacement pairs applied, as preparing the vocabulary makes it (the
// same again for an entry prepared already).
std::string IndexWord(const std::string& text, const TProjectSettings& settings) {
  std::string word = NormalizeWord(EntryWord(text));
  ReplaceLetters(word, settings.ReplacePairs());
  return word;
}

}  // namespace

void TBatchRunner::RememberUsedWords() {
  if (!noReuse_ || !shell_.Vocabulary()) return;
  for (const TWordEntry& entry : shell_.Project()->Vocabulary()->List().Entries())
    if (entry.Used && entry.Checked) usedWords_.insert(IndexWord(entry.Text, shell_.Settings()));
}

void TBatchRunner::LeaveOutUsedWords() {
  if (!noReuse_ || usedWords_.empty() || !shell_.Vocabulary()) return;
  TWordList& list = shell_.Project()->Vocabulary()->List();
  for (std::size_t i = 0; i < list.Count(); ++i)
    if (list[i].Checked && usedWords_.count(IndexWord(list[i].Text, shell_.Settings()))) list[i].Checked = false;
}

void TBatchRunner::SetStopAfter(TStopAfter stopAfter) {
  stopAfter_ = stopAfter;
  paused_ = false;
  Changed();
}

TBatchRunner::TNextResult TBatchRunner::PausedNext() const {
  if (!paused_) return {};
  // The paused project is the open one: its ExportCount is in the settings.
  if (nextResult_ <= shell_.Settings().ExportCount()) return {pausedEntry_, nextResult_};
  for (int i = pausedEntry_ + 1; i < static_cast<int>(entries_.size()); ++i)
    if (entries_[i].Checked) return {i, 1};
  return {};
}

void TBatchRunner::MakeBatch() {
  if (entries_.empty() || running_) return;
  skipped_.clear();
  batch_.StopRequested = false;
  const std::size_t resultsBefore = results_.size();
  running_ = true;
  shell_.BeginBatch(batch_);
  Changed();
  try {
    // A paused run goes on with the project it left open, wherever the
    // selection has gone since.
    int i = paused_ ? pausedEntry_ : 0;
    assert(i >= 0 && i < static_cast<int>(entries_.size()));
    while (i < static_cast<int>(entries_.size()) && !batch_.StopRequested) {
      const bool built = BuildEntry(i);
      if (paused_ || (built && stopAfter_ == TStopAfter::saEveryProject)) break;
      ++i;
    }
  } catch (...) {
    running_ = false;
    shell_.EndBatch();
    Changed();
    throw;
  }
  running_ = false;
  shell_.EndBatch();
  Changed();
  if (shell_.Events().StatusMessage)
    shell_.Events().StatusMessage(FormatMessage(Message(msgBatchExported), {std::to_string(results_.size() - resultsBefore)}));
}

bool TBatchRunner::BuildEntry(int i) {
  using C = TCommandId;
  if (!entries_[i].Checked) {
    paused_ = false;
    return false;
  }
  selected_ = i;
  Changed();
  int n = nextResult_;
  if (!paused_) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(NativePath(entries_[i].FileName), ec)) {
      // Never built from the settings another project left.
      skipped_.push_back(FormatMessage(Message(msgBatchProjectMissing), {StoredPath(NativePath(entries_[i].FileName))}));
      Changed();
      return false;
    }
    batch_.FileName = entries_[i].FileName;
    shell_.Run(C::FileOpen1);
    LeaveOutUsedWords();
    n = 1;
    // No result at all would pass for a project done.
    if (shell_.Settings().ExportCount() < 0)
      throw std::runtime_error(FormatMessage(Message(msgNegativeExportCount), {shell_.Settings().ExportCountText()}));
  }
  // ExportCount is read anew at each comparison: the project may change it.
  if (n > shell_.Settings().ExportCount()) paused_ = false;
  while (n <= shell_.Settings().ExportCount() && !batch_.StopRequested) {
    if (paused_) shell_.Run(C::ResetAction);
    paused_ = false;
    shell_.Run(C::RunAction);
    batch_.Export.Position = i + 1;
    batch_.Export.Result = n;
    shell_.Run(C::FileExport);
    RememberUsedWords();  // before UnCheckSome unchecks some of them
    shell_.Run(C::UnCheckSome);
    LeaveOutUsedWords();
    ++n;
    if (stopAfter_ == TStopAfter::saEveryCrossword) {
      nextResult_ = n;
      paused_ = true;
      pausedEntry_ = i;
      break;
    }
    shell_.Run(C::ResetAction);
  }
  // A run stopped to leave the program leaves the project to do.
  if (!paused_ && !batch_.StopRequested) entries_[i].Checked = false;
  Changed();
  return true;
}

void TBatchRunner::SaveBatchFile(const std::filesystem::path& path) const {
  std::vector<std::string> names;
  for (const auto& e : entries_) names.push_back(e.FileName);
  WriteBatchFile(path, names);
}

std::vector<std::string> TBatchRunner::LoadBatchFile(const std::filesystem::path& path) {
  TBatchFileNames file = ReadBatchFile(path);
  for (const std::string& name : file.Names) Add(name);
  return std::move(file.Refused);
}

std::vector<std::string> TBatchRunner::OpenBatchFile(const std::filesystem::path& path) {
  TBatchFileNames file = ReadBatchFile(path);
  if (running_) return {};
  Clear();  // a new batch: no word used yet
  for (const std::string& name : file.Names) Add(name);
  return std::move(file.Refused);
}

}  // namespace wl
