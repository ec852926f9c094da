#include "Hyphenation.h"

#include <hyphen.h>
#include <iconv.h>

#include <array>
#include <cstdlib>
#include <string>

namespace wl {
namespace {

constexpr int kMinLettersAtEnds = 2;

bool IsCyrillic(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }

unsigned char LowerCyrillic(unsigned char c) {
  if (c >= 0xC0 && c <= 0xDF) return static_cast<unsigned char>(c + 0x20);
  if (c == 0xA8) return 0xB8;  // Ё
  return c;
}

// Each Windows-1251 Cyrillic letter in the patterns' character set; 0 for
// a letter that set cannot hold.
std::array<char, 256> ByteTable(const char* charset) {
  std::array<char, 256> table{};
  iconv_t cd = iconv_open(charset, "CP1251");
  if (cd == reinterpret_cast<iconv_t>(-1)) return table;
  for (int c = 0x80; c < 0x100; ++c) {
    if (!IsCyrillic(static_cast<unsigned char>(c))) continue;
    char in = static_cast<char>(c);
    char out[4] = {};
    char* inPtr = &in;
    char* outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) && outLeft == sizeof out - 1)
      table[c] = out[0];
  }
  iconv_close(cd);
  return table;
}

}  // namespace

struct THyphenator::TDict {
  HyphenDict* Dict = nullptr;
  std::array<char, 256> Bytes{};
  ~TDict() {
    if (Dict) hnj_hyphen_free(Dict);
  }
};

THyphenator::THyphenator(const std::filesystem::path& patterns) {
  HyphenDict* dict = hnj_hyphen_load(patterns.c_str());
  if (!dict) return;
  dict_ = std::make_unique<TDict>();
  dict_->Dict = dict;
  dict_->Bytes = ByteTable(dict->cset);
}

THyphenator::~THyphenator() = default;

std::vector<std::size_t> THyphenator::BreakPoints(std::string_view text) const {
  std::vector<std::size_t> points;
  if (!dict_) return points;
  std::string word;
  std::vector<char> hyphens;
  for (std::size_t start = 0; start < text.size();) {
    if (!IsCyrillic(static_cast<unsigned char>(text[start]))) {
      ++start;
      continue;
    }
    std::size_t end = start;
    word.clear();
    bool convertible = true;
    for (; end < text.size() && IsCyrillic(static_cast<unsigned char>(text[end])); ++end) {
      const char c = dict_->Bytes[LowerCyrillic(static_cast<unsigned char>(text[end]))];
      convertible = convertible && c != 0;
      word += c;
    }
    const int size = static_cast<int>(word.size());
    if (convertible && size >= 2 * kMinLettersAtEnds) {
      hyphens.assign(word.size() + 5, '0');
      char** rep = nullptr;
      int* pos = nullptr;
      int* cut = nullptr;
      if (hnj_hyphen_hyphenate3(dict_->Dict, word.data(), size, hyphens.data(), nullptr, &rep, &pos, &cut,
                                kMinLettersAtEnds, kMinLettersAtEnds, kMinLettersAtEnds, kMinLettersAtEnds) == 0) {
        // An odd digit after letter i allows a break after it.
        for (int i = kMinLettersAtEnds - 1; i < size - kMinLettersAtEnds; ++i)
          if ((hyphens[i] - '0') % 2 == 1) points.push_back(start + static_cast<std::size_t>(i) + 1);
      }
      if (rep) {
        for (int i = 0; i < size; ++i) std::free(rep[i]);
        std::free(rep);
      }
      std::free(pos);
      std::free(cut);
    }
    start = end;
  }
  return points;
}

const THyphenator& RussianHyphenator() {
  static const THyphenator hyphenator(kRussianPatterns);
  return hyphenator;
}

}  // namespace wl
