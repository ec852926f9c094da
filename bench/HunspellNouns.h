#pragma once
// A real vocabulary for the benchmarks, made from Debian's Russian hunspell
// dictionary (package hunspell-ru): its nouns in the nominative singular,
// with placeholder explanations. Nothing of it is kept in the repository.

#include <cstddef>
#include <string>
#include <vector>

namespace wl::bench {

inline constexpr const char* kHunspellRussian = "/usr/share/hunspell/ru_RU.dic";

// Which of the dictionary's nouns a list takes (how hard a grid is to fill
// depends much on the list).
enum class TNounChoice {
  ncFirst,   // the first ones in dictionary order
  ncLast,    // the last ones
  ncRandom,  // a fixed random sample
};

// count nouns of 2 to maxLength letters, in dictionary order, as
// Windows-1251 entries "WORD noun N"; fewer when the dictionary has fewer.
// Throws std::runtime_error when the dictionary cannot be read.
std::vector<std::string> HunspellNouns(std::size_t count, TNounChoice choice = TNounChoice::ncFirst,
                                       std::size_t maxLength = 15);

}  // namespace wl::bench
