#include "WordList.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "Text1251.h"

namespace wl {
namespace {

std::string Cp(std::string_view utf8) { return Utf8ToCp1251(utf8); }

std::vector<std::string> Sorted(std::vector<std::string> texts) {
  TWordList list;
  for (auto& t : texts) list.Add(Cp(t), true);
  list.Sort();
  std::vector<std::string> out;
  for (const auto& e : list.Entries()) out.push_back(Cp1251ToUtf8(e.Text));
  return out;
}

struct SortCase {
  const char* name;
  std::vector<std::string> input;  // UTF-8
  std::vector<std::string> sorted;
};

const SortCase kSortCases[] = {
    {"CaseInsensitive", {"кот б", "КИТ в", "Кат а"}, {"Кат а", "КИТ в", "кот б"}},
    {"CaseInsensitiveLatin", {"b x", "A x", "c x"}, {"A x", "b x", "c x"}},
    {"CyrillicAlphabetNotByteOrder",
     {"я", "э", "ю", "ъ", "ь", "ы", "щ", "а", "б", "в", "г", "д", "е", "ё", "ж", "з", "и", "й", "к", "л",
      "м", "н", "о", "п", "р", "с", "т", "у", "ф", "х", "ц", "ч", "ш"},
     {"а", "б", "в", "г", "д", "е", "ё", "ж", "з", "и", "й", "к", "л", "м", "н", "о", "п",
      "р", "с", "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ы", "ь", "э", "ю", "я"}},
    {"YoBesideYe", {"ЁЖ а", "ЕЛЬ а", "ЖУК а", "ДОМ а", "ЕЖ а"}, {"ДОМ а", "ЕЖ а", "ЕЛЬ а", "ЁЖ а", "ЖУК а"}},
    {"YoCaseInsensitive", {"ёж б", "ЁЖ а"}, {"ЁЖ а", "ёж б"}},
    {"SameWordStandsTogether",
     {"ОСАДА осада", "ОСА насекомое", "ОСАДОК след", "ОСА жалящее насекомое", "ОСА-2 тип"},
     {"ОСА жалящее насекомое", "ОСА насекомое", "ОСА-2 тип", "ОСАДА осада", "ОСАДОК след"}},
    {"BlankBeforeDigitsAndLetters", {"КОТ1 х", "КОТА х", "КОТ х"}, {"КОТ х", "КОТ1 х", "КОТА х"}},
    {"PrefixFirst", {"ОСАДА", "ОСА"}, {"ОСА", "ОСАДА"}},
    {"LatinBeforeCyrillic", {"кот", "cat"}, {"cat", "кот"}},
};

class WordListSortTest : public testing::TestWithParam<SortCase> {};

TEST_P(WordListSortTest, Order) {
  const SortCase& c = GetParam();
  EXPECT_EQ(Sorted(c.input), c.sorted);
}

INSTANTIATE_TEST_SUITE_P(Collation, WordListSortTest, testing::ValuesIn(kSortCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts that differ only in case compare equal alphabetically; the bytes
// decide, so any input order gives the same result.
TEST(WordListSort, SameOrderWhateverTheInputOrder) {
  std::vector<std::string> texts = {"оса б", "ОСА б", "Оса б", "оса а", "ОСА", "оса", "ёж", "Ёж", "ЕЖ"};
  const std::vector<std::string> first = Sorted(texts);
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    std::shuffle(texts.begin(), texts.end(), random);
    EXPECT_EQ(Sorted(texts), first);
  }
}

TEST(WordListSort, MarksTravelWithTheirEntries) {
  TWordList list;
  list.Add(Cp("ЯК бык"), false);
  list.Add(Cp("АИСТ птица"), true);
  list[0].Used = true;
  list.Sort();
  EXPECT_EQ(list[0].Text, Cp("АИСТ птица"));
  EXPECT_TRUE(list[0].Checked);
  EXPECT_FALSE(list[0].Used);
  EXPECT_FALSE(list[1].Checked);
  EXPECT_TRUE(list[1].Used);
}

TEST(WordList, RefusesEntriesBeyondTheIndexLimit) {
  TWordList list;
  for (size_t i = 0; i < kMaxWordListEntries; ++i) ASSERT_TRUE(list.Add("A b", true));
  EXPECT_FALSE(list.Add("B c", true));
  EXPECT_EQ(list.Count(), kMaxWordListEntries);
}

struct SplitCase {
  const char* name;
  std::string text;  // UTF-8
  std::string word;
  std::string explanation;
};

const SplitCase kSplitCases[] = {
    {"OneBlank", "ааре река в Швейцарии", "ааре", "река в Швейцарии"},
    {"TwoBlanks", "аарон  брат Моисея", "аарон", "брат Моисея"},
    {"NoBlank", "абв", "", ""},
    {"LeadingBlank", " кот зверь", "", "кот зверь"},
    {"TabsTrimmed", "\tкот\t зверь\t", "кот", "зверь"},
    {"Empty", "", "", ""},
};

class EntrySplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(EntrySplitTest, WordAndExplanation) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(EntryWord(Cp(c.text)), Cp(c.word));
  EXPECT_EQ(EntryExplanation(Cp(c.text)), Cp(c.explanation));
}

INSTANTIATE_TEST_SUITE_P(Split, EntrySplitTest, testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wl
