#pragma once
// The letter tree: for each word length, every combination of known and
// unknown letter positions that at least one word matches, so that a lookup
// by pattern returns all matching words at once, in ascending word index.
//
// A branch is built node by node (AddChild, ExpandBucket, PackNode) and then
// frozen into a compact read-only form in which every node's children lie
// side by side, so a lookup's result is addressed by position.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "WordRecord.h"

namespace wl {

using TNodeRef = std::uint32_t;
inline constexpr TNodeRef kNoNode = 0xFFFFFFFFu;

// The count of letter branches, shared by every tree of an open project.
struct TBranchCounter {
  long long Value = 0;
};

// Thrown by IndexLength before the tree would hold more bytes than its budget.
struct TTreeBudgetPassed {};

// Called while a length is indexed, after every Every new branches (the
// branch of a long word length takes minutes). It may throw to end the
// indexing: the length then gets no branch.
struct TTreeYield {
  std::function<void()> Call;
  long long Every = 0;
};

class TLightTree {
public:
  explicit TLightTree(TBranchCounter& counter) : counter_(counter) {}

  // Builds the branch of word length q over all records; lengths are
  // indexed in ascending order from 1. With pack, the branch is packed:
  // every node that a single word index matches keeps just that leaf.
  // Throws TTreeBudgetPassed (the length gets no branch) instead of making
  // the tree hold more than byteBudget bytes (AllocatedBytes, counted
  // before each block is taken: while a block grows, the old one and the
  // new one are both held).
  void IndexLength(int q, const std::vector<TWordRecord>& words, bool pack,
                   std::size_t byteBudget = std::numeric_limits<std::size_t>::max(), TTreeYield yield = {});
  // Releases every node.
  void FreeNodes();

  // pattern holds len characters, position 1 first; '*' is an unknown letter.
  TNodeRef Find(const char* pattern, int len) const;
  // For a packed index; compares the rest of the pattern against words.
  TNodeRef FindPacked(const char* pattern, int len, const std::vector<TWordRecord>& words) const;

  int ChildCount(TNodeRef node) const;
  std::uint16_t ChildValue(TNodeRef node, int i) const;

  // Read access for tests and statistics.
  int LengthCount() const { return static_cast<int>(lengthNodes_.size()); }
  TNodeRef LengthNode(int q) const { return lengthNodes_.at(q - 1); }
  std::uint16_t Value(TNodeRef node) const;
  // Child i of a node whose children are nodes, not leaves.
  TNodeRef Child(TNodeRef node, int i) const { return first_[node] + static_cast<TNodeRef>(i); }
  bool ChildrenAreLeaves(TNodeRef node) const;
  // Inner nodes plus leaves, and the bytes they take.
  std::size_t NodeCount() const;
  std::size_t MemoryBytes() const;
  // The bytes of every block the tree holds: the index, and while a length
  // is indexed the branch under construction.
  std::size_t AllocatedBytes() const;

private:
  // A node of the branch under construction. Its child entries lie in
  // childPool_ (Size of them at Offset, room for 1 << CapacityLog); an
  // entry is the index of another building node or, with kLeafBit set, a
  // word index.
  struct TLightTreeNode {
    std::uint32_t Parent;
    std::uint16_t Value;
    std::uint8_t CapacityLog = 0;
    std::uint32_t Offset = 0;
    std::uint32_t Size = 0;
  };
  static constexpr std::uint32_t kLeafBit = 0x80000000u;
  static constexpr std::uint32_t kNoParent = 0xFFFFFFFFu;

  std::uint32_t* ChildrenBegin(std::uint32_t node) { return childPool_.data() + building_[node].Offset; }
  const std::uint32_t* ChildrenBegin(std::uint32_t node) const { return childPool_.data() + building_[node].Offset; }
  std::uint32_t ChildrenSize(std::uint32_t node) const { return building_[node].Size; }
  std::uint32_t FirstChild(std::uint32_t node) const { return childPool_[building_[node].Offset]; }
  // Appends an entry, moving the node's entries to a larger block when full.
  void PushChild(std::uint32_t node, std::uint32_t entry);
  // Appends an entry and moves it towards the front past larger values.
  void InsertChild(std::uint32_t node, std::uint32_t entry, std::uint16_t value);

  // Building (on nodes_ of the current branch).
  std::uint32_t AddChild(std::uint32_t parent, std::uint16_t value);
  std::uint32_t AddSibling(std::uint32_t node, std::uint16_t value);
  void AddLeaf(std::uint32_t bucket, std::uint16_t wordIndex);
  int Depth(std::uint32_t node) const;
  std::uint16_t EntryValue(std::uint32_t entry) const;
  void ExpandBucket(std::uint32_t bucket);
  void SpreadLeaf(std::uint32_t bucket, std::uint32_t cur, std::uint16_t wordIndex);
  void PackNode(std::uint32_t node);
  TNodeRef Freeze(std::uint32_t lengthNode);

  // The descent shared by both lookups: the node reached and its depth.
  TNodeRef Descend(const char* pattern, int len, int& depth) const;

  // Drops the state of a branch under construction.
  void ReleaseBuilding();
  // Makes room for more elements in v, growing it as push_back would,
  // unless that passes the byte budget (TTreeBudgetPassed).
  template <class T>
  void MakeRoom(std::vector<T>& v, std::size_t more);
  // Appends a frozen node for the building node from.
  void AppendFrozen(std::uint32_t from);

  TBranchCounter& counter_;
  std::size_t byteBudget_ = 0;
  TTreeYield yield_;
  long long branchesSinceYield_ = 0;
  const std::vector<TWordRecord>* words_ = nullptr;
  std::vector<TLightTreeNode> building_;
  std::vector<std::uint32_t> childPool_;
  // Blocks given up by nodes that grew, by capacity (log 2), for reuse.
  std::vector<std::uint32_t> freeBlocks_[32];
  // While a branch is frozen: the building node of each of its frozen nodes.
  std::vector<std::uint32_t> freezeSources_;

  // The frozen index: node i's children are nodes first_[i].. (or leaves
  // leaves_[first_[i]]..) and there are count_[i] & kCountMask of them.
  static constexpr std::uint32_t kLeafChildren = 0x80000000u;
  static constexpr std::uint32_t kCountMask = 0x7FFFFFFFu;
  std::vector<std::uint32_t> first_;
  std::vector<std::uint32_t> count_;
  std::vector<std::uint16_t> value_;
  std::vector<std::uint16_t> leaves_;
  std::vector<TNodeRef> lengthNodes_;
};

}  // namespace wl
