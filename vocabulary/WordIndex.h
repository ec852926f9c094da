#pragma once
// The word index: for each word length, the words of that length in
// ascending word index, and for each position and letter the bitset of
// those words that have the letter there. The words matching a pattern are
// the ones whose bit is set in the bitset of every known letter, so a
// lookup costs one AND per known letter and 64 words, and the index grows
// linearly with the vocabulary.
//
// Terms:
//   rank    a word's position among the words of its length (bit r of a
//           length's bitsets stands for WordsOfLength(q)[r]).
//   letter  any byte but 0 and '*': a pattern's '*' is an unknown letter,
//           and the byte 0 (which no prepared word holds) matches nothing.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "WordRecord.h"

namespace wl {

class TWordIndex {
public:
  using TBlock = std::uint64_t;
  static constexpr int kBlockBits = 64;
  // The longest word a record holds, hence the longest indexed length.
  static constexpr int kMaxLength = 31;

  // A pattern's known letters resolved to their bitsets: what a walk over
  // the pattern's matches keeps between steps.
  struct TLookup {
    std::int32_t Length = 0;  // the pattern's length; 0 when nothing can match
    std::int32_t Known = 0;   // number of known letters
    std::uint32_t Sets[kMaxLength] = {};       // where their bitsets start, sparsest first
    std::uint32_t Summaries[kMaxLength] = {};  // where their summaries start, in the same order
  };

  TWordIndex();

  // Indexes lengths 1..lengths (at most kMaxLength) over every record,
  // whatever its check mark. Refuses, leaving the index empty, when it
  // would take more than maxBytes; MemoryBytes then tells what it needed.
  bool Build(const std::vector<TWordRecord>& words, int lengths,
             std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
  void Clear();

  // ---- Candidates --------------------------------------------------------
  // Resolves a pattern of len characters (position 1 first); false when no
  // word can match (a length outside 1..LengthCount or without words, a
  // letter no word of that length has at its position).
  bool Lookup(const char* pattern, int len, TLookup& lookup) const;
  // The first rank from on whose word matches, or -1.
  int NextMatch(const TLookup& lookup, int from) const {
    if (lookup.Length == 0 || from >= CountOf(lookup.Length)) return -1;
    if (lookup.Known == 0) return from;
    // Most often the match is in from's own block.
    const std::size_t b = static_cast<std::size_t>(from) / kBlockBits;
    const TBlock w = BlockOf(lookup, b) & (~TBlock{0} << (static_cast<unsigned>(from) % kBlockBits));
    if (w != 0) return static_cast<int>(b * kBlockBits) + std::countr_zero(w);
    return NextMatchPastBlock(lookup, b);
  }
  // The word index of rank r among the words of length q.
  std::uint16_t WordAt(int q, int rank) const { return words_[lengthBegin_[q] + static_cast<std::size_t>(rank)]; }
  // Every matching word index, ascending, in place of out's contents.
  void Find(const char* pattern, int len, std::vector<std::uint16_t>& out) const;

  // ---- The bitsets, read-only ----------------------------------------------
  // The number of indexed lengths (the L of the preparation).
  int LengthCount() const { return lengthCount_; }
  // The words of length q in ascending word index; empty outside 1..LengthCount.
  std::span<const std::uint16_t> WordsOfLength(int q) const;
  // The blocks of each bitset of length q: ceil(words of length q / 64).
  int BlockCount(int q) const;
  // Bit r set: the word of rank r of length q has letter at position
  // (1-based). All zero when no word has it there; BlockCount(q) blocks,
  // the bits past the last word always zero.
  std::span<const TBlock> LetterSet(int q, int position, unsigned char letter) const;

  // Bytes of the index (what a refused build would have needed).
  std::size_t MemoryBytes() const { return bytes_; }

private:
  static constexpr std::uint32_t kNoSet = 0xFFFFFFFFu;
  static constexpr std::uint8_t kNoCode = 0xFF;

  std::uint32_t SetOf(int q, int position, unsigned char letter) const;
  // Block b of the AND of the lookup's bitsets.
  TBlock BlockOf(const TLookup& lookup, std::size_t b) const {
    const TBlock* bits = blocks_.data();
    TBlock w = bits[lookup.Sets[0] + b];
    for (int k = 1; k < lookup.Known && w != 0; ++k) w &= bits[lookup.Sets[k] + b];
    return w;
  }
  int NextMatchPastBlock(const TLookup& lookup, std::size_t b) const;
  int CountOf(int q) const { return static_cast<int>(lengthBegin_[q + 1] - lengthBegin_[q]); }

  int lengthCount_ = 0;
  std::size_t bytes_ = 0;
  // Words of length q: words_[lengthBegin_[q]] .. words_[lengthBegin_[q+1]-1].
  std::vector<std::uint16_t> words_;
  std::vector<std::size_t> lengthBegin_;
  // The letters that occur, numbered densely from 0.
  std::uint8_t code_[256];
  int letterCount_ = 0;
  // One letter at one position of one length: its bitset and summary.
  struct TSet {
    std::uint32_t Blocks = kNoSet;  // where its bitset starts in blocks_; kNoSet: no word has it
    std::uint32_t Summary = 0;      // where its summary starts in summaries_
    std::uint32_t Words = 0;        // how many words have it
  };
  // For length q, position p (0-based) and letter code c:
  // sets_[tableBegin_[q] + p * letterCount_ + c].
  std::vector<std::size_t> tableBegin_;
  std::vector<TSet> sets_;
  // Starts with one zero bitset of the largest length's size.
  std::vector<TBlock> blocks_;
  // A summary has bit b set when block b of its bitset is not zero, so a
  // walk skips 64 empty blocks at a time (and proves a pattern without
  // matches at once).
  std::vector<TBlock> summaries_;
};

}  // namespace wl
