#pragma once
// PNG images of a puzzle's picture blocks for the exchange files: the whole
// bitmap, and the block as the picture draws it (the bitmap fitted in the
// block on the background, its proportions kept) cut into one image per
// cell, since ipuz and JPZ give a picture to a cell, not to a block.

#include "PictureImages.h"
#include "Renderer.h"

namespace wl {

// The images of every block whose bitmap reads (one that cannot be read is
// left out: its cells stay plain blocks).
TPictureImages PngPicturesOf(const TRenderInput& input);

}  // namespace wl
