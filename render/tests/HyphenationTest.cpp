#include "Hyphenation.h"

#include <gtest/gtest.h>

#include "Text1251.h"

namespace wl {
namespace {

// The word (UTF-8) with a '|' at every break point.
std::string Marked(const THyphenator& hyphenator, const std::string& utf8) {
  const std::string word = Utf8ToCp1251(utf8);
  std::string out;
  std::size_t last = 0;
  for (std::size_t k : hyphenator.BreakPoints(word)) {
    out += word.substr(last, k - last) + '|';
    last = k;
  }
  return Cp1251ToUtf8(out + word.substr(last));
}

TEST(Hyphenation, RussianBreakPoints) {
  const THyphenator& hyphenator = RussianHyphenator();
  ASSERT_TRUE(hyphenator.Loaded()) << kRussianPatterns;
  const std::pair<const char*, const char*> cases[] = {
      {"государства", "государ|ства"},
      {"ГОСУДАРСТВА", "ГОСУДАР|СТВА"},                // capitals as their small letters
      {"Столица", "Столи|ца"},
      {"ёлка", "ёл|ка"},                               // ё is a letter of the patterns too
      {"(моря,", "(мо|ря,"},                           // punctuation around a word is never broken
      {"северо-западный", "се|ве|ро-за|пад|ный"},     // each part of a compound on its own
      {"часть", "часть"},
      {"сушу", "сушу"},
      {"Wordloom", "Wordloom"},                        // only Cyrillic words
      {"", ""},
  };
  for (auto [word, marked] : cases) EXPECT_EQ(Marked(hyphenator, word), marked) << word;
}

TEST(Hyphenation, TwoLettersStayOnEachSide) {
  const THyphenator& hyphenator = RussianHyphenator();
  for (const char* utf8 : {"вдающаяся", "государства", "огородник", "ёлка"}) {
    const std::string word = Utf8ToCp1251(utf8);
    for (std::size_t k : hyphenator.BreakPoints(word)) {
      EXPECT_GE(k, 2u) << utf8;
      EXPECT_LE(k, word.size() - 2) << utf8;
    }
  }
}

TEST(Hyphenation, WithoutPatternsNoWordBreaks) {
  const THyphenator hyphenator(WORDLOOM_TEST_DATA "/absent.dic");
  EXPECT_FALSE(hyphenator.Loaded());
  EXPECT_TRUE(hyphenator.BreakPoints(Utf8ToCp1251("государства")).empty());
}

}  // namespace
}  // namespace wl
