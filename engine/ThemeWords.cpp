// The theme words of a project: each one's vocabulary entry, or why it
// cannot stand in a puzzle; after a build, those the puzzle lacks.

#include <algorithm>

#include "Engine.h"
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

std::vector<std::string> TEngine::ThemeReport() const {
  std::vector<std::string> report;
  if (!model_.Complete) return report;
  const auto& places = placeList_.Places;
  for (std::size_t i = 0; i < model_.ThemeEntries.size() && i < themeNames_.size(); ++i) {
    const std::int32_t entry = model_.ThemeEntries[i];
    if (std::none_of(places.begin(), places.end(), [&](const TPlace& place) { return place.Entry == entry; }))
      report.push_back(FormatMessage(Message(msgThemeWordLeftOut), {themeNames_[i], Message(msgThemeNoRoom)}));
  }
  return report;
}

}  // namespace wl
