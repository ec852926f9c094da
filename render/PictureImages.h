#pragma once
// The picture blocks as the exchange files embed them: PNG images made from
// the blocks' bitmaps (render/qt/PngPictures.h makes them; the files that
// hold them need no image library of their own).

#include <string>
#include <vector>

#include "Base64.h"

namespace wl {

struct TPictureImage {
  int Left = 0, Top = 0;  // the block's top left cell, from 1
  int Cols = 0, Rows = 0;
  std::string Whole;               // the bitmap as it stands
  std::vector<std::string> Cells;  // the block drawn as the picture draws it, cut into its cells, row by row

  bool Holds(int x, int y) const { return x >= Left && x < Left + Cols && y >= Top && y < Top + Rows; }
  // The part of the block in cell (x, y), which it holds.
  const std::string& CellAt(int x, int y) const {
    return Cells[static_cast<std::size_t>((y - Top) * Cols + (x - Left))];
  }
};

// Every block whose bitmap reads, in the place list's order.
using TPictureImages = std::vector<TPictureImage>;

// The image of the block holding cell (x, y), or null.
inline const TPictureImage* PictureImageAt(const TPictureImages& images, int x, int y) {
  for (const TPictureImage& image : images)
    if (image.Holds(x, y)) return &image;
  return nullptr;
}

// An image's bytes as a data URL, as ipuz and the web page take a picture.
inline std::string PngDataUrl(const std::string& png) { return "data:image/png;base64," + Base64(png); }

}  // namespace wl
