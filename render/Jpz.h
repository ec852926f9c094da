#pragma once
// The JPZ file of a finished puzzle: Crossword Compiler's XML
// ("crossword-compiler-applet" with a "rectangular-puzzle"), the form
// crossword publishers and the common web players exchange. Clue cells are
// cells of type "clue" holding their riddles (the upper half's first in a
// double clue cell); every letter cell has its solution, every first letter
// its number, every answer a word of its cells and a clue in the "Across"
// or "Down" list. Cells outside the puzzle are blocks. A picture block's
// cells are blocks, each with its part of the picture as its background
// picture; its answer's clue says "(рисунок)". The solution makes the
// puzzle and its key one file.

#include <string>

#include "PictureImages.h"
#include "Renderer.h"

namespace wl {

// The file's text (UTF-8); title and author in Windows-1251.
// pictures: the images of input's picture blocks.
std::string JpzBytes(const TRenderInput& input, const std::string& title, const std::string& author,
                     const TPictureImages& pictures);

}  // namespace wl
