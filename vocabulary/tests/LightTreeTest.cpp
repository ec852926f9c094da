/*
 * Checks the word index against a brute-force scan of the same records. Expected tests every word
 * against a pattern and lists the matching indices, Children reads the values below the node a
 * lookup returned, and the two lists must be equal, order included. CheckBranch goes further and
 * walks the nodes themselves, recomputing from the words what each one should hold. Packed trees
 * stop branching early, so their lookups go through FindPacked, which also takes the word records
 * to compare the letters that have no nodes.
 */
#include "LightTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace wl {
namespace {

std::vector<TWordRecord> Records(const std::vector<std::string>& words) {
  std::vector<TWordRecord> records;
  for (const auto& w : words) records.push_back(TWordRecord::Of(w));
  return records;
}

// A failed lookup gives an empty list, so it compares equal to an Expected list without matches
// and needs no separate case in the tests.
std::vector<int> Children(const TLightTree& tree, TNodeRef node) {
  std::vector<int> values;
  if (node == kNoNode) return values;
  for (int i = 0; i < tree.ChildCount(node); ++i) values.push_back(tree.ChildValue(node, i));
  return values;
}

// '*' stands for exactly one letter, so the lengths must agree: "A*" matches "AB" but not "ABC".
bool Matches(const TWordRecord& word, const std::string& pattern) {
  if (word.Length != pattern.size()) return false;
  for (size_t i = 0; i < pattern.size(); ++i)
    if (pattern[i] != '*' && pattern[i] != word.Chars[i]) return false;
  return true;
}

// The scan runs in word order, so the indices ascend and a word held twice appears twice.
// Comparing with it therefore also fixes the order of the leaves.
std::vector<int> Expected(const std::vector<TWordRecord>& words, const std::string& pattern) {
  std::vector<int> indices;
  for (size_t j = 0; j < words.size(); ++j)
    if (Matches(words[j], pattern)) indices.push_back(static_cast<int>(j));
  return indices;
}

// The counter is declared before the tree because members are initialized in declaration order and
// the tree is constructed with the counter.
struct Index {
  TBranchCounter counter;
  TLightTree tree{counter};
  Index(const std::vector<TWordRecord>& words, int maxLength, bool pack) {
    for (int q = 1; q <= maxLength; ++q) tree.IndexLength(q, words, pack);
  }
};

// Every pattern over the letters "ABCX" and "*" of lengths 1..maxLength.
void ForEachPattern(int maxLength, const std::function<void(const std::string&)>& f) {
  // No word of the small vocabulary has an X, so patterns with it exercise failing lookups. With
  // five symbols, lengths 1 to 5 give 5 + 25 + 125 + 625 + 3125 = 3905 patterns.
  const std::string alphabet = "ABCX*";
  // A std::function, because the lambda calls itself by name, which a plain auto variable does not
  // allow in its own initializer.
  std::function<void(std::string)> grow = [&](std::string p) {
    if (!p.empty()) f(p);
    if (static_cast<int>(p.size()) == maxLength) return;
    for (char c : alphabet) grow(p + c);
  };
  grow("");
}

// The positions matter, since tests below name them: "ABC" stands at 2 and 6, and the words of
// length 3 are 2 to 6. Length 5 has a single word, which gives the packed tree a whole length to
// collapse.
const std::vector<std::string> kSmallVocabulary = {
    "AB", "BA", "ABC", "ACB", "BBB", "CAB", "ABC", "ABCA", "BCAB", "CCCC", "ACBA", "A", "B", "ABCAB",
};

TEST(LightTree, BothLookupsGiveExactlyTheMatchingWordsForEveryPattern) {
  const auto words = Records(kSmallVocabulary);
  const Index plain(words, 5, false), packed(words, 5, true);
  ForEachPattern(5, [&](const std::string& p) {
    const int len = static_cast<int>(p.size());
    const auto expected = Expected(words, p);
    EXPECT_EQ(Children(plain.tree, plain.tree.Find(p.data(), len)), expected) << p;
    EXPECT_EQ(Children(packed.tree, packed.tree.FindPacked(p.data(), len, words)), expected) << p;
  });
  EXPECT_LT(packed.tree.NodeCount(), plain.tree.NodeCount());
}

// Walks every node below a length node with the pattern its path spells
// ('*' for an any-letter node) and checks the index's invariants.
void CheckBranch(const TLightTree& tree, const std::vector<TWordRecord>& words, int q, bool packed,
                 TNodeRef node, const std::string& pattern) {
  SCOPED_TRACE("pattern " + pattern);
  // The path is padded to the full length to find the words below this node: "A" with q = 3
  // becomes "A**", which matches words 2, 3 and 6.
  const auto matching = Expected(words, pattern + std::string(q - pattern.size(), '*'));
  const auto values = Children(tree, node);
  if (matching.empty()) {
    // Only the chain of an empty length exists without a matching word.
    EXPECT_TRUE(Expected(words, std::string(q, '*')).empty());
    EXPECT_LE(values.size(), 1u);
    return;
  }
  if (tree.ChildrenAreLeaves(node)) {
    EXPECT_EQ(values, matching);  // a bucket's leaves, or a packed node's one leaf
    // A packed branch may end above full depth only when a single word is left. Two equal words
    // never get there, so they are separated from the rest down to the last letter.
    if (packed && static_cast<int>(pattern.size()) < q) {
      EXPECT_EQ(matching.size(), 1u);
    } else {
      EXPECT_EQ(static_cast<int>(pattern.size()), q);
    }
    return;
  }
  // An inner node of a packed tree must still have a choice to make; with one word left it should
  // have been collapsed into a leaf.
  if (packed) {
    EXPECT_GT(matching.size(), 1u);
  }
  // Fatal, because the next lines read values[0] and begin() + 1.
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values[0], 0);
  // The set yields the distinct next letters in ascending unsigned order, which the children after
  // the any-letter child (value 0) must follow. For "A" with q = 3 the next letters are B and C,
  // so the values are 0, 66, 67.
  std::set<int> letters;
  for (int j : matching) letters.insert(static_cast<unsigned char>(words[j].Chars[pattern.size()]));
  EXPECT_EQ(std::vector<int>(values.begin() + 1, values.end()), std::vector<int>(letters.begin(), letters.end()));
  for (int i = 0; i < tree.ChildCount(node); ++i)
    CheckBranch(tree, words, q, packed, tree.Child(node, i), pattern + (i == 0 ? '*' : static_cast<char>(values[i])));
}

TEST(LightTree, BranchesHoldExactlyTheInvariantsPackedAndUnpacked) {
  const auto words = Records(kSmallVocabulary);
  for (bool pack : {false, true}) {
    SCOPED_TRACE(pack ? "packed" : "unpacked");
    const Index index(words, 5, pack);
    for (int q = 1; q <= 5; ++q) {
      EXPECT_EQ(index.tree.Value(index.tree.LengthNode(q)), q);
      CheckBranch(index.tree, words, q, pack, index.tree.LengthNode(q), "");
    }
  }
}

TEST(LightTree, AllUnknownAndAllKnownPatterns) {
  const auto words = Records(kSmallVocabulary);
  const Index index(words, 5, false);
  // Every word of length 3 in ascending word index.
  EXPECT_EQ(Children(index.tree, index.tree.Find("***", 3)), (std::vector<int>{2, 3, 4, 5, 6}));
  // A word the vocabulary holds twice gives both entries.
  EXPECT_EQ(Children(index.tree, index.tree.Find("ABC", 3)), (std::vector<int>{2, 6}));
  EXPECT_EQ(index.tree.Find("XYZ", 3), kNoNode);
}

TEST(LightTree, PackedIndexCollapsesSingleWordsButNeverDuplicates) {
  const auto words = Records({"ABCD", "ABC", "ABC"});
  const Index index(words, 4, true);
  const TLightTree& tree = index.tree;
  // A length with exactly one word: its length node has a single leaf.
  const TNodeRef four = tree.LengthNode(4);
  EXPECT_TRUE(tree.ChildrenAreLeaves(four));
  EXPECT_EQ(Children(tree, four), (std::vector<int>{0}));
  // The length node itself is the answer, as there are no letter nodes below it. The known letters
  // A and C are compared with the word's record, and the X of the next pattern fails there.
  EXPECT_EQ(tree.FindPacked("A*C*", 4, words), four);
  EXPECT_EQ(tree.FindPacked("A*X*", 4, words), kNoNode);
  // The duplicated word keeps both indices.
  EXPECT_EQ(Children(tree, tree.FindPacked("***", 3, words)), (std::vector<int>{1, 2}));
}

TEST(LightTree, LengthsWithoutWordsAndAboveTheIndexFindNothing) {
  const auto words = Records({"AB", "ABCD"});
  for (bool pack : {false, true}) {
    const Index index(words, 5, pack);
    // Lengths 1, 3 and 5 lie within the index but have no words, so even patterns of nothing but
    // '*' must fail.
    for (const char* p : {"*", "***", "A**", "*****"}) {
      const int len = static_cast<int>(std::string(p).size());
      EXPECT_EQ(index.tree.Find(p, len), kNoNode) << p;
      EXPECT_EQ(index.tree.FindPacked(p, len, words), kNoNode) << p;
    }
    EXPECT_EQ(index.tree.Find("******", 6), kNoNode);
    EXPECT_EQ(index.tree.Find("", 0), kNoNode);
  }
}

TEST(LightTree, BranchCounterCountsLetterBranchesAndCollapses) {
  // "AB": patterns A*, *B, AB: letter nodes A (depth 1), B under "*", B under A.
  const auto words = Records({"AB"});
  TBranchCounter counter;
  TLightTree plain(counter);
  plain.IndexLength(1, words, false);
  plain.IndexLength(2, words, false);
  EXPECT_EQ(counter.Value, 3);
  TLightTree packed(counter);  // the counter is shared and keeps growing
  packed.IndexLength(1, words, true);
  packed.IndexLength(2, words, true);
  // The packed tree has to add at least one to the 3 already counted, but fewer than the three
  // branches of the plain tree, so the total is 4 or 5.
  EXPECT_GT(counter.Value, 3);
  EXPECT_LT(counter.Value, 6);
}

TEST(LightTree, FreeNodesEmptiesTheIndex) {
  const auto words = Records(kSmallVocabulary);
  Index index(words, 3, false);
  index.tree.FreeNodes();
  EXPECT_EQ(index.tree.NodeCount(), 0u);
  // Length 3 was indexed and has five words, so this lookup would succeed if the length node
  // survived.
  EXPECT_EQ(index.tree.Find("***", 3), kNoNode);
}

}  // namespace
}  // namespace wl
