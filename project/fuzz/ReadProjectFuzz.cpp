// Feeds arbitrary bytes to the project file reader. Besides never crashing,
// what the reader makes of any input must survive the writer: writing it,
// reading that back and writing again gives the same lines. The one known
// exception is a value line that begins with "[": the reader may take it
// for the key that follows it, so those inputs are only read.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ProjectFile.h"
#include "Text1251.h"

namespace {

class TCountingUserInterface : public wl::TSilentUserInterface {
public:
  int Warnings = 0;
  void Warn(const std::string&) override { ++Warnings; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const wl::TProjectSettings start;
  const std::vector<std::string> lines = wl::SplitLines({reinterpret_cast<const char*>(data), size});

  wl::TProjectSettings settings = start;
  wl::TWordList words;
  TCountingUserInterface ui;
  try {
    wl::ReadProjectLines(lines, settings, &words, ui, size > 0 && data[0] == 'B');
  } catch (const wl::TProjectFileError&) {
    // A value that is not an integer stops reading; what was read stays.
  }

  std::vector<std::string> written;
  wl::WriteProject(written, settings, &words);
  constexpr std::ptrdiff_t kKeyLines = 22;
  const auto bracketLines = std::count_if(written.begin(), written.end(),
                                          [](const std::string& line) { return line.starts_with('['); });
  if (bracketLines != kKeyLines) return 0;

  wl::TProjectSettings again = start;
  wl::TWordList againWords;
  TCountingUserInterface againUi;
  wl::ReadProjectLines(written, again, &againWords, againUi, false);  // must not throw
  std::vector<std::string> rewritten;
  wl::WriteProject(rewritten, again, &againWords);
  if (againUi.Warnings != 0 || rewritten != written) std::abort();
  return 0;
}
