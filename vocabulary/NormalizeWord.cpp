#include "NormalizeWord.h"

#include <array>

namespace wl {
namespace {

// The byte each byte becomes; a result of 32 or less means "dropped".
constexpr std::array<unsigned char, 256> MakeNormalTable() {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = static_cast<unsigned char>(c);
  for (int c = 33; c <= 47; ++c) t[c] = ' ';
  for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 32);
  t[179] = 178;  // і -> І
  t[184] = 168;  // ё -> Ё
  t[186] = 170;  // є -> Є
  t[191] = 175;  // ї -> Ї
  for (int c = 224; c <= 255; ++c) t[c] = static_cast<unsigned char>(c - 32);

  // Latin letters that look like Cyrillic ones become the Cyrillic capital,
  // so a word typed with a mixed keyboard layout still matches the grid.
  struct LookAlike {
    char latin;
    unsigned char cyrillic;
  };
  constexpr LookAlike lookAlikes[] = {
      {'A', 192}, {'B', 194}, {'C', 209}, {'E', 197}, {'H', 205}, {'I', 178}, {'K', 202},
      {'M', 204}, {'O', 206}, {'P', 208}, {'T', 210}, {'X', 213}, {'Y', 211},
  };
  for (auto [latin, cyrillic] : lookAlikes) {
    t[static_cast<unsigned char>(latin)] = cyrillic;
    t[static_cast<unsigned char>(latin + 32)] = cyrillic;
  }
  return t;
}

constexpr std::array<unsigned char, 256> kNormal = MakeNormalTable();

}  // namespace

bool NormalizeChar(char c, char& normalized) {
  const unsigned char n = kNormal[static_cast<unsigned char>(c)];
  normalized = static_cast<char>(n);
  return n > 32;
}

void AppendNormalizedWord(std::string_view word, std::string& out) {
  for (char c : word) {
    char n;
    if (NormalizeChar(c, n)) out += n;
  }
}

std::string NormalizeWord(std::string_view word) {
  std::string out;
  out.reserve(word.size());
  AppendNormalizedWord(word, out);
  return out;
}

}  // namespace wl
