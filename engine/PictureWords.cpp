// The image words a magazine build may place as picture blocks: each
// checked image word whose bitmap can be read; one that cannot is named
// in a warning and left out.

#include <algorithm>
#include <utility>

#include "BitmapFile.h"
#include "Engine.h"
#include "Files.h"
#include "Messages.h"
#include "Text1251.h"

namespace wl {

void TEngine::TakePictureWords(const TProjectSettings& settings, const TPreparedVocabulary& vocabulary) {
  TGridModel& m = model_;
  m.PictureWords.clear();
  m.Pictures.clear();
  preparationWarnings_.clear();
  // Both are read as the file holds them; out of range they are clamped.
  m.ImagesCount = std::clamp(settings.ImagesCount(), 0, 100);
  m.ImagesInterval = std::clamp(settings.ImagesInterval(), 1, 100);
  if (settings.FillMode() != fmMagazine || m.ImagesCount == 0 || vocabulary.List == nullptr) return;
  const std::vector<TWordRecord>& records = *words_;
  for (std::size_t i = 0; i < m.WordFlags.size() && i < vocabulary.List->Count() && i < records.size(); ++i) {
    const TWordFlag& flag = m.WordFlags[i];
    // Unchecked, scored too low or left out by the history: no picture either.
    if (flag.Shape < 1 || flag.Shape > kMaxImageNumber || flag.Used) continue;
    const std::string word = EntryWord((*vocabulary.List)[i].Text);
    const int length = records[i].Length;
    if (length < 2 || length > m.MaxWordLen || !IsSafePictureName(word)) continue;
    const std::string name = word + ".bmp";
    const std::filesystem::path path = FsPath(settings.ImagesPath() + "\\" + name);
    std::string why;
    if (!ReadBitmapFile(path, &why)) {
      preparationWarnings_.push_back(FormatMessage(Message(msgPictureLeftOut), {word, why}));
      continue;
    }
    m.PictureWords.push_back({static_cast<std::int32_t>(i), flag.Shape, NativeName(path), name});
  }
}

std::vector<std::string> TEngine::TakePreparationWarnings() { return std::exchange(preparationWarnings_, {}); }

}  // namespace wl
