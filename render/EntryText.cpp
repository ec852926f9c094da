#include "Renderer.h"
#include "WordList.h"

namespace wl {

TEntryTextOf WordListEntryText(const TWordList& words) {
  return [&words](const TPlace& place) -> std::string {
    if (!place.Filled() || static_cast<std::size_t>(place.Entry) >= words.Count()) return {};
    return words[static_cast<std::size_t>(place.Entry)].Text;
  };
}

}  // namespace wl
