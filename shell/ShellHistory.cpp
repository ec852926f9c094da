// The word history in the shell: read when a grid is prepared, so that the
// words of the last results are left out of it, and added to after each
// finished scanword (or, in a command-line batch, kept for the batch).

#include "Messages.h"
#include "Shell.h"
#include "Text1251.h"

namespace wl {

std::filesystem::path HistoryPathOf(const TProjectSettings& settings, const std::string& projectFile,
                                    const TBatchContext* batch) {
  if (batch && !batch->HistoryFile.empty()) return NativePath(batch->HistoryFile);
  if (settings.HistoryFile().empty()) return {};
  std::filesystem::path path = FsPath(settings.HistoryFile());
  if (path.is_relative() && !projectFile.empty()) path = NativePath(projectFile).parent_path() / path;
  return path;
}

std::set<std::string> TShell::HistoryWords() {
  const std::filesystem::path path = HistoryPathOf(settings_, fileName_, batch_);
  if (path.empty()) return {};
  TWordHistory history;
  if (batch_ && batch_->Histories) {
    const auto found = batch_->Histories->find(path);
    if (found != batch_->Histories->end()) history = found->second;
  } else {
    try {
      history = TWordHistory::Read(path);
    } catch (const THistoryError& e) {
      Notice(FormatMessage(Message(msgHistoryNotRead), {e.what()}));
      return {};
    }
  }
  const THistorySpan span = batch_ && batch_->HistorySpan ? *batch_->HistorySpan : settings_.HistorySpan();
  std::set<std::string> words;
  for (std::string word : history.RecentWords(span, TodayText())) {
    ReplaceLetters(word, settings_.ReplacePairs());  // spelled as this project's index spells it
    words.insert(std::move(word));
  }
  return words;
}

void TShell::RecordResult() {
  const std::filesystem::path path = HistoryPathOf(settings_, fileName_, batch_);
  if (path.empty()) return;
  THistoryRecord record{TodayText(), settings_.ProjectName(), project_->ResultWords()};
  if (batch_ && batch_->Histories) {
    batch_->HistoryRecords.emplace_back(path, std::move(record));
    return;
  }
  try {
    TWordHistory::Append(path, {record});
  } catch (const THistoryError& e) {
    // The puzzle stands; the file that refused it is left as it was.
    if (BatchRunning()) throw;
    ui_.ShowError(e.what());
  }
}

}  // namespace wl
