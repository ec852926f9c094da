// The engine's side of a magazine build run: the state a run starts from,
// the builder's yield points, and what a failed run says.

#include <algorithm>
#include <string>
#include <vector>

#include "Engine.h"
#include "Magazine.h"
#include "Messages.h"

namespace wl {
namespace {

// Lengths as "2, 5-7, 9".
std::string LengthsText(const std::vector<int>& lengths) {
  std::string text;
  for (std::size_t i = 0; i < lengths.size();) {
    std::size_t j = i;
    while (j + 1 < lengths.size() && lengths[j + 1] == lengths[j] + 1) ++j;
    if (!text.empty()) text += ", ";
    text += std::to_string(lengths[i]);
    if (j > i) text += "-" + std::to_string(lengths[j]);
    i = j + 1;
  }
  return text;
}

}  // namespace

void TEngine::ClearMagazineGrid() {
  TGridModel& m = model_;
  for (int x = 1; x <= m.XMax; ++x)
    for (int y = 1; y <= m.YMax; ++y) {
      TCell& c = m.Cell(x, y);
      if (c.Kind == ckBlocked) continue;
      TCell fresh;
      fresh.Kind = ckEmpty;
      fresh.Dist = c.Dist;
      fresh.CellX = c.CellX;
      fresh.CellY = c.CellY;
      fresh.OrderIdx = c.OrderIdx;
      c = fresh;
    }
  std::fill(m.Places.begin(), m.Places.end(), TCellPos{});
  m.Pictures.clear();
  if (m.WordFlags.size() == preparedFlags_.size()) std::copy(preparedFlags_.begin(), preparedFlags_.end(), m.WordFlags.begin());
  std::copy(std::begin(preparedWordsLeft_), std::end(preparedWordsLeft_), std::begin(m.WordsLeft));
  m.PlaceCount = 0;
  m.FillPos = 1;
  m.Complete = false;
}

void TEngine::MagazineRun() {
  TGridModel& m = model_;
  if (!magazine_) magazine_ = std::make_unique<magazine::TMagazineBuilder>();
  magazineFailure_.clear();
  // Every result is a new puzzle: the previous one lets go of its words.
  if (m.PlaceCount != 0 || m.Complete) ClearMagazineGrid();
  static const std::vector<TWordRecord> kNoWords;
  const std::vector<TWordRecord>& words = words_ ? *words_ : kNoWords;
  const magazine::TMagazineOutcome outcome =
      magazine_->Build(m, words, m.Index, clueClashes_.get(), magazineRuns_++, [this] {
        Yield();
        return running_;
      });
  if (outcome == magazine::TMagazineOutcome::moComplete) {
    magazine_->ListResult(m, placeList_);
    return;
  }
  ClearMagazineGrid();
  ListPlaces(m, placeList_);
  if (outcome == magazine::TMagazineOutcome::moStopped) return;
  const int value = magazine_->TroubleValue();
  switch (magazine_->Trouble()) {
    case magazine::TMagazineTrouble::mtLayout:
      magazineFailure_ = FormatMessage(Message(msgMagazineNoLayout),
                                       {std::to_string(m.MaxWordLen), std::to_string(m.MaxCross), std::to_string(value)});
      break;
    case magazine::TMagazineTrouble::mtVocabulary:
      magazineFailure_ = FormatMessage(Message(msgMagazineVocabularyTooSmall),
                                       {std::to_string(m.XMax), std::to_string(m.YMax), std::to_string(value),
                                        std::to_string(magazine_->UsableWords()), LengthsText(magazine_->ShortLengths())});
      break;
    case magazine::TMagazineTrouble::mtWords:
    case magazine::TMagazineTrouble::mtNone:
      magazineFailure_ = FormatMessage(Message(msgMagazineGaveUp),
                                       {std::to_string(magazine_->Attempts()), std::to_string(value)});
      break;
  }
}

}  // namespace wl
