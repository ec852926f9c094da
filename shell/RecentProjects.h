#pragma once
// The projects opened or saved last, most recent first: what the File
// menu offers again. The list is the user's own across runs; the windows
// keep it in the user's settings.

#include <string>
#include <vector>

namespace wl {

class TRecentProjects {
public:
  static constexpr std::size_t kMaxCount = 8;

  explicit TRecentProjects(std::vector<std::string> files = {});
  // Native names, most recent first.
  const std::vector<std::string>& Files() const { return files_; }
  // Puts a file first; the same file under another name goes.
  void Add(const std::string& file);
  void Remove(const std::string& file);

private:
  std::vector<std::string> files_;
};

// What a file dropped on the main window is, by its extension.
enum class TDroppedFile { dfProject, dfBatch, dfVocabulary, dfOther };
TDroppedFile DroppedFileKind(const std::string& nativeName);

}  // namespace wl
