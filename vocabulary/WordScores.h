#pragma once
// Word scores: how much an editor wants a word. A vocabulary file NAME.txt
// may have a side file NAME.scores beside it, lines "WORD SCORE" (the word
// as the vocabulary spells it, a blank, 1..9); the word list's own lines
// stay as they are. A word the file does not name scores 5.
//   9    a word an editor wants
//   5    an ordinary word
//   1-2  filler a magazine avoids: letter names, notes, interjections,
//        prepositions, abbreviations, obscure terms

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ProjectSettings.h"  // the range of a score

namespace wl {

// The scores of a side file by normalised word (NormalizeWord), as read.
class TWordScores {
public:
  // Parses the bytes of a scores file (Windows-1251 or UTF-8, as a
  // vocabulary file). Lines that are not "WORD SCORE" are left out and
  // named in one warning, never fatal; source names the file in it.
  static TWordScores Parse(std::string_view bytes, const std::string& source, std::vector<std::string>& warnings);

  bool Empty() const { return byWord_.empty(); }
  std::size_t Count() const { return byWord_.size(); }
  // The score of a normalised word; kDefaultWordScore for one not named.
  int Of(std::string_view normalizedWord) const;
  bool Has(std::string_view normalizedWord) const { return byWord_.find(normalizedWord) != byWord_.end(); }
  // The score of a word the file names; null for one it does not.
  const int* Find(std::string_view normalizedWord) const {
    const auto found = byWord_.find(normalizedWord);
    return found == byWord_.end() ? nullptr : &found->second;
  }
  // Every scored word with its score, for a rule that rewrites the words
  // (the replacement pairs).
  template <class F>
  void ForEach(F&& f) const {
    for (const auto& [word, score] : byWord_) f(word, score);
  }
  // Sets a word's score; a second score for one word replaces the first.
  void Set(std::string normalizedWord, int score) { byWord_[std::move(normalizedWord)] = score; }
  // Room for count words without a rehash.
  void Reserve(std::size_t count) { byWord_.reserve(count); }

private:
  struct THash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, int, THash, std::equal_to<>> byWord_;
};

// The side file of a vocabulary file: same folder and stem, ".scores".
std::filesystem::path WordScoresPath(const std::filesystem::path& vocabularyFile);

}  // namespace wl
