#pragma once
// The web page of a finished puzzle: one self-contained HTML file (its
// style, its script and the puzzle inside it; nothing fetched) in which a
// solver plays the scanword in a browser. The clue cells show their riddles
// and the arrows as the picture draws them; typing fills the selected
// answer, the arrow keys and Tab move along the answers, a click on a clue
// cell selects its answer, Backspace erases, Check marks the wrong letters,
// Reveal shows the key, the browser's local storage keeps the progress, and
// the page prints as the puzzle. The key is part of the page (for Check and
// Reveal), so the puzzle and its key are one file.

#include <string>

#include "PictureImages.h"
#include "Renderer.h"

namespace wl {

// The page (UTF-8); title and author in Windows-1251; pictures: the images
// of input's picture blocks.
std::string HtmlPageBytes(const TRenderInput& input, const std::string& title, const std::string& author,
                          const TPictureImages& pictures);

}  // namespace wl
