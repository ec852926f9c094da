#pragma once
// The renderer's read path before the place list, kept as the oracle the
// place list's readers are compared with, byte for byte.

#include <functional>
#include <string>
#include <vector>

#include "Renderer.h"
#include "WordList.h"

namespace wl::oracle {

using TAnchorTextOf = std::function<std::string(const TCell& anchor)>;
TAnchorTextOf WordListEntryText(const TGridModel& grid, const TWordList& words);

struct TGridRenderInput {
  const TGridModel& Grid;
  const TAppearance& Look;
  TAnchorTextOf EntryText;
  bool ShowLetters = true;
};

std::string ExplanationOf(const TGridRenderInput& input, const TCell& anchor);
std::vector<const TCell*> FilledAnchors(const TGridModel& grid);
TRenderReport DrawPuzzleFromGrid(TPuzzleBackEnd& backEnd, TSurface& measuring, const TGridRenderInput& input, int a);

}  // namespace wl::oracle
