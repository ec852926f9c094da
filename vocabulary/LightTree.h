#pragma once
// The letter tree: for each word length, every combination of known and
// unknown letter positions that at least one word matches, so that a
// lookup by pattern returns all matching words at once.
//
// Lookup contract used by the engine: a returned node's children are the
// candidates in ascending word index; child i's value is a word index.

#include <cstdint>
#include <vector>

#include "WordRecord.h"

namespace wl {

using TNodeRef = std::uint32_t;
inline constexpr TNodeRef kNoNode = 0xFFFFFFFFu;

class TLightTree {
public:
  // pattern holds len characters, position 1 first; '*' is an unknown letter.
  TNodeRef Find(const char* pattern, int len) const;
  // For a packed index; compares the rest of the pattern against words.
  TNodeRef FindPacked(const char* pattern, int len, const std::vector<TWordRecord>& words) const;

  int ChildCount(TNodeRef node) const;
  std::uint16_t ChildValue(TNodeRef node, int i) const;

  // Building and the rest of the tree's interface follow.
};

}  // namespace wl
