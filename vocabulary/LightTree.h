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
#include <vector>

#include "WordRecord.h"

namespace wl {

using TNodeRef = std::uint32_t;
inline constexpr TNodeRef kNoNode = 0xFFFFFFFFu;

// The count of letter branches, shared by every tree of an open project
// (the memory guard compares it with the node budget).
struct TBranchCounter {
  long long Value = 0;
};

class TLightTree {
public:
  explicit TLightTree(TBranchCounter& counter) : counter_(counter) {}

  // Builds the branch of word length q over all records; lengths are
  // indexed in ascending order from 1. With pack, the branch is packed:
  // every node that a single word index matches keeps just that leaf.
  void IndexLength(int q, const std::vector<TWordRecord>& words, bool pack);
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
  bool ChildrenAreLeaves(TNodeRef node) const;
  // Inner nodes plus leaves, and the bytes they take.
  std::size_t NodeCount() const;
  std::size_t MemoryBytes() const;

private:
  TBranchCounter& counter_;
  std::vector<TNodeRef> lengthNodes_;
  // implementation follows
};

}  // namespace wl
