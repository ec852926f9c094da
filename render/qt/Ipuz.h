#pragma once
// The ipuz exchange file (JSON, version 2) of a finished puzzle, as an
// arrowword: the grid with its clue cells, the solution, and each place's
// clue with its answer and cells. What ipuz has no words for (where a
// clue cell stands and which way its arrow bends) goes in keys of our own
// namespace, "net.wordloom.*", which other readers skip.

#include <stdexcept>
#include <string>
#include <vector>

#include "PrintDocuments.h"
#include "Renderer.h"

namespace wl {

inline constexpr const char* kIpuzArrowwordKind = "http://ipuz.org/crossword/arrowword#1";

// The file's text (UTF-8).
std::string IpuzBytes(const TRenderInput& input, const TDocumentInfo& info);

// What our reader takes back from a file (texts in Windows-1251).
struct TIpuzClue {
  bool Across = true;
  int ClueX = 0, ClueY = 0;    // the clue cell, 1-based
  int StartX = 0, StartY = 0;  // the first letter
  std::string Word;
  std::string Clue;
};

struct TIpuzPuzzle {
  std::string Title, Author;
  int Width = 0, Height = 0;
  // Row by row: a letter, '#' for a clue cell, ' ' for a cell outside the puzzle.
  std::vector<std::string> Solution;
  std::vector<TIpuzClue> Clues;  // in the order written
};

class TIpuzError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Reads a file IpuzBytes wrote. Throws TIpuzError when it is not one.
TIpuzPuzzle ReadIpuz(const std::string& bytes);

}  // namespace wl
