#include "WordIndex.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace wl {
namespace {

constexpr unsigned char kUnknownLetter = '*';

std::size_t BlocksFor(std::size_t words) { return (words + TWordIndex::kBlockBits - 1) / TWordIndex::kBlockBits; }

}  // namespace

TWordIndex::TWordIndex() { std::fill(std::begin(code_), std::end(code_), kNoCode); }

void TWordIndex::Clear() {
  lengthCount_ = 0;
  bytes_ = 0;
  letterCount_ = 0;
  std::fill(std::begin(code_), std::end(code_), kNoCode);
  // Swapped out, so a cleared index gives its memory back.
  std::vector<std::uint16_t>().swap(words_);
  std::vector<std::size_t>().swap(lengthBegin_);
  std::vector<std::size_t>().swap(tableBegin_);
  std::vector<TSet>().swap(sets_);
  std::vector<TBlock>().swap(blocks_);
  std::vector<TBlock>().swap(summaries_);
}

bool TWordIndex::Build(const std::vector<TWordRecord>& words, int lengths, std::size_t maxBytes) {
  assert(words.size() <= 65536 && "word indices must fit 16 bits");
  Clear();
  const int l = std::clamp(lengths, 0, kMaxLength);
  auto indexed = [l](const TWordRecord& r) { return r.Length >= 1 && r.Length <= l; };

  // The words per length, and the letters they use.
  std::vector<std::size_t> begin(static_cast<std::size_t>(l) + 2, 0);
  bool used[256] = {};
  for (const TWordRecord& r : words) {
    if (!indexed(r)) continue;
    ++begin[r.Length + 1];
    for (int i = 0; i < r.Length; ++i) used[static_cast<unsigned char>(r.Chars[i])] = true;
  }
  for (std::size_t q = 1; q < begin.size(); ++q) begin[q] += begin[q - 1];
  int letters = 0;
  std::uint8_t code[256];
  std::fill(std::begin(code), std::end(code), kNoCode);
  for (int c = 1; c < 256; ++c)
    if (used[c] && c != kUnknownLetter) code[c] = static_cast<std::uint8_t>(letters++);

  // Which bitsets exist: a first pass over the letters, so that the size is
  // known before anything large is allocated.
  std::vector<std::size_t> tableBegin(static_cast<std::size_t>(l) + 2, 0);
  for (int q = 1; q <= l; ++q)
    tableBegin[q + 1] = tableBegin[q] + (begin[q + 1] > begin[q] ? static_cast<std::size_t>(q) * letters : 0);
  std::vector<std::uint32_t> setBits(tableBegin[l + 1], 0);
  for (const TWordRecord& r : words) {
    if (!indexed(r)) continue;
    for (int i = 0; i < r.Length; ++i) {
      const std::uint8_t c = code[static_cast<unsigned char>(r.Chars[i])];
      if (c != kNoCode) ++setBits[tableBegin[r.Length] + static_cast<std::size_t>(i) * letters + c];
    }
  }
  std::size_t largest = 0;
  std::size_t blockCount = 0;
  std::size_t summaryCount = 0;
  for (int q = 1; q <= l; ++q) {
    const std::size_t blocks = BlocksFor(begin[q + 1] - begin[q]);
    largest = std::max(largest, blocks);
    for (std::size_t s = tableBegin[q]; s < tableBegin[q + 1]; ++s) {
      if (setBits[s] == 0) continue;
      blockCount += blocks;
      summaryCount += BlocksFor(blocks);
    }
  }
  blockCount += largest;  // the zero bitset

  bytes_ = (blockCount + summaryCount) * sizeof(TBlock) + begin[l + 1] * sizeof(std::uint16_t) +
           setBits.size() * sizeof(TSet) + (begin.size() + tableBegin.size()) * sizeof(std::size_t);
  if (bytes_ > maxBytes || blockCount > kNoSet) return false;

  // Everything fits: fill the index.
  lengthCount_ = l;
  letterCount_ = letters;
  std::copy(std::begin(code), std::end(code), std::begin(code_));
  lengthBegin_ = begin;
  tableBegin_ = std::move(tableBegin);
  words_.resize(begin[l + 1]);
  blocks_.assign(blockCount, 0);
  sets_.assign(setBits.size(), TSet{});
  summaries_.assign(summaryCount, 0);
  std::size_t next = largest;
  std::size_t nextSummary = 0;
  for (int q = 1; q <= l; ++q) {
    const std::size_t blocks = BlocksFor(begin[q + 1] - begin[q]);
    for (std::size_t s = tableBegin_[q]; s < tableBegin_[q + 1]; ++s) {
      if (setBits[s] == 0) continue;
      sets_[s] = TSet{static_cast<std::uint32_t>(next), static_cast<std::uint32_t>(nextSummary), setBits[s]};
      next += blocks;
      nextSummary += BlocksFor(blocks);
    }
  }
  assert(next == blockCount && nextSummary == summaryCount);

  std::vector<std::size_t> fill(begin.begin(), begin.end());
  for (std::size_t j = 0; j < words.size(); ++j) {
    const TWordRecord& r = words[j];
    if (!indexed(r)) continue;
    const std::size_t rank = fill[r.Length] - begin[r.Length];
    words_[fill[r.Length]++] = static_cast<std::uint16_t>(j);
    for (int i = 0; i < r.Length; ++i) {
      const std::uint8_t c = code_[static_cast<unsigned char>(r.Chars[i])];
      if (c == kNoCode) continue;
      const std::size_t s = tableBegin_[r.Length] + static_cast<std::size_t>(i) * letters + c;
      const std::size_t block = rank / kBlockBits;
      blocks_[sets_[s].Blocks + block] |= TBlock{1} << (rank % kBlockBits);
      summaries_[sets_[s].Summary + block / kBlockBits] |= TBlock{1} << (block % kBlockBits);
    }
  }
  return true;
}

std::uint32_t TWordIndex::SetOf(int q, int position, unsigned char letter) const {
  if (q < 1 || q > lengthCount_ || position < 1 || position > q || CountOf(q) == 0) return kNoSet;
  const std::uint8_t c = code_[letter];
  if (c == kNoCode) return kNoSet;
  return sets_[tableBegin_[q] + static_cast<std::size_t>(position - 1) * letterCount_ + c].Blocks;
}

bool TWordIndex::Lookup(const char* pattern, int len, TLookup& lookup) const {
  lookup.Length = 0;
  lookup.Known = 0;
  if (len < 1 || len > lengthCount_ || CountOf(len) == 0) return false;
  const std::size_t table = tableBegin_[len];
  std::uint32_t words[kMaxLength];
  for (int i = 0; i < len; ++i) {
    const auto ch = static_cast<unsigned char>(pattern[i]);
    if (ch == kUnknownLetter) continue;
    const std::uint8_t c = code_[ch];
    if (c == kNoCode) return false;
    const TSet& set = sets_[table + static_cast<std::size_t>(i) * letterCount_ + c];
    if (set.Blocks == kNoSet) return false;
    // Kept sparsest first, so that an AND of blocks turns zero early.
    int k = lookup.Known++;
    for (; k > 0 && set.Words < words[k - 1]; --k) {
      words[k] = words[k - 1];
      lookup.Sets[k] = lookup.Sets[k - 1];
      lookup.Summaries[k] = lookup.Summaries[k - 1];
    }
    words[k] = set.Words;
    lookup.Sets[k] = set.Blocks;
    lookup.Summaries[k] = set.Summary;
  }
  lookup.Length = len;
  return true;
}

int TWordIndex::NextMatchPastBlock(const TLookup& lookup, std::size_t b) const {
  const std::size_t blocks = BlocksFor(static_cast<std::size_t>(CountOf(lookup.Length)));
  const std::size_t groups = BlocksFor(blocks);
  const TBlock* sums = summaries_.data();
  const int known = lookup.Known;
  // The blocks after b that no letter's summary rules out, 64 at a time.
  ++b;
  for (std::size_t g = b / kBlockBits; g < groups; ++g) {
    TBlock candidates = sums[lookup.Summaries[0] + g];
    for (int k = 1; k < known && candidates != 0; ++k) candidates &= sums[lookup.Summaries[k] + g];
    if (g == b / kBlockBits) candidates &= ~TBlock{0} << (b % kBlockBits);
    for (; candidates != 0; candidates &= candidates - 1) {
      const std::size_t block = g * kBlockBits + static_cast<std::size_t>(std::countr_zero(candidates));
      const TBlock w = BlockOf(lookup, block);
      if (w != 0) return static_cast<int>(block * kBlockBits) + std::countr_zero(w);
    }
  }
  return -1;
}

void TWordIndex::Find(const char* pattern, int len, std::vector<std::uint16_t>& out) const {
  out.clear();
  TLookup lookup;
  if (!Lookup(pattern, len, lookup)) return;
  for (int r = NextMatch(lookup, 0); r >= 0; r = NextMatch(lookup, r + 1)) out.push_back(WordAt(len, r));
}

std::span<const std::uint16_t> TWordIndex::WordsOfLength(int q) const {
  if (q < 1 || q > lengthCount_) return {};
  return std::span<const std::uint16_t>(words_).subspan(lengthBegin_[q], static_cast<std::size_t>(CountOf(q)));
}

int TWordIndex::BlockCount(int q) const {
  if (q < 1 || q > lengthCount_) return 0;
  return static_cast<int>(BlocksFor(static_cast<std::size_t>(CountOf(q))));
}

std::span<const TWordIndex::TBlock> TWordIndex::LetterSet(int q, int position, unsigned char letter) const {
  const auto blocks = static_cast<std::size_t>(BlockCount(q));
  const std::uint32_t set = SetOf(q, position, letter);
  // The zero bitset at the start of blocks_ stands for every absent letter.
  return std::span<const TBlock>(blocks_).subspan(set == kNoSet ? 0 : set, blocks);
}

}  // namespace wl
