#pragma once
// Finished puzzles made by hand for the renderer's tests and benchmarks:
// letters, clue cells and places with their anchors, as the engine leaves
// them, and their place list, which is what the renderer reads. Each
// place's entry index stands in its anchor's CandIdx.

#include <cstdint>
#include <string>
#include <vector>

#include "GridModel.h"
#include "Renderer.h"

namespace wl::fixture {

struct TPlaceLayout {
  int StartX = 0, StartY = 0;
  int ClueX = 0, ClueY = 0;
  bool Across = true;
  std::string Word;       // Windows-1251; its letters fill the cells
  std::string EntryText;  // the word-list line, "word explanation"
  bool Filled = true;     // false: laid out, no word placed (no letters either)
};

struct TPuzzle {
  TGridModel Grid;
  TPlaceList Places;                 // listed from Grid (Relist)
  std::vector<std::string> Entries;  // by entry index

  // The entry text of a filled place.
  TEntryTextOf EntryText() const;
  // Lists Grid's cells and places again, after a change to Grid.
  void Relist();
};

// A grid of cols x rows with the places laid out and filled in order.
TPuzzle MakePuzzle(int cols, int rows, const std::vector<TPlaceLayout>& places);

// Six columns, five rows: a straight and a bent arrow of each direction, a
// diagonal clue, an unfilled place, a blocked cell, and a clue cell that
// still holds the letter of a removed place. Russian words, or with latin
// English ones in the same cells.
TPuzzle SmallPuzzle(bool latin = false);

// Every row made of runs of a clue and four letters across, with riddles
// long enough to wrap: a large grid for benchmarks.
TPuzzle GeneratedPuzzle(int cols, int rows);

// Four columns, three rows with two double clue cells: (1, 1) heads an
// across and a down place, (2, 2) two across places, one to its right and
// one starting below it.
TPuzzle DoubleCluePuzzle();

// A Windows bitmap file of width x height pixels, 24 bits, rows from the
// bottom up: its upper half in top, its lower half in bottom (0x00BBGGRR).
std::string BitmapBytes(int width, int height, std::uint32_t top, std::uint32_t bottom);

// Five columns, three rows: a 2 x 2 picture block (image 1) at the top
// left, whose cell (2, 1) heads КОТ across (3, 1), the image word's
// answer; a plain clue (2, 3) heading ОСА across (3, 3); the other cells
// blocked. The block shows the bitmap at bitmapPath.
TPuzzle PicturePuzzle(const std::string& bitmapPath);

// The cells of SmallPuzzle that must show the background: empty and
// blocked cells, the unfilled place's cells and clue cell.
std::vector<TCellPos> SmallPuzzleBackgroundCells();

}  // namespace wl::fixture
