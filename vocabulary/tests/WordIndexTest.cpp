// The word index against the letter tree it replaces: for every pattern the
// same word indices in the same order, in both memory modes of the tree.

#include "WordIndex.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "LightTree.h"
#include "Vocabulary.h"

namespace wl {
namespace {

std::vector<TWordRecord> Records(const std::vector<std::string>& words) {
  std::vector<TWordRecord> records;
  for (const auto& w : words) records.push_back(TWordRecord::Of(w));
  return records;
}

std::vector<int> FromIndex(const TWordIndex& index, const std::string& p) {
  std::vector<std::uint16_t> found;
  index.Find(p.data(), static_cast<int>(p.size()), found);
  return {found.begin(), found.end()};
}

std::vector<int> FromTree(const TLightTree& tree, const std::vector<TWordRecord>& words, bool pack,
                          const std::string& p) {
  const int len = static_cast<int>(p.size());
  const TNodeRef node = pack ? tree.FindPacked(p.data(), len, words) : tree.Find(p.data(), len);
  std::vector<int> found;
  for (int i = 0; node != kNoNode && i < tree.ChildCount(node); ++i) found.push_back(tree.ChildValue(node, i));
  return found;
}

// Both trees and the word index over the same records, lengths 1..lengths.
struct TIndexes {
  const std::vector<TWordRecord>& words;
  TBranchCounter counter;
  TLightTree plain{counter};
  TLightTree packed{counter};
  TWordIndex index;
  TIndexes(const std::vector<TWordRecord>& records, int lengths) : words(records) {
    for (int q = 1; q <= lengths; ++q) {
      plain.IndexLength(q, words, false);
      packed.IndexLength(q, words, true);
    }
    EXPECT_TRUE(index.Build(words, lengths));
  }
  void ExpectSame(const std::string& p) const {
    const auto expected = FromTree(plain, words, false, p);
    EXPECT_EQ(FromTree(packed, words, true, p), expected) << p;
    EXPECT_EQ(FromIndex(index, p), expected) << p;
  }
};

// Every pattern over alphabet (with '*') of lengths 1..maxLength.
void ForEachPattern(const std::string& alphabet, int maxLength, const std::function<void(const std::string&)>& f) {
  std::function<void(std::string)> grow = [&](std::string p) {
    if (!p.empty()) f(p);
    if (static_cast<int>(p.size()) == maxLength) return;
    for (char c : alphabet) grow(p + c);
  };
  grow("");
}

// Small vocabularies where every pattern can be tried: duplicates, lengths
// without words, a length with one word, an index longer than every word.
struct SmallCase {
  const char* name;
  std::vector<std::string> words;
  int lengths;
};

const SmallCase kSmallCases[] = {
    {"Mixed", {"AB", "BA", "ABC", "ACB", "BBB", "CAB", "ABC", "ABCA", "BCAB", "CCCC", "ACBA", "A", "B", "ABCAB"}, 5},
    {"Duplicates", {"ABC", "ABC", "ABC", "ACB", "AB", "AB"}, 3},
    {"LengthsWithoutWords", {"AB", "ABCD", "CBAD"}, 5},
    {"OneWordOfALength", {"ABCAB", "AB", "BA", "CC"}, 5},
    {"AboveTheLongestWord", {"AB", "CA", "ABC"}, 6},
    {"NoWords", {}, 4},
    // A '*' in a record, an empty record, one longer than the index.
    {"MalformedRecords", {"A*B", "", "ABCDEFGHIJ", "B*"}, 4},
};

class WordIndexSmallTest : public testing::TestWithParam<SmallCase> {};

TEST_P(WordIndexSmallTest, EveryPatternFindsWhatTheLetterTreeFinds) {
  const SmallCase& c = GetParam();
  const auto words = Records(c.words);
  const TIndexes indexes(words, c.lengths);
  ForEachPattern("ABCX*", c.lengths + 1, [&](const std::string& p) { indexes.ExpectSame(p); });
  EXPECT_EQ(indexes.index.LengthCount(), c.lengths);
  for (const std::string& p : {std::string(), std::string("\x01"), std::string("A\xFF"), std::string("A\0", 2)})
    indexes.ExpectSame(p);
  EXPECT_EQ(FromIndex(indexes.index, std::string("\0B", 2)), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Vocabularies, WordIndexSmallTest, testing::ValuesIn(kSmallCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Patterns cut from the vocabulary's own words (so that most find
// something), with random letters now and then (so that some find nothing).
std::vector<std::string> SamplePatterns(const std::vector<TWordRecord>& words, int lengths, int count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::string> patterns;
  while (static_cast<int>(patterns.size()) < count) {
    const TWordRecord& w = words[random() % words.size()];
    if (w.Length < 1 || w.Length > lengths) continue;
    std::string p(w.Word());
    const unsigned known = random() % 4;  // about 0, 1/4, 1/2 or 3/4 of the letters known
    for (char& ch : p) {
      if (random() % 4 >= known) ch = '*';
      else if (random() % 16 == 0) ch = static_cast<char>(0xC0 + random() % 32);
    }
    patterns.push_back(p);
  }
  return patterns;
}

TEST(WordIndex, BuiltinVocabularyFindsWhatTheLetterTreeFindsInBothModes) {
  // The unpacked tree takes 2 to the power of the length per word: it is
  // compared up to 12 letters, the packed one up to the longest word.
  for (const auto& [rows, maxLength, pack] : {std::tuple{12, 12, false}, std::tuple{20, 20, true}}) {
    SCOPED_TRACE(pack ? "packed" : "unpacked");
    TProjectSettings settings;
    settings.SetGridRows(rows);
    settings.SetGridCols(rows);
    settings.SetMaxWordLength(maxLength);
    settings.SetMemoryMode(pack ? 1 : 0);
    TSilentUserInterface ui;
    TSilentPreparationProgress progress;
    TBranchCounter counter;
    TVocabulary withTree(counter, settings, ui), withIndex(counter, settings, ui);
    withTree.SetIndexKind(TIndexKind::ikLetterTree);
    withTree.PrepareVocabulary(settings, progress);
    withIndex.PrepareVocabulary(settings, progress);
    ASSERT_EQ(withTree.Words().size(), withIndex.Words().size());
    const int lengths = withIndex.L();
    ASSERT_EQ(withTree.L(), lengths);
    const TLightTree& tree = *withTree.Tree();
    const TWordIndex& index = *withIndex.Index();
    int found = 0;
    for (const std::string& p : SamplePatterns(withIndex.Words(), lengths, 20000, 7)) {
      const auto expected = FromTree(tree, withTree.Words(), pack, p);
      found += !expected.empty();
      ASSERT_EQ(FromIndex(index, p), expected) << p;
    }
    EXPECT_GT(found, 10000);
    for (int q = 1; q <= lengths + 2; ++q)
      EXPECT_EQ(FromIndex(index, std::string(q, '*')), FromTree(tree, withTree.Words(), pack, std::string(q, '*')));
  }
}

TEST(WordIndex, LookupWalksTheMatchesByRankFromAnyPoint) {
  const auto words = Records({"AB", "ABC", "XBC", "ABD", "AXC", "ABC"});
  TWordIndex index;
  ASSERT_TRUE(index.Build(words, 3));
  ASSERT_EQ(std::vector<int>(index.WordsOfLength(3).begin(), index.WordsOfLength(3).end()),
            (std::vector<int>{1, 2, 3, 4, 5}));
  TWordIndex::TLookup lookup;
  ASSERT_TRUE(index.Lookup("*BC", 3, lookup));
  EXPECT_EQ(index.NextMatch(lookup, 0), 0);  // ABC
  EXPECT_EQ(index.NextMatch(lookup, 1), 1);  // XBC
  EXPECT_EQ(index.NextMatch(lookup, 2), 4);  // the second ABC
  EXPECT_EQ(index.WordAt(3, 4), 5);
  EXPECT_EQ(index.NextMatch(lookup, 5), -1);
  ASSERT_TRUE(index.Lookup("***", 3, lookup));
  EXPECT_EQ(index.NextMatch(lookup, 4), 4);
  EXPECT_EQ(index.NextMatch(lookup, 5), -1);  // no bit past the last word counts
  EXPECT_FALSE(index.Lookup("Q**", 3, lookup));
  EXPECT_FALSE(index.Lookup("**A", 3, lookup));  // A occurs, but never there
  EXPECT_EQ(index.NextMatch(lookup, 0), -1);
  EXPECT_FALSE(index.Lookup("****", 4, lookup));
}

TEST(WordIndex, LetterSetsAreTheBitsetsOfTheWordsByRank) {
  // 70 words of length 2, so that a bitset takes two blocks.
  std::vector<std::string> list;
  for (int i = 0; i < 70; ++i) list.push_back(std::string(1, static_cast<char>('A' + i % 3)) + (i == 69 ? "Z" : "Y"));
  list.push_back("ABC");
  const auto words = Records(list);
  TWordIndex index;
  ASSERT_TRUE(index.Build(words, 3));
  ASSERT_EQ(index.BlockCount(2), 2);
  const auto a = index.LetterSet(2, 1, 'A');
  ASSERT_EQ(a.size(), 2u);
  for (int r = 0; r < 128; ++r)
    EXPECT_EQ((a[r / 64] >> (r % 64)) & 1, r < 70 && r % 3 == 0 ? 1u : 0u) << r;
  const auto z = index.LetterSet(2, 2, 'Z');
  EXPECT_EQ(z[0], 0u);
  EXPECT_EQ(z[1], TWordIndex::TBlock{1} << 5);  // rank 69
  // A letter nobody has there, or at all: zero blocks of the same size.
  for (const auto& none : {index.LetterSet(2, 1, 'Z'), index.LetterSet(2, 2, 'Q')}) {
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[0] | none[1], 0u);
  }
  EXPECT_EQ(index.LetterSet(3, 3, 'C').size(), 1u);
  EXPECT_EQ(index.LetterSet(3, 3, 'C')[0], 1u);
  EXPECT_TRUE(index.LetterSet(1, 1, 'A').empty());  // a length without words
  EXPECT_TRUE(index.LetterSet(4, 1, 'A').empty());  // above the index
  EXPECT_TRUE(index.WordsOfLength(0).empty());
  EXPECT_TRUE(index.WordsOfLength(4).empty());
}

TEST(WordIndex, RefusesToGrowPastItsBudget) {
  const auto words = Records({"ABC", "BCA", "CAB", "AB"});
  TWordIndex index;
  ASSERT_TRUE(index.Build(words, 3));
  const std::size_t needed = index.MemoryBytes();
  EXPECT_FALSE(index.Build(words, 3, needed - 1));
  EXPECT_EQ(index.MemoryBytes(), needed);  // what it would have taken
  EXPECT_EQ(index.LengthCount(), 0);
  EXPECT_EQ(FromIndex(index, "***"), std::vector<int>{});
  EXPECT_TRUE(index.Build(words, 3, needed));
  EXPECT_EQ(FromIndex(index, "***"), (std::vector<int>{0, 1, 2}));
}

TEST(WordIndex, GrowsLinearlyWithTheVocabulary) {
  // 20,000 random words of 20 letters: the letter tree would hold 2^20
  // leaves per word.
  std::mt19937 random(3);
  std::vector<std::string> list;
  for (int i = 0; i < 20000; ++i) {
    std::string w;
    for (int k = 0; k < 20; ++k) w += static_cast<char>(0xC0 + random() % 32);
    list.push_back(w);
  }
  TWordIndex index;
  ASSERT_TRUE(index.Build(Records(list), 20));
  // 20 positions x 32 letters x 20,000 bits, and the words themselves.
  EXPECT_LT(index.MemoryBytes(), 20u * 32 * 20000 / 8 + 20000 * 2 + 64 * 1024);
  EXPECT_EQ(index.WordsOfLength(20).size(), 20000u);
}

}  // namespace
}  // namespace wl
