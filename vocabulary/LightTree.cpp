/*
 * Builds, one word length at a time, a tree that tells which words fit a pattern of letters and
 * '*'. IndexLength puts the words of a length under the path of any-letter nodes, spreads each
 * into the branches of its own letters, collapses single-word branches if asked, and freezes the
 * result into flat arrays, which are all that lookups read. The building buffers are then dropped.
 * Vectors grow through MakeRoom, which throws when the byte budget would be passed. Children stay
 * sorted by value, the any-letter child with value 0 first, and both spreading and lookup rely on
 * that.
 */
#include "LightTree.h"

#include <algorithm>
#include <cassert>
#include <span>

namespace wl {
namespace {

// Positions count from 1, like depths in the tree. The unsigned cast matters for letters from 128
// up: as a signed char, byte 0xC0 would widen to 65472 instead of 192.
unsigned char LetterAt(const TWordRecord& record, int position) {
  return static_cast<unsigned char>(record.Chars[position - 1]);
}

template <class T>
std::size_t BytesOf(const std::vector<T>& v) {
  // Capacity and not size, because a vector's spare room takes memory too.
  return v.capacity() * sizeof(T);
}

}  // namespace

template <class T>
void TLightTree::MakeRoom(std::vector<T>& v, std::size_t more) {
  if (v.size() + more <= v.capacity()) return;
  const std::size_t capacity = std::max(v.size() + more, 2 * v.capacity());
  // While reserve moves the elements, the old and the new buffer exist together, so the whole new
  // capacity counts on top of what is allocated. With 100 bytes in use, a full vector of 10
  // four-byte items asks for 80 more, and a budget under 180 throws before anything has changed.
  if (AllocatedBytes() + capacity * sizeof(T) > byteBudget_) throw TTreeBudgetPassed{};
  v.reserve(capacity);
}

// ---- Building -------------------------------------------------------------

std::uint16_t TLightTree::EntryValue(std::uint32_t entry) const {
  // An entry is either a word index with kLeafBit set or the id of a node in building_. Both yield
  // the key that children are sorted by.
  return (entry & kLeafBit) ? static_cast<std::uint16_t>(entry & ~kLeafBit) : building_[entry].Value;
}

void TLightTree::PushChild(std::uint32_t node, std::uint32_t entry) {
  TLightTreeNode& n = building_[node];
  // Children live in blocks of 1, 2, 4 and so on, and a full block moves to one twice as large: a
  // third child finds Size 2 and CapacityLog 1 and gets a block of 4. A node without children owns
  // no block yet, hence the test for Size 0.
  if (n.Size == (1u << n.CapacityLog) || n.Size == 0) {
    const std::uint8_t log = n.Size == 0 ? 0 : static_cast<std::uint8_t>(n.CapacityLog + 1);
    std::uint32_t offset;
    // A block that another node has outgrown is used before the pool grows. Blocks are known by
    // offset, since growth may move the pool.
    if (!freeBlocks_[log].empty()) {
      offset = freeBlocks_[log].back();
      freeBlocks_[log].pop_back();
    } else {
      MakeRoom(childPool_, std::size_t{1} << log);
      offset = static_cast<std::uint32_t>(childPool_.size());
      childPool_.resize(childPool_.size() + (std::size_t{1} << log));
    }
    if (n.Size > 0) {
      MakeRoom(freeBlocks_[n.CapacityLog], 1);
      std::copy_n(childPool_.begin() + n.Offset, n.Size, childPool_.begin() + offset);
      freeBlocks_[n.CapacityLog].push_back(n.Offset);
    }
    n.Offset = offset;
    n.CapacityLog = log;
  }
  childPool_[n.Offset + n.Size++] = entry;
}

void TLightTree::InsertChild(std::uint32_t node, std::uint32_t entry, std::uint16_t value) {
  PushChild(node, entry);
  // Fetched only after the push, which may have moved the block or the whole pool.
  std::uint32_t* children = ChildrenBegin(node);
  for (auto i = ChildrenSize(node) - 1; i > 0 && value < EntryValue(children[i - 1]); --i)
    std::swap(children[i], children[i - 1]);
}

std::uint32_t TLightTree::AddChild(std::uint32_t parent, std::uint16_t value) {
  const auto id = static_cast<std::uint32_t>(building_.size());
  MakeRoom(building_, 1);
  building_.push_back(TLightTreeNode{parent, value});
  if (parent != kNoParent) InsertChild(parent, id, value);  // else a length node: its branch's root
  return id;
}

std::uint32_t TLightTree::AddSibling(std::uint32_t node, std::uint16_t value) {
  return AddChild(building_[node].Parent, value);
}

void TLightTree::AddLeaf(std::uint32_t bucket, std::uint16_t wordIndex) {
  InsertChild(bucket, kLeafBit | wordIndex, wordIndex);
}

// The length node is at depth 0, the node for the first letter at 1, and a bucket at the word
// length.
int TLightTree::Depth(std::uint32_t node) const {
  int depth = 0;
  for (auto p = building_[node].Parent; p != kNoParent; p = building_[p].Parent) ++depth;
  return depth;
}

// For every any-letter position of the bucket's pattern, from the last
// upward, every word of the bucket also joins the branch in which that
// position holds the word's own letter.
void TLightTree::ExpandBucket(std::uint32_t bucket) {
  for (auto cur = bucket; building_[cur].Parent != kNoParent && building_[cur].Value == 0;
       cur = building_[cur].Parent) {
    const auto leafCount = ChildrenSize(bucket);
    // ChildrenBegin is asked anew for each leaf, because spreading the previous one may have moved
    // the pool.
    for (std::uint32_t k = 0; k < leafCount; ++k) SpreadLeaf(bucket, cur, EntryValue(ChildrenBegin(bucket)[k]));
  }
}

// One word of bucket at the any-letter position of cur. A bucket that gets
// a new word spreads just that word further: its older words have been
// spread already, so going over them again would change nothing.
void TLightTree::SpreadLeaf(std::uint32_t bucket, std::uint32_t cur, std::uint16_t wordIndex) {
  const int d = Depth(cur);
  const std::uint16_t c = LetterAt((*words_)[wordIndex], d);
  const auto parent = building_[cur].Parent;

  const std::uint32_t* siblings = ChildrenBegin(parent);
  const std::uint32_t* siblingsEnd = siblings + ChildrenSize(parent);
  const auto it = std::lower_bound(siblings, siblingsEnd, c,
                                   [&](std::uint32_t e, std::uint16_t v) { return EntryValue(e) < v; });
  const bool exists = it != siblingsEnd && EntryValue(*it) == c;
  std::uint32_t target;
  if (exists && ChildrenSize(*it) > 0) {
    // Follow the any-letter children down to the branch's bucket.
    target = *it;
    while (ChildrenSize(target) > 0 && !(FirstChild(target) & kLeafBit)) target = FirstChild(target);
    const std::uint32_t* leaves = ChildrenBegin(target);
    // Leaves are sorted by word index and all carry kLeafBit, so raw entries can be compared. A
    // word already here is not added twice.
    if (std::binary_search(leaves, leaves + ChildrenSize(target), kLeafBit | wordIndex)) return;
  } else {
    // AddSibling may move the pool, so siblings and it must not be used after this.
    target = exists ? *it : AddSibling(cur, c);
    ++counter_.Value;
    if (yield_.Call && ++branchesSinceYield_ >= yield_.Every) {
      branchesSinceYield_ = 0;
      yield_.Call();
    }
    // The new branch needs an any-letter node for each remaining position, so that its bucket lies
    // as deep as the others: three nodes for length 5 and d 2.
    for (int i = Depth(bucket) - d; i > 0; --i) target = AddChild(target, 0);
  }
  AddLeaf(target, wordIndex);
  // The climb stops at the letter just placed, so only later positions are spread and each pattern
  // is reached by one route. CAT goes from *** to **T, to *A* and on to *AT, and to C** and on to
  // C*T, CA* and CAT: eight buckets with *** itself.
  for (auto up = target; building_[up].Parent != kNoParent && building_[up].Value == 0;
       up = building_[up].Parent)
    SpreadLeaf(target, up, wordIndex);
}

// Collapses, bottom-up, every node that only one word index matches into a
// single leaf holding that index, retrying the parent after each collapse.
void TLightTree::PackNode(std::uint32_t node) {
  for (std::uint32_t i = 0; i < ChildrenSize(node); ++i) {
    const auto child = ChildrenBegin(node)[i];
    if (child & kLeafBit) continue;
    const auto childCount = ChildrenSize(child);
    if (childCount == 1) {
      // Two children are the any-letter one and a single letter, so both match the same words; if
      // one holds a single word, so does the other, and one leaf replaces both. A length without
      // words is a chain of only children and stays as it is.
      if (ChildrenSize(node) == 2) {
        const auto word = EntryValue(FirstChild(child));
        ChildrenBegin(node)[0] = kLeafBit | word;
        building_[node].Size = 1;
        --counter_.Value;
        // The parent may be ready to collapse now. For a lone CAT the node of ** goes first, then
        // that of *, then the length node, left with CAT as its only leaf.
        if (building_[node].Parent != kNoParent) PackNode(building_[node].Parent);
      }
    } else if (childCount >= 2) {
      PackNode(child);
    }
  }
}

void TLightTree::AppendFrozen(std::uint32_t from) {
  MakeRoom(first_, 1);
  MakeRoom(count_, 1);
  MakeRoom(value_, 1);
  MakeRoom(freezeSources_, 1);
  first_.push_back(0);
  count_.push_back(0);
  value_.push_back(building_[from].Value);
  freezeSources_.push_back(from);
}

// Copies a finished branch into the compact index, breadth first, so that
// every node's children stand side by side: the nodes are frozen in the
// order they are appended.
TNodeRef TLightTree::Freeze(std::uint32_t lengthNode) {
  const auto root = static_cast<TNodeRef>(first_.size());
  freezeSources_.clear();
  AppendFrozen(lengthNode);
  // The arrays serve as their own queue: first_ grows while the loop runs. freezeSources_ starts
  // afresh for each length, hence the index to - root.
  for (TNodeRef to = root; to < first_.size(); ++to) {
    const std::uint32_t from = freezeSources_[to - root];
    const std::uint32_t size = ChildrenSize(from);
    if (size == 0) continue;
    const std::uint32_t* children = ChildrenBegin(from);
    // A node's children are all leaves or all nodes, so the first one decides. With kLeafChildren
    // set, first_ points into leaves_, otherwise into the node arrays.
    if (children[0] & kLeafBit) {
      MakeRoom(leaves_, size);
      first_[to] = static_cast<std::uint32_t>(leaves_.size());
      count_[to] = kLeafChildren | size;
      for (auto e : std::span(children, size)) {
        assert(e & kLeafBit);
        leaves_.push_back(EntryValue(e));
      }
      continue;
    }
    first_[to] = static_cast<std::uint32_t>(first_.size());
    count_[to] = size;
    for (auto e : std::span(children, size)) {
      assert(!(e & kLeafBit));
      AppendFrozen(e);
    }
  }
  return root;
}

// Leaves hold 16-bit word indexes, so the words indexed must stand below place 65536. The list is
// borrowed for the call only.
void TLightTree::IndexLength(int q, const std::vector<TWordRecord>& words, bool pack, std::size_t byteBudget,
                             TTreeYield yield) {
  assert(q == LengthCount() + 1 && "lengths are indexed in ascending order from 1");
  words_ = &words;
  byteBudget_ = byteBudget;
  yield_ = std::move(yield);
  branchesSinceYield_ = 0;
  building_.clear();
  try {
    const auto length = AddChild(kNoParent, static_cast<std::uint16_t>(q));
    auto bucket = length;
    for (int i = 0; i < q; ++i) bucket = AddChild(bucket, 0);
    for (std::size_t j = 0; j < words.size(); ++j)
      if (words[j].Length == q) AddLeaf(bucket, static_cast<std::uint16_t>(j));
    ExpandBucket(bucket);
    if (pack) PackNode(length);
    const TNodeRef root = Freeze(length);
    MakeRoom(lengthNodes_, 1);
    // Recorded last, with room already made, so lookups cannot reach a length whose building
    // threw.
    lengthNodes_.push_back(root);
  } catch (...) {
    ReleaseBuilding();
    throw;
  }
  ReleaseBuilding();
}

void TLightTree::ReleaseBuilding() {
  // Swapping with an empty vector gives the memory back, which clear would not do.
  std::vector<TLightTreeNode>().swap(building_);
  std::vector<std::uint32_t>().swap(childPool_);
  for (auto& blocks : freeBlocks_) std::vector<std::uint32_t>().swap(blocks);
  std::vector<std::uint32_t>().swap(freezeSources_);
  words_ = nullptr;
  yield_ = {};
}

void TLightTree::FreeNodes() {
  std::vector<std::uint32_t>().swap(first_);
  std::vector<std::uint32_t>().swap(count_);
  std::vector<std::uint16_t>().swap(value_);
  std::vector<std::uint16_t>().swap(leaves_);
  lengthNodes_.clear();
}

// ---- Lookup -----------------------------------------------------------------

int TLightTree::ChildCount(TNodeRef node) const { return static_cast<int>(count_[node] & kCountMask); }

// The result is a word index when the children are leaves, else a letter or 0 for any letter. The
// caller keeps i from 0 to ChildCount - 1.
std::uint16_t TLightTree::ChildValue(TNodeRef node, int i) const {
  const auto index = first_[node] + static_cast<std::uint32_t>(i);
  return (count_[node] & kLeafChildren) ? leaves_[index] : value_[index];
}

std::uint16_t TLightTree::Value(TNodeRef node) const { return value_[node]; }

bool TLightTree::ChildrenAreLeaves(TNodeRef node) const { return (count_[node] & kLeafChildren) != 0; }

// Goes down one level for each pattern character and reports in depth how many it used. A length
// not indexed, a letter without a branch and a length without words all give kNoNode.
TNodeRef TLightTree::Descend(const char* pattern, int len, int& depth) const {
  if (len < 1 || len > LengthCount()) return kNoNode;
  TNodeRef node = lengthNodes_[len - 1];
  depth = 0;
  // Stops at the bucket, or early at a node whose only child is a leaf.
  while (depth < len && !(count_[node] == (kLeafChildren | 1u))) {
    const std::uint32_t count = count_[node] & kCountMask;
    if (count == 0 || (count_[node] & kLeafChildren)) return kNoNode;
    const auto ch = static_cast<unsigned char>(pattern[depth]);
    if (ch == '*') {
      node = first_[node];
    } else {
      // The any-letter child stands first and is skipped; the letters after it are sorted, so they
      // can be bisected.
      const auto begin = value_.begin() + first_[node] + 1;
      const auto end = value_.begin() + first_[node] + count;
      const auto it = std::lower_bound(begin, end, static_cast<std::uint16_t>(ch));
      if (it == end || *it != ch) return kNoNode;
      node = static_cast<TNodeRef>(it - value_.begin());
    }
    ++depth;
  }
  return ChildCount(node) == 0 ? kNoNode : node;
}

// Letters after an early stop go unchecked here; FindPacked compares them with the word.
TNodeRef TLightTree::Find(const char* pattern, int len) const {
  int depth = 0;
  return Descend(pattern, len, depth);
}

TNodeRef TLightTree::FindPacked(const char* pattern, int len, const std::vector<TWordRecord>& words) const {
  int depth = 0;
  const TNodeRef node = Descend(pattern, len, depth);
  if (node == kNoNode || depth >= len) return node;
  // The stop came early at a single word, so the rest of the pattern is compared directly: C*T
  // stopped at depth 1 on CAT still checks positions 2 and 3.
  const TWordRecord& word = words[ChildValue(node, 0)];
  for (int i = depth + 1; i <= len; ++i)
    if (pattern[i - 1] != '*' && static_cast<unsigned char>(pattern[i - 1]) != LetterAt(word, i)) return kNoNode;
  return node;
}

std::size_t TLightTree::NodeCount() const { return first_.size() + leaves_.size(); }

std::size_t TLightTree::MemoryBytes() const {
  return BytesOf(first_) + BytesOf(count_) + BytesOf(value_) + BytesOf(leaves_) + BytesOf(lengthNodes_);
}

// Includes the building buffers, so that MakeRoom limits the peak and not just the finished index.
std::size_t TLightTree::AllocatedBytes() const {
  std::size_t bytes = MemoryBytes() + BytesOf(building_) + BytesOf(childPool_) + BytesOf(freezeSources_);
  for (const auto& blocks : freeBlocks_) bytes += BytesOf(blocks);
  return bytes;
}

}  // namespace wl
