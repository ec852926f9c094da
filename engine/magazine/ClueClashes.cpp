#include "ClueClashes.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "NormalizeWord.h"
#include "Vocabulary.h"

namespace wl::magazine {
namespace {

constexpr std::size_t kStem = 5;       // letters of a longer word's stem
constexpr std::size_t kInflected = 4;  // shortest word whose inflected forms count
constexpr std::size_t kEnding = 2;     // letters an inflected form may add

// A letter of a normalised word: Latin or Cyrillic capitals, Ё and the
// Ukrainian and Belarusian capitals.
bool IsLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || c >= 0xC0 || c == 0xA8 || c == 0xAA || c == 0xAF || c == 0xB2 || c == 0xA1;
}

}  // namespace

std::vector<std::string> ClueWords(std::string_view clue, const std::array<TReplacePair, 3>& pairs) {
  std::vector<std::string> words(1);
  for (char c : clue) {
    char n = 0;
    if (NormalizeChar(c, n) && IsLetter(static_cast<unsigned char>(n))) {
      words.back() += n;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  for (std::string& word : words) ReplaceLetters(word, pairs);
  return words;
}

void TClueClashes::Clear() {
  begin_.clear();
  clashes_.clear();
}

void TClueClashes::Build(const TWordList& entries, const std::vector<TWordRecord>& words,
                         const std::vector<bool>& offered, const std::array<TReplacePair, 3>& pairs) {
  Clear();
  const std::size_t n = std::min(entries.Count(), words.size());
  // The offered entries by word, and those longer than a stem by stem.
  std::unordered_map<std::string_view, std::vector<std::int32_t>> byWord, byStem;
  for (std::size_t e = 0; e < n; ++e) {
    if (e >= offered.size() || !offered[e]) continue;
    const std::string_view word = words[e].Word();
    if (word.size() < 2) continue;
    byWord[word].push_back(static_cast<std::int32_t>(e));
    if (word.size() > kStem) byStem[word.substr(0, kStem)].push_back(static_cast<std::int32_t>(e));
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> pairsFound;
  auto clash = [&](std::size_t a, const std::vector<std::int32_t>& others) {
    for (std::int32_t b : others)
      if (b != static_cast<std::int32_t>(a) && words[static_cast<std::size_t>(b)].Word() != words[a].Word()) {
        pairsFound.emplace_back(static_cast<std::int32_t>(a), b);
        pairsFound.emplace_back(b, static_cast<std::int32_t>(a));
      }
  };
  for (std::size_t a = 0; a < n; ++a) {
    if (a >= offered.size() || !offered[a]) continue;
    const std::string& text = entries[a].Text;
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) continue;
    for (const std::string& token : ClueWords(std::string_view(text).substr(blank + 1), pairs)) {
      const std::string_view t = token;
      if (auto it = byWord.find(t); it != byWord.end()) clash(a, it->second);
      // The clue's word as an inflected form of a shorter answer.
      for (std::size_t k = std::max(kInflected, t.size() > kEnding ? t.size() - kEnding : 0); k < t.size(); ++k)
        if (auto it = byWord.find(t.substr(0, k)); it != byWord.end()) clash(a, it->second);
      if (t.size() >= kStem)
        if (auto it = byStem.find(t.substr(0, kStem)); it != byStem.end()) clash(a, it->second);
    }
  }
  std::sort(pairsFound.begin(), pairsFound.end());
  pairsFound.erase(std::unique(pairsFound.begin(), pairsFound.end()), pairsFound.end());
  begin_.assign(n + 1, 0);
  for (const auto& [a, b] : pairsFound) begin_[static_cast<std::size_t>(a) + 1]++;
  for (std::size_t e = 0; e < n; ++e) begin_[e + 1] += begin_[e];
  clashes_.resize(pairsFound.size());
  for (std::size_t i = 0; i < pairsFound.size(); ++i) clashes_[i] = pairsFound[i].second;
}

}  // namespace wl::magazine
