// Feeds arbitrary bytes to the vocabulary as a vocabulary file (decoded as
// loading decodes one), prepares it for the largest grid and looks up
// patterns made from its own words. Every answer is checked against a scan
// of all word records: the matching indices, each once, in ascending order.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "PreparationProgress.h"
#include "Vocabulary.h"
#include "VocabularyFileText.h"

namespace {

std::vector<std::uint16_t> Scan(const std::vector<wl::TWordRecord>& words, const std::string& pattern) {
  std::vector<std::uint16_t> found;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i].Word();
    if (word.size() != pattern.size()) continue;
    bool fits = true;
    for (std::size_t k = 0; k < word.size() && fits; ++k) fits = pattern[k] == '*' || pattern[k] == word[k];
    if (fits) found.push_back(static_cast<std::uint16_t>(i));
  }
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const wl::TVocabularyFileText text = wl::DecodeVocabularyFile(bytes);

  wl::TProjectSettings settings;
  settings.SetGridRows(wl::kMaxGridSize);
  settings.SetGridCols(wl::kMaxGridSize);
  settings.SetMaxWordLength(20);
  wl::TBranchCounter counter;
  wl::TVocabulary vocabulary(counter);
  for (const std::string& line : text.Lines)
    if (!vocabulary.AddEntry(line, true)) break;
  wl::TSilentPreparationProgress progress;
  try {
    vocabulary.PrepareVocabulary(settings, progress);
  } catch (const wl::TIndexError&) {
    return 0;  // refused with a message: no crash, no answer to check
  }
  const wl::TWordIndex* index = vocabulary.Index();
  if (!index) std::abort();

  // Patterns: each word of a few records, with letters masked by the input's
  // bytes, and lengths without any word.
  std::vector<std::string> patterns = {"*", "**", std::string(20, '*'), std::string(25, '*')};
  const auto& words = vocabulary.Words();
  for (std::size_t i = 0; i < words.size() && i < 64; ++i) {
    std::string pattern(words[i].Word());
    for (std::size_t k = 0; k < pattern.size(); ++k)
      if ((static_cast<unsigned char>(bytes[(i + k) % size]) >> (k % 8)) & 1) pattern[k] = '*';
    if (!pattern.empty()) patterns.push_back(pattern);
  }
  std::vector<std::uint16_t> found;
  for (const std::string& pattern : patterns) {
    found.clear();
    const int len = static_cast<int>(pattern.size());
    index->Find(pattern.data(), len, found);
    const bool indexed = len >= 1 && len <= vocabulary.IndexedLengths();
    const std::vector<std::uint16_t> expected = indexed ? Scan(words, pattern) : std::vector<std::uint16_t>{};
    if (found != expected) std::abort();
  }
  return 0;
}
