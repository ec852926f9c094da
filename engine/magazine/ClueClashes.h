#pragma once
// Clue clashes: two entries that may not stand in one puzzle because the
// clue of one gives the other's answer away. After normalisation (the
// letters as the vocabulary spells its words, the replacement pairs
// applied), entry a's clue gives entry b away when a word of the clue
//   - is b's word, or b's word with at most two letters more (an
//     inflected form) when b has four letters or more, or
//   - begins with b's stem, the first five letters, when b is longer
//     than five letters.
// The relation is kept both ways, as a list of entries per entry.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "ProjectSettings.h"
#include "WordList.h"
#include "WordRecord.h"

namespace wl::magazine {

class TClueClashes {
public:
  // entries: the vocabulary's entries ("WORD clue" lines); words: their
  // words as the index holds them; offered: the entries the fill may
  // place (others are left out of the table).
  void Build(const TWordList& entries, const std::vector<TWordRecord>& words, const std::vector<bool>& offered,
             const std::array<TReplacePair, 3>& pairs);
  void Clear();
  // The entries that may not stand beside entry e.
  std::span<const std::int32_t> Of(std::size_t e) const {
    if (e + 1 >= begin_.size()) return {};
    return {clashes_.data() + begin_[e], clashes_.data() + begin_[e + 1]};
  }
  std::size_t Pairs() const { return clashes_.size() / 2; }

private:
  std::vector<std::uint32_t> begin_;  // per entry, into clashes_; one more at the end
  std::vector<std::int32_t> clashes_;
};

// The words of a clue as the vocabulary spells its words: upper case, the
// replacement pairs applied, split at anything that is not a letter.
std::vector<std::string> ClueWords(std::string_view clue, const std::array<TReplacePair, 3>& pairs);

}  // namespace wl::magazine
