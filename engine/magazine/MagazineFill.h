#pragma once
// The magazine fill: the places of a layout as a constraint problem. Each
// place's domain is a bitset over the words of its length (the word
// index's ranks): the free words AND the index's letter sets of the
// letters its filled crossings fix. The search fills the place with the
// fewest candidates first, checks forward that every crossing place keeps
// a candidate, and when a place runs out of words jumps back to the latest
// place in its conflict set (the filled crossings that emptied it).

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "ClueClashes.h"
#include "MagazineLayout.h"
#include "WordIndex.h"
#include "WordRecord.h"

namespace wl::magazine {

enum class TFillOutcome { foComplete, foFailed, foStopped };

class TFill {
public:
  using TBlock = TWordIndex::TBlock;

  // The words that may be placed: allowed[w] for vocabulary entry w;
  // scores: one per entry (1..9), or null for every entry alike; clashes:
  // the entries each entry's word keeps out of the puzzle (ClueClashes.h),
  // or null. Sizes the per-length tables once per build.
  void Prepare(const TWordIndex& index, const std::vector<TWordRecord>& words, const std::vector<bool>& allowed,
               const std::vector<std::uint8_t>* scores, const TClueClashes* clashes, int maxPlaces);
  // Takes the places of an evaluated layout; every place empty.
  void Load(const TLayout& layout);
  // Only word (a vocabulary entry of the slot's length, allowed) may
  // stand in slot, and nowhere else: a picture's answer. After Load, which
  // lets go of every pin.
  void Pin(int slot, int word);
  // Searches until the grid is full, nodeBudget words were tried, or yield
  // returns false (stop). yield is called every few hundred steps.
  TFillOutcome Run(std::mt19937& random, long long nodeBudget, const std::function<bool()>& yield);

  // After a complete run: the vocabulary entry in place s (layout order).
  int WordOf(int slot) const { return assigned_[static_cast<std::size_t>(slot)] < 0 ? -1 : index_->WordAt(len_[slot], assigned_[static_cast<std::size_t>(slot)]); }
  // Its rank among the words of its length.
  int RankOf(int slot) const { return assigned_[static_cast<std::size_t>(slot)]; }
  // How often each place ran out of words in the last run.
  const std::vector<int>& DeadEnds() const { return deadEnds_; }
  long long Nodes() const { return nodes_; }
  // Places filled at the deepest point of the last run.
  int Deepest() const { return deepest_; }
  // Words of length q that may be placed at all.
  int Available(int q) const;

private:
  struct TCross {
    int Other = -1;     // the crossing place, -1 for none
    int OtherPos = 0;   // the cell's position in it
  };
  TBlock* Domain(int slot) { return domains_.data() + static_cast<std::size_t>(slot) * domainWidth_; }
  TBlock* Conflicts(int slot) { return conflicts_.data() + static_cast<std::size_t>(slot) * conflictBlocks_; }
  int Blocks(int q) const { return index_->BlockCount(q); }
  // The candidates of s from the free words and its crossings' letters
  // into out; their number.
  int Candidates(int slot, TBlock* out);
  int CountCandidates(int slot);
  void Assign(int slot, int rank);
  void Unassign(int slot);
  void SetTaken(int q, int rank, bool taken);
  // One more (or one fewer) reason to keep a word out of every domain: a
  // placed word of the same text, or a placed word it clashes with.
  void Hold(int q, int rank, bool on);
  // The holds of the words a placed entry clashes with.
  void HoldClashes(std::size_t entry, bool on);
  // Adds s's filled crossings to the conflict set of t.
  void AddCrossingsTo(int slot, int target);
  int NextRank(int slot);
  void Spread(int slot);

  static constexpr int kLetters = 64;     // distinct letters weighed
  static constexpr int kMaxSpread = 12;   // crossings weighed per place
  static constexpr int kSpreadSize = kLetters * kMaxSpread;
  static constexpr int kLookAhead = 24;   // candidates weighed per choice
  // A score step above or below the middle score weighs as much as twice
  // or half the words left to the crossings: better words win among
  // candidates that leave the crossings about as much room.
  static constexpr double kScoreWeight = 1.0;

  const TWordIndex* index_ = nullptr;
  const std::vector<TWordRecord>* words_ = nullptr;
  const std::vector<std::uint8_t>* scores_ = nullptr;
  const TClueClashes* clashes_ = nullptr;
  std::vector<int> rankOf_;  // per entry: its rank among the words of its length, -1 when not indexed
  std::vector<int> hold_;    // per entry: the reasons it is out of every domain; free when 0 and allowed
  // Per length: free[q] (allowed and not placed), from free_ at freeAt_[q];
  // sameText_[q][rank] links the ranks of one text in a ring.
  std::vector<TBlock> free_;
  std::vector<std::size_t> freeAt_;
  std::vector<std::vector<int>> sameText_;
  std::vector<std::vector<bool>> allowedRank_;

  // Per place.
  int slots_ = 0;
  std::vector<int> len_;
  std::vector<int> cells_;        // slots_ x 32: the cells of each place
  std::vector<TCross> cross_;     // slots_ x 32
  std::vector<int> assigned_;     // rank, -1 empty
  std::vector<int> pinned_;       // the one rank a place may take, -1: any
  std::vector<std::pair<int, int>> pins_;  // the pinned words (length, rank), kept out of other places
  std::vector<int> depthOf_;      // -1 empty
  std::vector<int> size_;         // candidate count when last counted
  std::vector<int> crossings_;    // crossed cells of each place
  std::vector<unsigned> tie_;     // the order of places of equal size and crossings
  std::vector<int> first_;
  std::size_t domainWidth_ = 0;   // blocks of each place's domain: the widest length's
  std::vector<TBlock> domains_;
  std::size_t conflictBlocks_ = 0;
  std::vector<TBlock> conflicts_;
  std::vector<int> deadEnds_;
  std::vector<int> order_;        // places by depth
  std::vector<TBlock> scratch_;
  // Per cell of the layout: the letter, 0 for none.
  std::vector<char> letters_;
  // Letter codes for the weighing, and per place the letter counts of
  // its empty crossings (spreadCount_ of them, at positions spreadPos_).
  std::uint8_t code_[256] = {};
  unsigned char letterOf_[kLetters] = {};
  int letterCodes_ = 0;
  std::vector<int> spread_, spreadPos_, spreadCount_;
  std::vector<int> letterCount_;  // filled places through the cell
  long long nodes_ = 0;
  int deepest_ = 0;
};

}  // namespace wl::magazine
