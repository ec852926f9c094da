#pragma once
#include <cstdint>
#include <string_view>

namespace wl {

// A word as the index and the engine address it: a length byte and up to
// 31 characters, zero-filled.
struct TWordRecord {
  std::uint8_t Length = 0;
  char Chars[31] = {};

  std::string_view Word() const { return {Chars, Length}; }
  // The record of a word, cut to 31 characters.
  static TWordRecord Of(std::string_view word);
};
static_assert(sizeof(TWordRecord) == 32);

inline TWordRecord TWordRecord::Of(std::string_view word) {
  TWordRecord r;
  r.Length = static_cast<std::uint8_t>(word.size() < 31 ? word.size() : 31);
  for (int i = 0; i < r.Length; ++i) r.Chars[i] = word[i];
  return r;
}

}  // namespace wl
