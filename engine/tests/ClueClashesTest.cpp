#include "ClueClashes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Text1251.h"

namespace wl::magazine {
namespace {

std::array<TReplacePair, 3> Pairs() { return TProjectSettings{}.ReplacePairs(); }

// Entries as the prepared vocabulary holds them: "WORD clue", Windows-1251.
struct TEntries {
  TWordList list;
  std::vector<TWordRecord> words;
  explicit TEntries(std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
      const std::string text = Utf8ToCp1251(line);
      list.Add(text, true);
      words.push_back(TWordRecord::Of(std::string_view(text).substr(0, text.find(' '))));
    }
  }
  TClueClashes Clashes() const {
    TClueClashes clashes;
    clashes.Build(list, words, std::vector<bool>(words.size(), true), Pairs());
    return clashes;
  }
};

bool Clash(const TClueClashes& clashes, std::size_t a, std::size_t b) {
  const auto of = clashes.Of(a);
  return std::find(of.begin(), of.end(), static_cast<std::int32_t>(b)) != of.end();
}

TEST(ClueWords, UpperCaseLettersSplitAtAnythingElse) {
  const auto words = ClueWords(Utf8ToCp1251("крупная «сова», ёж-2 и TB"), Pairs());
  const std::vector<std::string> want = {Utf8ToCp1251("КРУПНАЯ"), Utf8ToCp1251("СОВА"), Utf8ToCp1251("ЕЖ"),
                                         Utf8ToCp1251("И"), Utf8ToCp1251("ТВ")};
  EXPECT_EQ(words, want);
}

// Which pairs of entries clash, and which do not: the clue holds the
// other's word, an inflected form of it, or the stem of a longer one.
TEST(ClueClashes, AClueThatGivesAnotherAnswerAwayClashesBothWays) {
  const TEntries e{
      "КУПОН отрывной талон",     // 0
      "ТАЛОН отрывной купон",     // 1
      "ФИЛИН крупная сова",       // 2
      "СОВА ночная птица",        // 3
      "ЛОДКА плывёт по реке",     // 4
      "РЕКА течёт",               // 5: "реке" is no form with two more letters
      "ПТИЦЫ летают",             // 6: "птица" from СОВА's clue shares the stem? no: 5 letters, not longer
      "КАРАНДАШ пишет",           // 7
      "ГРИФЕЛЬ стержень каранда", // 8: the stem КАРАН of a longer word
      "ХОБОТ нос слона",          // 9
      "СЛОН животное",            // 10: "слона" is СЛОН with one letter more
  };
  const TClueClashes c = e.Clashes();
  struct TRow {
    std::size_t a, b;
    bool clash;
  };
  const TRow rows[] = {{0, 1, true},  {1, 0, true}, {2, 3, true}, {3, 2, true}, {4, 5, false},
                       {3, 6, false}, {8, 7, true}, {7, 8, true}, {9, 10, true}, {0, 2, false}};
  for (const TRow& row : rows)
    EXPECT_EQ(Clash(c, row.a, row.b), row.clash) << row.a << " and " << row.b;
}

// Entries the fill may not place make no clashes; nor does a word with
// itself, nor with another entry of the same word.
TEST(ClueClashes, LeftOutEntriesAndTheSameWordDoNotClash) {
  const TEntries e{"КУПОН отрывной талон", "ТАЛОН отрывной купон", "КУПОН купон на скидку"};
  TClueClashes c;
  c.Build(e.list, e.words, {true, false, true}, Pairs());
  EXPECT_TRUE(c.Of(0).empty());
  EXPECT_TRUE(c.Of(1).empty());
  EXPECT_TRUE(c.Of(2).empty());
}

}  // namespace
}  // namespace wl::magazine
