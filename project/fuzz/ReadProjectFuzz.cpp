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


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const wl::TProjectSettings start;
  const std::vector<std::string> lines = wl::SplitLines({reinterpret_cast<const char*>(data), size});

  wl::TProjectSettings settings = start;
  wl::TWordList words;
  std::vector<std::string> warnings;
  try {
    wl::ReadProjectLines(lines, settings, &words, warnings);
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
  std::vector<std::string> againWarnings;
  wl::ReadProjectLines(written, again, &againWords, againWarnings);  // must not throw
  std::vector<std::string> rewritten;
  wl::WriteProject(rewritten, again, &againWords);
  if (!againWarnings.empty() || rewritten != written) std::abort();
  return 0;
}
