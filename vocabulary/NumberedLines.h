#pragma once
// Lines of a vocabulary or scores file with their numbers in the file, and
// how a warning names the lines it left out.

#include <string>
#include <vector>

#include "VocabularyFileText.h"

namespace wl {

struct TNumberedLine {
  int Number = 0;  // counted from 1
  std::string Text;
};

// The decoded lines with their numbers in the file (the decoder leaves out
// the lines Windows-1251 cannot hold, which keep their numbers).
std::vector<TNumberedLine> NumberedLines(TVocabularyFileText text);

// "\nline 2: "text"" for each of the first ten lines (their text cut to 40
// characters), then "\nand N more." for the rest.
std::string NamedLinesText(const std::vector<TNumberedLine>& lines);

}  // namespace wl
