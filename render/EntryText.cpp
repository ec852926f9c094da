#include "Renderer.h"
#include "WordList.h"

namespace wl {

TEntryTextOf WordListEntryText(const TGridModel& grid, const TWordList& words) {
  return [&grid, &words](const TCell& anchor) -> std::string {
    const int index = grid.PlacedWordIndex(anchor);
    if (index < 0 || static_cast<std::size_t>(index) >= words.Count()) return {};
    return words[static_cast<std::size_t>(index)].Text;
  };
}

}  // namespace wl
