#include "RecentProjects.h"

#include <algorithm>

#include "BatchFile.h"
#include "Files.h"
#include "Text1251.h"

namespace wl {

TRecentProjects::TRecentProjects(std::vector<std::string> files) {
  // Oldest first, so that Add leaves the order as it was.
  for (auto it = files.rbegin(); it != files.rend(); ++it)
    if (!it->empty()) Add(*it);
}

void TRecentProjects::Add(const std::string& file) {
  Remove(file);
  files_.insert(files_.begin(), file);
  if (files_.size() > kMaxCount) files_.resize(kMaxCount);
}

void TRecentProjects::Remove(const std::string& file) {
  std::erase_if(files_, [&](const std::string& listed) { return SameFile(listed, file); });
}

TDroppedFile DroppedFileKind(const std::string& nativeName) {
  std::string extension = NativeName(NativePath(nativeName).extension());
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".wlp") return TDroppedFile::dfProject;
  if (extension == ".wlb") return TDroppedFile::dfBatch;
  // The forms a vocabulary file is read in.
  if (extension == ".txt" || extension == ".csv" || extension == ".tsv") return TDroppedFile::dfVocabulary;
  return TDroppedFile::dfOther;
}

}  // namespace wl
