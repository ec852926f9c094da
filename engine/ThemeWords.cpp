// The theme words of a project: each one's vocabulary entry, or why it
// cannot stand in a puzzle; after a build, what the puzzle lacks of the
// theme words and picture blocks asked for.

#include <algorithm>

#include "Engine.h"
#include "Magazine.h"
#include "Messages.h"

namespace wl {

void TEngine::TakeThemeWords(const TProjectSettings& settings, const TPreparedVocabulary& vocabulary) {
  TGridModel& m = model_;
  m.ThemeEntries.clear();
  themeNames_.clear();
  if (vocabulary.ThemeWords == nullptr) return;
  const std::vector<TWordRecord>& records = *words_;
  auto leaveOut = [&](const TThemeWord& theme, const std::string& why) {
    preparationWarnings_.push_back(FormatMessage(Message(msgThemeWordLeftOut), {theme.Name, why}));
  };
  for (const TThemeWord& theme : *vocabulary.ThemeWords) {
    if (static_cast<int>(theme.Spelled.size()) > m.MaxWordLen) {
      leaveOut(theme, FormatMessage(Message(msgThemeTooLong), {std::to_string(m.MaxWordLen)}));
      continue;
    }
    // The first entry of the word that the fill may take, not an image word.
    int entry = -1;
    for (std::size_t i = 0; i < records.size() && i < m.WordFlags.size() && entry < 0; ++i)
      if (!m.WordFlags[i].Used && m.WordFlags[i].Shape == 0 && records[i].Word() == theme.Spelled)
        entry = static_cast<int>(i);
    if (entry < 0) {
      leaveOut(theme, Message(msgThemeNotInVocabulary));
      continue;
    }
    if (settings.FillMode() != fmMagazine) {
      leaveOut(theme, Message(msgThemeMagazineOnly));
      continue;
    }
    // Twice in the list: one place is enough.
    if (std::find(m.ThemeEntries.begin(), m.ThemeEntries.end(), entry) != m.ThemeEntries.end()) continue;
    m.ThemeEntries.push_back(entry);
    themeNames_.push_back(theme.Name);
  }
}

std::vector<std::string> TEngine::PlacementReport() const {
  std::vector<std::string> report;
  const TGridModel& m = model_;
  if (!m.Complete || m.FillMode != fmMagazine || !magazine_) return report;
  // The last pattern of a build leaves the theme words out, the later ones
  // the pictures: what stood there was left out because no fill kept it.
  const magazine::TPlanScope scope = magazine_->ResultScope();
  const auto& places = placeList_.Places;
  for (std::size_t i = 0; i < m.ThemeEntries.size() && i < themeNames_.size(); ++i) {
    const std::int32_t entry = m.ThemeEntries[i];
    if (std::any_of(places.begin(), places.end(), [&](const TPlace& place) { return place.Entry == entry; })) continue;
    const std::string why =
        scope == magazine::TPlanScope::psNone
            ? Message(msgThemeNoRoom)
            : FormatMessage(Message(msgThemeNoPlace), {std::to_string((*words_)[static_cast<std::size_t>(entry)].Length)});
    report.push_back(FormatMessage(Message(msgThemeWordLeftOut), {themeNames_[i], why}));
  }
  const std::size_t asked = std::min(static_cast<std::size_t>(std::max(0, m.ImagesCount)), m.PictureWords.size());
  const std::size_t stood = placeList_.Pictures.size();
  if (stood >= asked) return report;
  std::string why = Message(msgPicturesNoFill);
  if (scope == magazine::TPlanScope::psAll) {
    // The image words without a block, by their bitmaps' names.
    std::string words;
    for (const TPictureWord& word : m.PictureWords) {
      const auto& blocks = placeList_.Pictures;
      if (std::any_of(blocks.begin(), blocks.end(), [&](const TPictureBlock& b) { return b.FileName == word.FileName; }))
        continue;
      const std::string name = word.FileName.substr(0, word.FileName.rfind('.'));
      words += (words.empty() ? "\"" : ", \"") + name + "\"";
    }
    why = FormatMessage(Message(msgPicturesNoRoom), {words});
  }
  report.push_back(FormatMessage(Message(msgPicturesFewer), {std::to_string(stood), std::to_string(asked), why}));
  return report;
}

}  // namespace wl
