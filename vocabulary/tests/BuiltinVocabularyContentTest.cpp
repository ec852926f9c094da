// The built-in clues as a puzzle maker reads them: a clue never gives its
// answer away, a bare category clue does not stand on many words, no two
// entries are the same word once letters are replaced, no two clues answer
// each other, every clue fits half a cell and half of them have at most 18
// characters; the lengths spread as magazine grids need them, and the scores
// belong to the list.

#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "BuiltinVocabulary.h"
#include "Cp1251Literal.h"
#include "NormalizeWord.h"
#include "RecordingUserInterface.h"
#include "Vocabulary.h"
#include "WordScores.h"

namespace wl {
namespace {

using test::Cp;

constexpr std::size_t kLongestLine = 52;
// More words than this under one clue text means a bare category clue.
constexpr std::size_t kMostWordsPerClue = 2;

// Upper case with Ё read as Е, as the default letter replacement reads it.
std::string Folded(std::string_view text) {
  std::string word = NormalizeWord(text);
  std::replace(word.begin(), word.end(), '\xA8', '\xC5');
  return word;
}

bool IsLetterOrDigit(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 || c == 0xA8 ||
         c == 0xB8;
}

std::vector<std::string> FoldedWordsOf(std::string_view text) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i;
    while (end < text.size() && IsLetterOrDigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end > i) words.push_back(Folded(text.substr(i, end - i)));
    i = end + 1;
  }
  return words;
}

// Whether a word of a clue holds the answer or its root: the answer itself,
// a beginning that shares all but the answer's last two letters (at least
// three: "печь" for "печка", "гор" for "горец"), or, for longer answers,
// all but the last letter anywhere ("гран" in "многогранника"). Two-letter
// answers only count as the whole word, since they stand inside many others.
bool GivesAway(const std::string& answer, const std::string& clueWord) {
  const std::size_t n = answer.size();
  if (n < 3) return clueWord == answer;
  const auto [a, c] = std::mismatch(answer.begin(), answer.end(), clueWord.begin(), clueWord.end());
  const auto shared = static_cast<std::size_t>(a - answer.begin());
  return clueWord.find(answer) != std::string::npos || shared >= std::max<std::size_t>(3, n - 2) ||
         (n >= 5 && clueWord.find(answer.substr(0, n - 1)) != std::string::npos);
}

std::string FirstGiveaway(std::string_view entry) {
  const std::string text(entry);
  const std::string answer = Folded(EntryWord(text));
  for (const std::string& word : FoldedWordsOf(EntryExplanation(text)))
    if (GivesAway(answer, word)) return word;
  return {};
}

struct TGiveawayCase {
  const char* Entry;  // UTF-8
  bool GivesAway;
};

TEST(BuiltinVocabularyContent, TheGiveawayRuleCatchesAnswersAndRootsInTheClue) {
  const TGiveawayCase cases[] = {
      {"печка печь", true},
      {"грань плоскость многогранника", true},
      {"горец житель гор", true},
      {"игрок участник игры", true},
      {"ёлка новогодняя елка", true},
      {"ель хвойное дерево, ель", true},
      {"ум разум, интеллект", false},  // two letters inside another word
      {"ас мастер своего дела", false},
      {"кот домашнее животное", false},
      {"гроза ливень с молниями", false},
  };
  for (const TGiveawayCase& c : cases)
    EXPECT_EQ(!FirstGiveaway(Cp(c.Entry)).empty(), c.GivesAway) << c.Entry;
}

TEST(BuiltinVocabularyContent, NoClueGivesItsAnswerAway) {
  for (const std::string& line : SplitLines(BuiltinVocabularyText())) {
    const std::string word = FirstGiveaway(line);
    EXPECT_TRUE(word.empty()) << Cp1251ToUtf8(line) << " (" << Cp1251ToUtf8(word) << ")";
  }
}

TEST(BuiltinVocabularyContent, NoClueTextStandsOnMoreThanTwoWords) {
  std::map<std::string, std::vector<std::string>> wordsByClue;
  for (const std::string& line : SplitLines(BuiltinVocabularyText()))
    wordsByClue[Folded(EntryExplanation(line))].push_back(EntryWord(line));
  for (const auto& [clue, words] : wordsByClue) {
    std::string shown;
    for (const auto& w : words) shown += Cp1251ToUtf8(w) + " ";
    EXPECT_LE(words.size(), kMostWordsPerClue) << shown;
  }
}

TEST(BuiltinVocabularyContent, EveryEntryIsDistinctUnderTheDefaultLetterReplacement) {
  TBranchCounter counter;
  const TProjectSettings settings;
  test::TRecordingUserInterface ui;
  TVocabulary vocabulary(counter, settings, ui);
  TSilentPreparationProgress progress;
  vocabulary.PrepareVocabulary(settings, progress);
  EXPECT_EQ(vocabulary.Summary().Duplicates, 0);
  EXPECT_EQ(vocabulary.Summary().Malformed, 0);
}

TEST(BuiltinVocabularyContent, EveryLineIsAPrintableEntryEndedByCrLf) {
  const std::string_view text = BuiltinVocabularyText();
  const std::vector<std::string> lines = SplitLines(text);
  EXPECT_EQ(JoinLines(lines), text);
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), kLongestLine) << Cp1251ToUtf8(line);
    EXPECT_FALSE(EntryExplanation(line).empty()) << Cp1251ToUtf8(line);
  }
}

// ---- The list's figures and its scores -------------------------------------

constexpr std::size_t kLongestClue = 40;
// Half cells of double clue cells read best with short clues: the median.
constexpr std::size_t kMedianClue = 18;

// Words spelled alike once folded: the entries of the list, by word.
std::map<std::string, std::string> ClueByWord() {
  std::map<std::string, std::string> clues;
  for (const std::string& line : SplitLines(BuiltinVocabularyText())) clues[Folded(EntryWord(line))] = EntryExplanation(line);
  return clues;
}

TEST(BuiltinVocabularyContent, NoClueIsLongerThanAHalfCellTakes) {
  for (const std::string& line : SplitLines(BuiltinVocabularyText()))
    EXPECT_LE(EntryExplanation(line).size(), kLongestClue) << Cp1251ToUtf8(line);
}

TEST(BuiltinVocabularyContent, AtLeastHalfTheCluesAreShortEnoughForAHalfCell) {
  std::size_t all = 0, shortOnes = 0;
  for (const std::string& line : SplitLines(BuiltinVocabularyText())) {
    ++all;
    if (EntryExplanation(line).size() <= kMedianClue) ++shortOnes;
  }
  EXPECT_GE(2 * shortOnes, all) << shortOnes << " of " << all << " clues have at most " << kMedianClue
                                << " characters";
}

// ТАЛОН «отрывной купон» and КУПОН «отрывной талон»: two entries whose
// clues each name the other's word answer each other, and a solver who
// knows one gets the other for nothing.
TEST(BuiltinVocabularyContent, NoTwoCluesNameEachOthersWord) {
  const std::map<std::string, std::string> clues = ClueByWord();
  std::map<std::string, std::set<std::string>> named;  // word -> the other words its clue names
  for (const auto& [word, clue] : clues)
    for (const std::string& w : FoldedWordsOf(clue))
      if (w != word && clues.count(w)) named[word].insert(w);
  for (const auto& [word, others] : named)
    for (const std::string& other : others)
      EXPECT_FALSE(named.count(other) && named.at(other).count(word))
          << Cp1251ToUtf8(word) << " / " << Cp1251ToUtf8(other);
}

// A magazine grid of 20 x 20 to 40 x 40 takes many words of 4 to 10
// letters and some of 11 to 15; two- and three-letter words stay few.
TEST(BuiltinVocabularyContent, TheLengthsSpreadAsMagazineGridsNeedThem) {
  std::map<std::size_t, std::size_t> byLength;
  std::size_t all = 0;
  for (const std::string& line : SplitLines(BuiltinVocabularyText())) {
    ++byLength[NormalizeWord(EntryWord(line)).size()];
    ++all;
  }
  for (std::size_t length = 4; length <= 10; ++length) EXPECT_GE(byLength[length], all / 40) << length;
  std::size_t long11to15 = 0;
  for (std::size_t length = 11; length <= 15; ++length) long11to15 += byLength[length];
  EXPECT_GE(long11to15, all / 50);
  EXPECT_LE(byLength[2] + byLength[3], all / 10);
}

// The scores name words of the list only, each once, with a score of 1 to
// 9; filler (letter names, notes, interjections, prepositions,
// abbreviations) scores low.
TEST(BuiltinVocabularyContent, TheScoresFileBelongsToTheList) {
  std::vector<std::string> warnings;
  const TWordScores scores = TWordScores::Parse(BuiltinScoresText(), "voc.scores", warnings);
  EXPECT_TRUE(warnings.empty()) << (warnings.empty() ? "" : Cp1251ToUtf8(warnings[0]));
  std::set<std::string> words;
  for (const std::string& line : SplitLines(BuiltinVocabularyText())) words.insert(NormalizeWord(EntryWord(line)));
  std::set<std::string> named;
  for (const std::string& line : SplitLines(BuiltinScoresText())) {
    if (line.empty() || line[0] == '#') continue;
    const std::string word = NormalizeWord(line.substr(0, line.find(' ')));
    EXPECT_TRUE(words.count(word)) << Cp1251ToUtf8(line) << " is not a word of the list";
    EXPECT_TRUE(named.insert(word).second) << Cp1251ToUtf8(line) << " is named twice";
  }
  for (const std::string& line : SplitLines(BuiltinVocabularyText())) {
    const std::vector<std::string> clue = FoldedWordsOf(EntryExplanation(line));
    const auto names = [&](const char* utf8) { return std::find(clue.begin(), clue.end(), Folded(Cp(utf8))) != clue.end(); };
    const bool letterName = Folded(EntryExplanation(line)).find(Folded(Cp("название буквы"))) != std::string::npos;
    if (letterName || names("нота") || names("междометие") || names("предлог")) {
      EXPECT_LE(scores.Of(NormalizeWord(EntryWord(line))), 3) << Cp1251ToUtf8(line);
    }
  }
}

}  // namespace
}  // namespace wl
