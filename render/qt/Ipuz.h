#pragma once
// The ipuz exchange file (JSON, version 2) of a finished puzzle, written to
// the ipuz specification's arrowword: the kinds from the least specific (a
// crossword, which any ipuz player shows) to the most; clues in the blocks
// ("clueplacement": "blocks"), each with its clue cell ("location"), its
// answer cells ("cells", [column, row] from 1) and its number, which the
// grid's first letters show. A picture block's cells are blocks styled
// with their part of the picture ("imagebg"), and its answer's clue says
// "(рисунок)" and carries the whole picture ("image"), both PNG data URLs.
// The grid, the solution and the answers make the puzzle and its key one
// file.

#include <stdexcept>
#include <string>
#include <vector>

#include "PictureImages.h"
#include "PrintDocuments.h"
#include "Renderer.h"

namespace wl {

inline constexpr const char* kIpuzCrosswordKind = "http://ipuz.org/crossword#1";
inline constexpr const char* kIpuzArrowwordKind = "http://ipuz.org/crossword/arrowword#1";
inline constexpr const char* kIpuzBlock = "#";

// The file's text (UTF-8); pictures: the images of input's picture blocks.
std::string IpuzBytes(const TRenderInput& input, const TDocumentInfo& info, const TPictureImages& pictures);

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

// Reads a file IpuzBytes wrote, or one of the first version, which kept the
// clue cell in a key of its own. Throws TIpuzError when it is neither.
TIpuzPuzzle ReadIpuz(const std::string& bytes);

}  // namespace wl
