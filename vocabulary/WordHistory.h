#pragma once
// The word history: a file that records the words of each result with its
// date, so that new puzzles leave out the words of the last N results or
// of the last D days (a weekly scanword does not repeat last week's
// answers). Its text, Windows-1251 lines ended by CR LF:
//   # Wordloom word history 1
//   2026-12-19<TAB>label<TAB>WORD WORD WORD
// one line per result, oldest first, the words as the index spells them.
//
// Several processes may share one file (two batches, array jobs on a shared
// folder): each read and each append holds a lock on FILE.lock beside it
// (a POSIX record lock, which network file systems pass on), and an append
// reads the file as it is at that moment, adds its lines and replaces the
// file atomically, so no entry is lost and no reader sees half a file. A
// file that is not a history, or a damaged one, is refused and never
// written over.

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ProjectSettings.h"

namespace wl {

// A history file that cannot be used: not a history, damaged, or not
// readable or writable. The message names the file and the reason.
class THistoryError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct THistoryRecord {
  std::string Date;                // YYYY-MM-DD
  std::string Label;               // which result: a project name, a batch file name
  std::vector<std::string> Words;  // as the index spells them
};

class TWordHistory {
public:
  // The file's history, read under its lock; a file that is not there is
  // an empty history.
  static TWordHistory Read(const std::filesystem::path& path);
  // The history of a file's bytes; fileName names it in errors.
  static TWordHistory Parse(std::string_view bytes, const std::string& fileName);
  // Adds records to the file under its lock, after the records it holds
  // at that moment (which another process may have added to since this one
  // read it).
  static void Append(const std::filesystem::path& path, const std::vector<THistoryRecord>& records);

  const std::vector<THistoryRecord>& Records() const { return records_; }
  // The words of the last span.Count results, or of the results dated in
  // the span.Count days up to today (YYYY-MM-DD).
  std::set<std::string> RecentWords(const THistorySpan& span, const std::string& today) const;

private:
  std::vector<THistoryRecord> records_;
};

// The file's text for records (the first line included).
std::string HistoryText(const std::vector<THistoryRecord>& records);
// The local date, YYYY-MM-DD.
std::string TodayText();
// The lock file of a history file.
std::filesystem::path HistoryLockPath(const std::filesystem::path& path);

}  // namespace wl
