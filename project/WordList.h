#pragma once
// The vocabulary's word list: ordered entries "word explanation", each with
// a check mark (the engine may use the word) and a used mark (the word
// stands in the puzzle last built). An entry's position is its word index.

#include <cstddef>
#include <string>
#include <vector>

namespace wl {

// The letter tree stores word indices in 16 bits.
constexpr std::size_t kMaxWordListEntries = 65536;

struct TWordEntry {
  std::string Text;
  bool Checked = true;
  bool Used = false;
};

class TWordList {
public:
  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  const TWordEntry& operator[](std::size_t i) const { return entries_[i]; }
  TWordEntry& operator[](std::size_t i) { return entries_[i]; }
  const std::vector<TWordEntry>& Entries() const { return entries_; }

  void Clear() {
    entries_.clear();
    unloaded_.clear();
  }
  // Appends at the end; false (and nothing added) when the list is full.
  bool Add(std::string text, bool checked);

  // Word lines of a project file beyond the list's capacity: not entries
  // (their word indices would not fit), but kept as they were read so that
  // saving the project writes them back instead of dropping them.
  const std::vector<std::string>& Unloaded() const { return unloaded_; }
  void KeepUnloaded(std::string line) { unloaded_.push_back(std::move(line)); }
  void Delete(std::size_t i) { entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i)); }

  // Sorts by the whole texts (see CompareEntryText); marks travel with
  // their entries.
  void Sort();

private:
  std::vector<TWordEntry> entries_;
  std::vector<std::string> unloaded_;
};

// The word of an entry: the text up to the first blank, trimmed; empty when
// the text has no blank.
std::string EntryWord(const std::string& text);
// The explanation: the text from the first blank on, trimmed.
std::string EntryExplanation(const std::string& text);

}  // namespace wl
