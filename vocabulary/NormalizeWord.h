#pragma once
// The normalised form of a vocabulary word: upper-case Cyrillic, Latin
// look-alikes turned into the Cyrillic letters they resemble, blanks,
// control characters and the punctuation "!" to "/" removed.

#include <string>
#include <string_view>

namespace wl {

std::string NormalizeWord(std::string_view word);
// Appends the normalised word to out (no allocation when out has room).
void AppendNormalizedWord(std::string_view word, std::string& out);
// One character of a normalised word; false when the character is dropped.
bool NormalizeChar(char c, char& normalized);

}  // namespace wl
