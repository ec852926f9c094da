/*
 * Keeps dated lists of words in a tab-separated text file and answers which words were used
 * recently. Parse and HistoryText are the two directions of the format, so a change to one needs
 * the same change in the other. Read and Append hold a lock file while they touch the history;
 * Append reads the whole file, adds its records and writes everything back under that one lock.
 * RecentWords works only on records already in memory.
 */
#include "WordHistory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "Messages.h"
#include "Text1251.h"

namespace wl {
namespace {

// Parse compares the first line with this text exactly, so changing it makes existing history
// files be refused as foreign.
constexpr std::string_view kFirstLine = "# Wordloom word history 1";

std::string FileName(const std::filesystem::path& path) { return StoredPath(path); }

// Holds an exclusive lock on the history's lock file while it lives.
class THistoryLock {
public:
  // Waits until the lock is free. These locks belong to the process: a second one on the same path
  // in this process does not wait, and closing it drops the first one too, so they must not be
  // nested.
  explicit THistoryLock(const std::filesystem::path& path) {
    const std::filesystem::path lock = HistoryLockPath(path);
    fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) Fail(path, errno);
    // The start and length stay zero, which locks the whole file however long it is.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    int rc;
    // A signal can interrupt the wait; that is no failure, so the wait starts again.
    while ((rc = ::fcntl(fd_, F_SETLKW, &whole)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
      // Saved first because close may change errno. The descriptor is closed by hand, as the
      // destructor does not run when the constructor throws.
      const int error = errno;
      ::close(fd_);
      Fail(path, error);
    }
  }
  ~THistoryLock() { ::close(fd_); }  // closing releases the lock
  THistoryLock(const THistoryLock&) = delete;
  THistoryLock& operator=(const THistoryLock&) = delete;

private:
  [[noreturn]] static void Fail(const std::filesystem::path& path, int error) {
    throw THistoryError(FormatMessage(Message(msgHistoryNoLock), {FileName(HistoryLockPath(path)), std::strerror(error)}));
  }
  int fd_ = -1;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Days since 1970-01-01 of a valid YYYY-MM-DD, or false.
bool DayNumber(std::string_view date, long& day) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
  // With digits checked here, the stoi calls below cannot throw.
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!IsDigit(date[i])) return false;
  const int y = std::stoi(std::string(date.substr(0, 4)));
  const unsigned m = static_cast<unsigned>(std::stoi(std::string(date.substr(5, 2))));
  const unsigned d = static_cast<unsigned>(std::stoi(std::string(date.substr(8, 2))));
  const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
  // Refuses dates the calendar lacks, such as 2023-02-29.
  if (!ymd.ok()) return false;
  day = std::chrono::sys_days(ymd).time_since_epoch().count();
  return true;
}

bool ParseRecord(const std::string& line, THistoryRecord& record) {
  const std::size_t tab1 = line.find('\t');
  const std::size_t tab2 = tab1 == std::string::npos ? std::string::npos : line.find('\t', tab1 + 1);
  // Exactly two tabs: date, label, words. An empty third field passes and gives a record without
  // words.
  if (tab2 == std::string::npos || line.find('\t', tab2 + 1) != std::string::npos) return false;
  record.Date = line.substr(0, tab1);
  record.Label = line.substr(tab1 + 1, tab2 - tab1 - 1);
  long day = 0;
  if (!DayNumber(record.Date, day)) return false;
  record.Words.clear();
  const std::string_view words = std::string_view(line).substr(tab2 + 1);
  for (std::size_t i = 0; i < words.size();) {
    const std::size_t end = std::min(words.find(' ', i), words.size());
    if (end == i) return false;  // two blanks, or one at an end
    record.Words.emplace_back(words.substr(i, end - i));
    i = end + 1;
    // For "a " the blank is at 1 and the size is 2, so 1 + 1 == 2 reveals the blank at the end,
    // which the loop condition alone would let through.
    if (end + 1 == words.size()) return false;
  }
  return true;
}

// A label stays on its line and in its field.
std::string FieldText(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return out;
}

}  // namespace

std::filesystem::path HistoryLockPath(const std::filesystem::path& path) {
  std::filesystem::path lock = path;
  // Appends to the file name itself, so "history" becomes "history.lock" in the same directory.
  lock += ".lock";
  return lock;
}

TWordHistory TWordHistory::Parse(std::string_view bytes, const std::string& fileName) {
  TWordHistory history;
  if (bytes.empty()) return history;  // made, never written to
  const std::vector<std::string> lines = SplitLines(bytes);
  if (lines.empty() || lines[0] != kFirstLine)
    throw THistoryError(FormatMessage(Message(msgHistoryForeign), {fileName}));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    THistoryRecord record;
    if (!ParseRecord(lines[i], record))
      throw THistoryError(FormatMessage(Message(msgHistoryDamaged), {fileName, std::to_string(i + 1)}));
    history.records_.push_back(std::move(record));
  }
  // A last line without its line end may have been cut short and still parse, with half a word at
  // its end, so it counts as damage.
  if (bytes.back() != '\n') throw THistoryError(FormatMessage(Message(msgHistoryDamaged), {fileName, std::to_string(lines.size())}));
  return history;
}

namespace {

// The file's bytes; empty for a file that is not there.
std::string HistoryBytes(const std::filesystem::path& path) {
  std::error_code error;
  // Only a file known to be absent reads as empty. When the check itself fails, the read is still
  // tried, so that Append does not take an unreachable history for a new one.
  if (!std::filesystem::exists(path, error) && !error) return {};
  try {
    return ReadFileBytes(path);
  } catch (const TFileError& e) {
    throw THistoryError(e.what());
  }
}

}  // namespace

TWordHistory TWordHistory::Read(const std::filesystem::path& path) {
  const THistoryLock lock(path);
  return Parse(HistoryBytes(path), FileName(path));
}

void TWordHistory::Append(const std::filesystem::path& path, const std::vector<THistoryRecord>& records) {
  if (records.empty()) return;
  // Held from the read to the end of the write, so records another process appends in between are
  // not lost. Calling Read here would release this lock early.
  const THistoryLock lock(path);
  TWordHistory history = Parse(HistoryBytes(path), FileName(path));  // refuses a file it must not write over
  history.records_.insert(history.records_.end(), records.begin(), records.end());
  try {
    WriteFileAtomically(path, HistoryText(history.records_));
  } catch (const TFileError& e) {
    throw THistoryError(e.what());
  }
}

std::set<std::string> TWordHistory::RecentWords(const THistorySpan& span, const std::string& today) const {
  std::set<std::string> words;
  if (span.Count <= 0) return words;
  std::size_t first = 0;
  long now = 0;
  // When today is not a valid date, the day filter is off and all records count.
  const bool byDays = span.Kind == hsDays && DayNumber(today, now);
  if (span.Kind == hsResults && records_.size() > static_cast<std::size_t>(span.Count))
    first = records_.size() - static_cast<std::size_t>(span.Count);
  for (std::size_t i = first; i < records_.size(); ++i) {
    long day = 0;
    // A count of 1 means today alone; 7 on 2024-05-10 keeps 05-04 to 05-10. Dates after today are
    // skipped.
    if (byDays && (!DayNumber(records_[i].Date, day) || now - day >= span.Count || day > now)) continue;
    words.insert(records_[i].Words.begin(), records_[i].Words.end());
  }
  return words;
}

std::string HistoryText(const std::vector<THistoryRecord>& records) {
  std::vector<std::string> lines{std::string(kFirstLine)};
  for (const THistoryRecord& record : records) {
    // The date is written as given, so it must already be a valid YYYY-MM-DD, or the next Parse
    // refuses the file.
    std::string line = record.Date + "\t" + FieldText(record.Label) + "\t";
    // Words are parted by single blanks, so a word with a blank inside would come back as two.
    for (std::size_t i = 0; i < record.Words.size(); ++i) line += (i ? " " : "") + FieldText(record.Words[i]);
    lines.push_back(std::move(line));
  }
  return JoinLines(lines);
}

std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The local calendar day, not UTC, in the form DayNumber reads.
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

}  // namespace wl
