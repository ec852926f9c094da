#pragma once
// A real vocabulary for the benchmarks, made from Debian's Russian hunspell
// dictionary (package hunspell-ru): its nouns in the nominative singular,
// with placeholder explanations. Nothing of it is kept in the repository.

#include <cstddef>
#include <string>
#include <vector>

namespace wl::bench {

inline constexpr const char* kHunspellRussian = "/usr/share/hunspell/ru_RU.dic";

// The first count nouns of 2 to maxLength letters, in dictionary order, as
// Windows-1251 entries "WORD noun N"; fewer when the dictionary has fewer.
// Throws std::runtime_error when the dictionary cannot be read.
std::vector<std::string> HunspellNouns(std::size_t count, std::size_t maxLength = 15);

}  // namespace wl::bench
