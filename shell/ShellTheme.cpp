// The theme words in the shell: read from the theme file when a grid is
// prepared, each line an entry as a vocabulary file has it, its word the
// one to place.

#include "Files.h"
#include "Shell.h"
#include "Text1251.h"
#include "VocabularyFileText.h"

namespace wl {

std::vector<TThemeWord> TShell::ThemeWords() {
  std::filesystem::path path;
  if (batch_ && !batch_->ThemeFile.empty()) {
    path = NativePath(batch_->ThemeFile);
  } else if (!settings_.ThemeFile().empty()) {
    path = FsPath(settings_.ThemeFile());
    if (path.is_relative() && !fileName_.empty()) path = NativePath(fileName_).parent_path() / path;
  }
  if (path.empty() || !project_ || !project_->Vocabulary()) return {};
  std::string bytes;
  try {
    bytes = ReadFileBytes(path);
  } catch (const TFileError& e) {
    Notice(e.what());
    return {};
  }
  std::vector<TThemeWord> words;
  for (const std::string& line : DecodeVocabularyFile(bytes).Lines) {
    // A line may hold the word alone.
    const std::string word = line.find(' ') == std::string::npos ? Trim(line) : EntryWord(line);
    if (word.empty()) continue;
    words.push_back({word, project_->Vocabulary()->SpelledWord(word)});
  }
  return words;
}

}  // namespace wl
