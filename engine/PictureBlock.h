#pragma once
// Picture blocks: the picture clues of a magazine scanword. An image word
// (a vocabulary entry "КОТ #3": the word, then "#" and its image number)
// is clued by its bitmap, КОТ.bmp in the project's images folder, drawn
// over a rectangle of cells. The block's cell beside the answer's first
// letter heads the answer as a clue cell would: the arrow leaves from
// there.
//
// The image number chooses the block's shape, columns x rows, the smaller
// numbers the smaller blocks, a wide block before the tall one of the same
// size:
//
//   1 = 2 x 2   2 = 3 x 2   3 = 2 x 3   4 = 4 x 2   5 = 2 x 4
//   6 = 3 x 3   7 = 4 x 3   8 = 3 x 4   9 = 4 x 4
//
// ImagesCount is the most picture blocks a puzzle gets; ImagesInterval the
// least number of cells between two blocks (the free cells between their
// rectangles, across or down), so that pictures spread over the grid.

#include <cstdint>
#include <string>

namespace wl {

struct TPictureShape {
  std::int32_t Cols = 0;
  std::int32_t Rows = 0;
  bool operator==(const TPictureShape&) const = default;
};

inline constexpr int kMaxImageNumber = 9;

// The shape of image number n (1..9); {0, 0} for any other number.
constexpr TPictureShape PictureShapeOf(int imageNumber) {
  constexpr TPictureShape kShapes[kMaxImageNumber + 1] = {{0, 0}, {2, 2}, {3, 2}, {2, 3}, {4, 2},
                                                          {2, 4}, {3, 3}, {4, 3}, {3, 4}, {4, 4}};
  return imageNumber >= 1 && imageNumber <= kMaxImageNumber ? kShapes[imageNumber] : TPictureShape{};
}

// An image word that magazine mode may place: its bitmap was read.
struct TPictureWord {
  std::int32_t Entry = 0;        // its vocabulary entry
  std::int32_t ImageNumber = 0;  // 1..9
  std::string Path;              // the bitmap file, in the platform's bytes
  std::string FileName;          // "КОТ.bmp", as the vocabulary spells the word (Windows-1251)
};

struct TPictureBlock {
  std::int32_t Left = 0;         // its top left cell, 1-based
  std::int32_t Top = 0;
  std::int32_t ImageNumber = 0;  // 1..9, which gives its shape
  std::int32_t Place = 0;        // the place of its answer, the image word
  std::string Path;              // the bitmap file, in the platform's bytes
  std::string FileName;          // its name as the vocabulary spells the word (Windows-1251): "КОТ.bmp"

  TPictureShape Shape() const { return PictureShapeOf(ImageNumber); }
  std::int32_t Right() const { return Left + Shape().Cols - 1; }   // its last column
  std::int32_t Bottom() const { return Top + Shape().Rows - 1; }   // its last row
  bool Contains(int x, int y) const { return x >= Left && x <= Right() && y >= Top && y <= Bottom(); }
};

}  // namespace wl
