#include "WordList.h"

#include <algorithm>
#include <array>

#include "Text1251.h"

namespace wl {
namespace {

// Collation weights of the Windows-1251 bytes: blanks and control
// characters first, then punctuation and digits in code order, then the
// Latin letters, then the Cyrillic alphabet (Ё after Е, the Ukrainian and
// Belarusian letters beside their neighbours), then the other symbols.
// Upper and lower case share a weight.
std::array<unsigned short, 256> MakeWeights() {
  std::array<unsigned short, 256> w{};
  unsigned short next = 0;
  for (int c = 0; c <= 32; ++c) w[c] = next++;
  for (int c = 33; c < 128; ++c)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) w[c] = next++;
  for (int c = 'A'; c <= 'Z'; ++c) {
    w[c] = w[c + 32] = next++;
  }
  // Cyrillic capitals in alphabetical order, each followed by its small
  // letter's code (capital, small).
  const std::pair<int, int> alphabet[] = {
      {0xC0, 0xE0}, {0xC1, 0xE1}, {0xC2, 0xE2}, {0xC3, 0xE3}, {0xA5, 0xB4} /*Ґ*/, {0xC4, 0xE4},
      {0x80, 0x90} /*Ђ*/, {0x81, 0x83} /*Ѓ*/, {0xC5, 0xE5}, {0xA8, 0xB8} /*Ё*/, {0xAA, 0xBA} /*Є*/,
      {0xC6, 0xE6}, {0xC7, 0xE7}, {0xBD, 0xBE} /*Ѕ*/, {0xC8, 0xE8}, {0xB2, 0xB3} /*І*/,
      {0xAF, 0xBF} /*Ї*/, {0xC9, 0xE9}, {0xA3, 0xBC} /*Ј*/, {0xCA, 0xEA}, {0xCB, 0xEB},
      {0x8A, 0x9A} /*Љ*/, {0xCC, 0xEC}, {0xCD, 0xED}, {0x8C, 0x9C} /*Њ*/, {0xCE, 0xEE},
      {0xCF, 0xEF}, {0xD0, 0xF0}, {0xD1, 0xF1}, {0xD2, 0xF2}, {0x8E, 0x9E} /*Ћ*/,
      {0x8D, 0x9D} /*Ќ*/, {0xD3, 0xF3}, {0xA1, 0xA2} /*Ў*/, {0xD4, 0xF4}, {0xD5, 0xF5},
      {0xD6, 0xF6}, {0xD7, 0xF7}, {0x8F, 0x9F} /*Џ*/, {0xD8, 0xF8}, {0xD9, 0xF9},
  };
  std::array<bool, 256> placed{};
  for (int c = 0; c < 128; ++c) placed[c] = true;
  for (auto [capital, small] : alphabet) {
    w[capital] = w[small] = next++;
    placed[capital] = placed[small] = true;
  }
  for (int c = 0xDA; c <= 0xDF; ++c) {  // Ъ Ы Ь Э Ю Я
    w[c] = w[c + 32] = next++;
    placed[c] = placed[c + 32] = true;
  }
  for (int c = 128; c < 256; ++c)
    if (!placed[c]) w[c] = next++;
  return w;
}

const std::array<unsigned short, 256> kWeights = MakeWeights();

// Case-insensitive alphabetical order, ties broken by the bytes, so equal
// words stand together and the order never depends on the machine.
bool EntryTextLess(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto wa = kWeights[static_cast<unsigned char>(a[i])];
    const auto wb = kWeights[static_cast<unsigned char>(b[i])];
    if (wa != wb) return wa < wb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

}  // namespace

bool TWordList::Add(std::string text, bool checked) {
  if (entries_.size() >= kMaxWordListEntries) return false;
  entries_.push_back(TWordEntry{std::move(text), checked, false});
  return true;
}

void TWordList::Sort() {
  const auto less = [](const TWordEntry& a, const TWordEntry& b) { return EntryTextLess(a.Text, b.Text); };
  // The built-in list is stored in order, and its words once normalised
  // leave only a few entries out of place: each is moved back after the
  // last entry not greater than it, which costs what it moves, not a sort
  // and its buffer. Past a bound the stable sort takes over. Both keep
  // equal entries in their order, so the order is the stable sort's.
  std::size_t movesLeft = 4 * entries_.size() + 64;
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it == entries_.begin() || !less(*it, *std::prev(it))) continue;
    const auto to = std::upper_bound(entries_.begin(), it, *it, less);
    const auto distance = static_cast<std::size_t>(it - to);
    if (distance > movesLeft) {
      std::stable_sort(entries_.begin(), entries_.end(), less);
      return;
    }
    movesLeft -= distance;
    std::rotate(to, it, std::next(it));
  }
}

std::string EntryWord(const std::string& text) {
  const size_t blank = text.find(' ');
  return blank == std::string::npos ? std::string() : Trim(std::string_view(text).substr(0, blank));
}

std::string EntryExplanation(const std::string& text) {
  const size_t blank = text.find(' ');
  return blank == std::string::npos ? std::string() : Trim(std::string_view(text).substr(blank));
}

}  // namespace wl
