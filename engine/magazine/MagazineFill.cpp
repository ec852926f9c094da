#include "MagazineFill.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "ProjectSettings.h"

namespace wl::magazine {
namespace {

constexpr int kMaxLen = 32;
constexpr long long kYieldEvery = 256;

// The first set bit of blocks at from..limit-1, or -1.
int NextSetBit(const TWordIndex::TBlock* blocks, int from, int limit) {
  if (from >= limit) return -1;
  int b = from / 64;
  TWordIndex::TBlock word = blocks[b] & (~TWordIndex::TBlock{0} << (from % 64));
  const int lastBlock = (limit - 1) / 64;
  while (true) {
    if (word != 0) {
      const int bit = b * 64 + std::countr_zero(word);
      return bit < limit ? bit : -1;
    }
    if (++b > lastBlock) return -1;
    word = blocks[b];
  }
}

bool TestBit(const TWordIndex::TBlock* blocks, int bit) { return (blocks[bit / 64] >> (bit % 64)) & 1u; }

}  // namespace

void TFill::Prepare(const TWordIndex& index, const std::vector<TWordRecord>& words, const std::vector<bool>& allowed,
                    const std::vector<std::uint8_t>* scores, const TClueClashes* clashes, int maxPlaces) {
  index_ = &index;
  words_ = &words;
  scores_ = scores;
  clashes_ = clashes;
  rankOf_.assign(words.size(), -1);
  hold_.assign(words.size(), 0);
  const int lengths = std::min(index.LengthCount(), kMaxLen - 1);
  freeAt_.assign(static_cast<std::size_t>(kMaxLen) + 1, 0);
  std::size_t total = 0;
  int widest = 1;
  for (int q = 0; q < kMaxLen; ++q) {
    freeAt_[static_cast<std::size_t>(q)] = total;
    if (q >= 1 && q <= lengths) {
      total += static_cast<std::size_t>(Blocks(q));
      widest = std::max(widest, Blocks(q));
    }
  }
  freeAt_[kMaxLen] = total;
  free_.assign(total, 0);
  sameText_.assign(kMaxLen, {});
  allowedRank_.assign(kMaxLen, {});
  for (int q = 1; q <= lengths; ++q) {
    const auto ranks = index.WordsOfLength(q);
    const int n = static_cast<int>(ranks.size());
    allowedRank_[q].assign(static_cast<std::size_t>(n), false);
    for (int r = 0; r < n; ++r) {
      const std::size_t w = ranks[static_cast<std::size_t>(r)];
      allowedRank_[q][static_cast<std::size_t>(r)] = w < allowed.size() && allowed[w];
      if (w < rankOf_.size()) rankOf_[w] = r;
    }
    // Entries with the same word form a ring, so that placing one takes
    // them all.
    std::vector<int> byText(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) byText[static_cast<std::size_t>(r)] = r;
    auto text = [&](int r) { return words[ranks[static_cast<std::size_t>(r)]].Word(); };
    std::stable_sort(byText.begin(), byText.end(), [&](int a, int b) { return text(a) < text(b); });
    std::vector<int>& ring = sameText_[q];
    ring.assign(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n;) {
      int j = i;
      while (j + 1 < n && text(byText[static_cast<std::size_t>(j + 1)]) == text(byText[static_cast<std::size_t>(i)])) ++j;
      for (int k = i; k <= j; ++k)
        ring[static_cast<std::size_t>(byText[static_cast<std::size_t>(k)])] = byText[static_cast<std::size_t>(k < j ? k + 1 : i)];
      i = j + 1;
    }
  }

  // The letters the words use, numbered densely.
  std::fill(std::begin(code_), std::end(code_), 0);
  letterCodes_ = 0;
  bool seen[256] = {};
  for (const TWordRecord& w : words)
    for (int i = 0; i < w.Length; ++i) seen[static_cast<unsigned char>(w.Chars[i])] = true;
  for (int c = 1; c < 256 && letterCodes_ < kLetters; ++c)
    if (seen[c] && c != '*') {
      code_[c] = static_cast<std::uint8_t>(letterCodes_);
      letterOf_[letterCodes_++] = static_cast<unsigned char>(c);
    }

  const std::size_t places = static_cast<std::size_t>(std::max(1, maxPlaces));
  spread_.assign(places * kSpreadSize, 0);
  spreadPos_.assign(places * kMaxSpread, 0);
  spreadCount_.assign(places, 0);
  len_.assign(places, 0);
  cells_.assign(places * kMaxLen, 0);
  cross_.assign(places * kMaxLen, TCross{});
  assigned_.assign(places, -1);
  pinned_.assign(places, -1);
  depthOf_.assign(places, -1);
  size_.assign(places, 0);
  crossings_.assign(places, 0);
  tie_.assign(places, 0);
  first_.assign(places, 0);
  domainWidth_ = static_cast<std::size_t>(widest);
  domains_.assign(places * static_cast<std::size_t>(widest), 0);
  conflictBlocks_ = (places + 63) / 64;
  conflicts_.assign(places * conflictBlocks_, 0);
  deadEnds_.assign(places, 0);
  order_.assign(places, -1);
  scratch_.assign(static_cast<std::size_t>(widest), 0);
}

int TFill::Available(int q) const {
  if (q < 1 || q >= kMaxLen || allowedRank_[static_cast<std::size_t>(q)].empty()) return 0;
  const auto& a = allowedRank_[static_cast<std::size_t>(q)];
  return static_cast<int>(std::count(a.begin(), a.end(), true));
}

void TFill::Load(const TLayout& layout) {
  const auto& slots = layout.Slots();
  slots_ = static_cast<int>(std::min(slots.size(), len_.size()));
  pins_.clear();
  letters_.assign(static_cast<std::size_t>(layout.Stride()) * static_cast<std::size_t>(layout.Rows() + 2), 0);
  letterCount_.assign(letters_.size(), 0);
  for (int s = 0; s < slots_; ++s) {
    const TSlot& slot = slots[static_cast<std::size_t>(s)];
    len_[static_cast<std::size_t>(s)] = slot.Len;
    int crossings = 0;
    for (int k = 0; k < slot.Len && k < kMaxLen; ++k) {
      const int cell = slot.Start + k * slot.Step;
      cells_[static_cast<std::size_t>(s) * kMaxLen + k] = cell;
      const int other = slot.Across ? layout.DownSlot(cell) : layout.AcrossSlot(cell);
      TCross& c = cross_[static_cast<std::size_t>(s) * kMaxLen + k];
      c.Other = other;
      c.OtherPos = other >= 0 ? (cell - slots[static_cast<std::size_t>(other)].Start) / slots[static_cast<std::size_t>(other)].Step : 0;
      if (other >= 0) ++crossings;
    }
    crossings_[static_cast<std::size_t>(s)] = crossings;
    assigned_[static_cast<std::size_t>(s)] = -1;
    pinned_[static_cast<std::size_t>(s)] = -1;
    depthOf_[static_cast<std::size_t>(s)] = -1;
    deadEnds_[static_cast<std::size_t>(s)] = 0;
  }
  for (int q = 1; q < kMaxLen; ++q) {
    const auto& a = allowedRank_[static_cast<std::size_t>(q)];
    TBlock* f = free_.data() + freeAt_[static_cast<std::size_t>(q)];
    std::fill(f, free_.data() + freeAt_[static_cast<std::size_t>(q) + 1], TBlock{0});
    for (std::size_t r = 0; r < a.size(); ++r)
      if (a[r]) f[r / 64] |= TBlock{1} << (r % 64);
  }
  std::fill(hold_.begin(), hold_.end(), 0);
}

void TFill::Pin(int slot, int word) {
  const int q = len_[static_cast<std::size_t>(slot)];
  const auto ranks = index_->WordsOfLength(q);
  const auto found = std::lower_bound(ranks.begin(), ranks.end(), word);
  if (found == ranks.end() || *found != word) return;
  const int rank = static_cast<int>(found - ranks.begin());
  pinned_[static_cast<std::size_t>(slot)] = rank;
  pins_.emplace_back(q, rank);
}

int TFill::Candidates(int slot, TBlock* out) {
  const int q = len_[static_cast<std::size_t>(slot)];
  if (q >= kMaxLen || q > index_->LengthCount()) return 0;
  const int blocks = Blocks(q);
  const TBlock* f = free_.data() + freeAt_[static_cast<std::size_t>(q)];
  std::memcpy(out, f, static_cast<std::size_t>(blocks) * sizeof(TBlock));
  if (const int pin = pinned_[static_cast<std::size_t>(slot)]; pin >= 0) {
    const TBlock only = out[pin / 64] & (TBlock{1} << (pin % 64));
    std::fill(out, out + blocks, TBlock{0});
    out[pin / 64] = only;
  } else {
    for (const auto& [length, rank] : pins_)
      if (length == q) out[rank / 64] &= ~(TBlock{1} << (rank % 64));
  }
  for (int k = 0; k < q; ++k) {
    const char letter = letters_[static_cast<std::size_t>(cells_[static_cast<std::size_t>(slot) * kMaxLen + k])];
    if (letter == 0) continue;
    const auto set = index_->LetterSet(q, k + 1, static_cast<unsigned char>(letter));
    if (set.empty()) return 0;
    for (int b = 0; b < blocks; ++b) out[b] &= set[static_cast<std::size_t>(b)];
  }
  int count = 0;
  for (int b = 0; b < blocks; ++b) count += std::popcount(out[b]);
  return count;
}

int TFill::CountCandidates(int slot) { return Candidates(slot, scratch_.data()); }

void TFill::Hold(int q, int rank, bool on) {
  TBlock* f = free_.data() + freeAt_[static_cast<std::size_t>(q)];
  int& hold = hold_[index_->WordAt(q, rank)];
  const TBlock bit = TBlock{1} << (rank % 64);
  if (on) {
    if (hold++ == 0) f[rank / 64] &= ~bit;
  } else if (--hold == 0 && allowedRank_[static_cast<std::size_t>(q)][static_cast<std::size_t>(rank)]) {
    f[rank / 64] |= bit;
  }
}

void TFill::SetTaken(int q, int rank, bool taken) {
  const auto& ring = sameText_[static_cast<std::size_t>(q)];
  int r = rank;
  do {
    Hold(q, r, taken);
    r = ring[static_cast<std::size_t>(r)];
  } while (r != rank);
}

void TFill::HoldClashes(std::size_t entry, bool on) {
  if (clashes_ == nullptr) return;
  for (const std::int32_t other : clashes_->Of(entry)) {
    const auto o = static_cast<std::size_t>(other);
    const int rank = o < rankOf_.size() ? rankOf_[o] : -1;
    const int q = (*words_)[o].Length;
    if (rank >= 0 && q < kMaxLen) Hold(q, rank, on);
  }
}

void TFill::Assign(int slot, int rank) {
  const int q = len_[static_cast<std::size_t>(slot)];
  assigned_[static_cast<std::size_t>(slot)] = rank;
  const TWordRecord& word = (*words_)[index_->WordAt(q, rank)];
  for (int k = 0; k < q; ++k) {
    const auto cell = static_cast<std::size_t>(cells_[static_cast<std::size_t>(slot) * kMaxLen + k]);
    letters_[cell] = word.Chars[k];
    letterCount_[cell]++;
  }
  SetTaken(q, rank, true);
  HoldClashes(index_->WordAt(q, rank), true);
}

void TFill::Unassign(int slot) {
  const int rank = assigned_[static_cast<std::size_t>(slot)];
  if (rank < 0) return;
  const int q = len_[static_cast<std::size_t>(slot)];
  for (int k = 0; k < q; ++k) {
    const auto cell = static_cast<std::size_t>(cells_[static_cast<std::size_t>(slot) * kMaxLen + k]);
    if (--letterCount_[cell] == 0) letters_[cell] = 0;
  }
  SetTaken(q, rank, false);
  HoldClashes(index_->WordAt(q, rank), false);
  assigned_[static_cast<std::size_t>(slot)] = -1;
}

void TFill::AddCrossingsTo(int slot, int target) {
  TBlock* conflicts = Conflicts(target);
  for (int k = 0; k < len_[static_cast<std::size_t>(slot)]; ++k) {
    const int other = cross_[static_cast<std::size_t>(slot) * kMaxLen + k].Other;
    if (other < 0 || other == target || assigned_[static_cast<std::size_t>(other)] < 0) continue;
    conflicts[other / 64] |= TBlock{1} << (other % 64);
  }
}

void TFill::Spread(int slot) {
  // For each empty crossing of the place: how many of its candidates have
  // each letter where they cross, so that a word's letters can be weighed
  // without filling it. Few candidates are tallied one by one, many by
  // the index's letter sets.
  const auto s = static_cast<std::size_t>(slot);
  int* spread = spread_.data() + s * kSpreadSize;
  int crossing = 0;
  for (int k = 0; k < len_[s] && crossing < kMaxSpread; ++k) {
    const TCross& c = cross_[s * kMaxLen + static_cast<std::size_t>(k)];
    if (c.Other < 0 || assigned_[static_cast<std::size_t>(c.Other)] >= 0) continue;
    spreadPos_[s * kMaxSpread + static_cast<std::size_t>(crossing)] = k;
    const int q = len_[static_cast<std::size_t>(c.Other)];
    const int blocks = Blocks(q);
    const int candidates = Candidates(c.Other, scratch_.data());
    int* counts = spread + crossing * kLetters;
    std::fill(counts, counts + kLetters, 0);
    if (candidates < letterCodes_ * blocks) {
      for (int b = 0; b < blocks; ++b)
        for (TBlock word = scratch_[static_cast<std::size_t>(b)]; word != 0; word &= word - 1) {
          const int rank = b * 64 + std::countr_zero(word);
          const char letter = (*words_)[index_->WordAt(q, rank)].Chars[c.OtherPos];
          counts[code_[static_cast<unsigned char>(letter)]]++;
        }
    } else {
      for (int code = 0; code < letterCodes_; ++code) {
        const auto set = index_->LetterSet(q, c.OtherPos + 1, letterOf_[code]);
        if (set.empty()) continue;
        int count = 0;
        for (int b = 0; b < blocks; ++b)
          count += std::popcount(scratch_[static_cast<std::size_t>(b)] & set[static_cast<std::size_t>(b)]);
        counts[code] = count;
      }
    }
    ++crossing;
  }
  spreadCount_[s] = crossing;
}

int TFill::NextRank(int slot) {
  // Among the next few untried candidates from the place's random start,
  // the one that leaves its crossings the most words (log2, summed over
  // them) and scores best (kScoreWeight per score step); a candidate that
  // leaves a crossing none is dropped at once.
  const auto s = static_cast<std::size_t>(slot);
  const int q = len_[s];
  const int n = static_cast<int>(index_->WordsOfLength(q).size());
  TBlock* domain = Domain(slot);
  const TBlock* f = free_.data() + freeAt_[static_cast<std::size_t>(q)];
  const int* spread = spread_.data() + s * kSpreadSize;
  const int crossings = spreadCount_[s];
  int best = -1;
  double bestScore = 0;
  int looked = 0;
  for (int part = 0; part < 2 && looked < kLookAhead; ++part) {
    int from = part == 0 ? first_[s] : 0;
    const int limit = part == 0 ? n : first_[s];
    while (looked < kLookAhead) {
      const int rank = NextSetBit(domain, from, limit);
      if (rank < 0) break;
      from = rank + 1;
      if (!TestBit(f, rank)) {
        domain[rank / 64] &= ~(TBlock{1} << (rank % 64));
        continue;
      }
      const std::size_t entry = index_->WordAt(q, rank);
      const TWordRecord& word = (*words_)[entry];
      const int wordScore = scores_ != nullptr && entry < scores_->size() ? (*scores_)[entry] : kDefaultWordScore;
      double score = kScoreWeight * (wordScore - kDefaultWordScore);
      bool dead = false;
      for (int c = 0; c < crossings && !dead; ++c) {
        const int k = spreadPos_[s * kMaxSpread + static_cast<std::size_t>(c)];
        const int count = spread[c * kLetters + code_[static_cast<unsigned char>(word.Chars[k])]];
        if (count == 0) dead = true;
        score += std::log2(static_cast<double>(count));
      }
      if (dead) {
        domain[rank / 64] &= ~(TBlock{1} << (rank % 64));
        continue;
      }
      ++looked;
      if (best < 0 || score > bestScore) {
        best = rank;
        bestScore = score;
      }
    }
  }
  if (best >= 0) domain[best / 64] &= ~(TBlock{1} << (best % 64));
  return best;
}

TFillOutcome TFill::Run(std::mt19937& random, long long nodeBudget, const std::function<bool()>& yield) {
  nodes_ = 0;
  deepest_ = 0;
  for (int s = 0; s < slots_; ++s) {
    size_[static_cast<std::size_t>(s)] = CountCandidates(s);
    if (size_[static_cast<std::size_t>(s)] == 0) {
      deadEnds_[static_cast<std::size_t>(s)]++;
      return TFillOutcome::foFailed;
    }
  }
  // The empty place with the fewest candidates; ties go to the one with
  // more crossings, then by an order drawn once per run.
  for (int s = 0; s < slots_; ++s) tie_[static_cast<std::size_t>(s)] = random();
  auto select = [&]() {
    int best = -1, bestSize = 0, bestCross = 0;
    unsigned bestTie = 0;
    for (int s = 0; s < slots_; ++s) {
      if (assigned_[static_cast<std::size_t>(s)] >= 0) continue;
      const int size = size_[static_cast<std::size_t>(s)];
      const int crossings = crossings_[static_cast<std::size_t>(s)];
      const unsigned tie = tie_[static_cast<std::size_t>(s)];
      if (best < 0 || size < bestSize || (size == bestSize && (crossings > bestCross || (crossings == bestCross && tie > bestTie)))) {
        best = s;
        bestSize = size;
        bestCross = crossings;
        bestTie = tie;
      }
    }
    return best;
  };
  auto recountCrossings = [&](int slot) {
    for (int k = 0; k < len_[static_cast<std::size_t>(slot)]; ++k) {
      const int other = cross_[static_cast<std::size_t>(slot) * kMaxLen + k].Other;
      if (other >= 0 && assigned_[static_cast<std::size_t>(other)] < 0)
        size_[static_cast<std::size_t>(other)] = CountCandidates(other);
    }
  };
  int depth = 0;
  auto enter = [&](int slot) {
    const auto s = static_cast<std::size_t>(slot);
    depthOf_[s] = depth;
    order_[static_cast<std::size_t>(depth)] = slot;
    std::fill(Conflicts(slot), Conflicts(slot) + conflictBlocks_, TBlock{0});
    size_[s] = Candidates(slot, Domain(slot));
    const int n = static_cast<int>(index_->WordsOfLength(len_[s]).size());
    first_[s] = n > 0 ? static_cast<int>(random() % static_cast<unsigned>(n)) : 0;
    Spread(slot);
  };

  int p = select();
  if (p < 0) return TFillOutcome::foComplete;
  enter(p);
  while (true) {
    const int rank = NextRank(p);
    if (rank >= 0) {
      if (++nodes_ % kYieldEvery == 0 && !yield()) return TFillOutcome::foStopped;
      if (nodes_ > nodeBudget) return TFillOutcome::foFailed;
      Assign(p, rank);
      bool ok = true;
      for (int k = 0; k < len_[static_cast<std::size_t>(p)] && ok; ++k) {
        const int other = cross_[static_cast<std::size_t>(p) * kMaxLen + k].Other;
        if (other < 0 || assigned_[static_cast<std::size_t>(other)] >= 0) continue;
        size_[static_cast<std::size_t>(other)] = CountCandidates(other);
        if (size_[static_cast<std::size_t>(other)] == 0) {
          ok = false;
          AddCrossingsTo(other, p);
        }
      }
      if (ok) {
        ++depth;
        deepest_ = std::max(deepest_, depth);
        p = select();
        if (p < 0) return TFillOutcome::foComplete;
        enter(p);
        continue;
      }
      Unassign(p);
      recountCrossings(p);
      continue;
    }

    // p ran out of words: back to the latest place among its conflicts and
    // the filled crossings that narrowed it.
    deadEnds_[static_cast<std::size_t>(p)]++;
    AddCrossingsTo(p, p);
    TBlock* conflicts = Conflicts(p);
    int target = -1;
    for (std::size_t b = 0; b < conflictBlocks_; ++b)
      for (TBlock word = conflicts[b]; word != 0; word &= word - 1) {
        const int s = static_cast<int>(b * 64) + std::countr_zero(word);
        // A pinned place has no other word: going back to it would end the
        // search, though the places after it could still change.
        if (assigned_[static_cast<std::size_t>(s)] >= 0 && pinned_[static_cast<std::size_t>(s)] < 0 &&
            (target < 0 || depthOf_[static_cast<std::size_t>(s)] > depthOf_[static_cast<std::size_t>(target)]))
          target = s;
      }
    // Nothing filled narrowed it (another place holds the word it needs), or
    // only pinned places did: step back one place that may change.
    for (int d = depth - 1; target < 0 && d >= 0; --d)
      if (pinned_[static_cast<std::size_t>(order_[static_cast<std::size_t>(d)])] < 0)
        target = order_[static_cast<std::size_t>(d)];
    if (target < 0) return TFillOutcome::foFailed;
    TBlock* into = Conflicts(target);
    for (std::size_t b = 0; b < conflictBlocks_; ++b) into[b] |= conflicts[b];
    into[target / 64] &= ~(TBlock{1} << (target % 64));

    const int targetDepth = depthOf_[static_cast<std::size_t>(target)];
    depthOf_[static_cast<std::size_t>(p)] = -1;
    for (int d = depth - 1; d > targetDepth; --d) {
      const int s = order_[static_cast<std::size_t>(d)];
      Unassign(s);
      depthOf_[static_cast<std::size_t>(s)] = -1;
      recountCrossings(s);
    }
    Unassign(target);
    recountCrossings(target);
    size_[static_cast<std::size_t>(p)] = CountCandidates(p);
    depth = targetDepth;
    p = target;
  }
}

}  // namespace wl::magazine
