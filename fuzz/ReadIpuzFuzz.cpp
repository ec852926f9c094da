// Feeds arbitrary bytes to our ipuz reader, the way into the program of an
// exchange file from anywhere: it either refuses the file (TIpuzError) or
// returns a puzzle whose solution has the size it claims and whose clues
// stand inside it. Nothing may crash, leak or overflow.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Ipuz.h"

namespace {

void Require(bool promise) {
  if (!promise) std::abort();
}

bool Inside(int x, int y, const wl::TIpuzPuzzle& p) { return x >= 1 && x <= p.Width && y >= 1 && y <= p.Height; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wl::TIpuzPuzzle puzzle;
  try {
    puzzle = wl::ReadIpuz(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const wl::TIpuzError&) {
    return 0;
  }
  Require(puzzle.Width >= 1 && puzzle.Height >= 1);
  Require(puzzle.Solution.size() == static_cast<std::size_t>(puzzle.Height));
  for (const std::string& row : puzzle.Solution) Require(row.size() == static_cast<std::size_t>(puzzle.Width));
  for (const wl::TIpuzClue& clue : puzzle.Clues)
    Require(Inside(clue.StartX, clue.StartY, puzzle) && Inside(clue.ClueX, clue.ClueY, puzzle));
  return 0;
}
