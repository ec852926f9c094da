// The build driver: one build run with its progress display and stop
// request, and the used marks of the word list around a run.

#include <algorithm>
#include <chrono>

#include "Engine.h"
#include "ClueClashes.h"
#include "Magazine.h"
#include "Messages.h"

namespace wl {
namespace {

// Refused runs after which the progress text names the quota.
constexpr long long kQuotaRefusalsToTell = 2000;

double SteadyDays() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count() / 86400.0;
}

}  // namespace

TEngine::TEngine() : clock_(SteadyDays) {}
TEngine::~TEngine() = default;

TBuildOutcome TEngine::StepIt(TFillMode fillMode, TBuildHost& host) {
  TGridModel& m = model_;
  // A magazine result has no anchors for the search to go on from: the
  // other modes start again from the prepared grid.
  if (!SearchesPlaceByPlace(m.FillMode) && SearchesPlaceByPlace(fillMode) && (m.PlaceCount != 0 || m.Complete))
    ClearMagazineGrid();
  m.FillMode = fillMode;
  m.StepCount = 0;
  m.StartTime = Now();
  std::fill(std::begin(quotaRefusals_), std::end(quotaRefusals_), 0);
  running_ = true;
  host_ = &host;
  host.RunStarted(*this);

  if (SearchesPlaceByPlace(fillMode))
    SearchRun();
  else
    MagazineRun();

  const bool stopped = !running_;
  // A stopped run never counts as complete, even when it was stopped while
  // filling the last place (which leaves FillPos = PlaceCount).
  if (stopped && m.PlaceCount == m.FillPos) m.FillPos = m.PlaceCount > 0 ? 0 : 1;
  // Magazine mode has listed its places itself.
  if (SearchesPlaceByPlace(fillMode)) ListPlaces(m, placeList_);
  host.ShowProgress(*this);
  running_ = false;
  host_ = nullptr;
  // A grid without a single place is no scanword, however it ended.
  const bool filled = m.PlaceCount > 0 && m.PlaceCount == m.FillPos;
  const TBuildOutcome outcome = stopped  ? TBuildOutcome::boStopped
                                : filled ? TBuildOutcome::boComplete
                                         : TBuildOutcome::boFailed;
  // Complete alone may be set by a run whose last place found no word.
  host.RunEnded(*this, outcome == TBuildOutcome::boComplete);
  return outcome;
}

std::string TEngine::ProgressText() const {
  // A magazine run counts the places of its current pattern and its fills.
  if (model_.FillMode == fmMagazine && magazine_) {
    if (!magazineFailure_.empty()) return magazineFailure_;
    if (running_ || model_.PlaceCount <= 0)
      return BuildProgressText(Now() - model_.StartTime, magazine_->Places(), magazine_->Attempts());
  }
  std::string text = BuildProgressText(Now() - model_.StartTime, model_.PlaceCount, model_.StepCount);
  // A layout that keeps failing for a used-up quota says which to raise.
  for (int length : {2, 3})
    if (quotaRefusals_[length] >= kQuotaRefusalsToTell && model_.WordsLeft[length] <= 0) {
      const std::string size = std::to_string(length);
      text += " / " + FormatMessage(Message(msgQuotaUsedUp), {size, size});
      break;
    }
  return text;
}

void TEngine::EnableUsedMarks(TWordList& list) const {
  const auto& flags = model_.WordFlags;
  for (std::size_t i = 0; i < flags.size() && i < list.Count(); ++i)
    if (flags[i].Used && !flags[i].Withheld && list[i].Checked) list[i].Used = false;
}

void TEngine::DisableUsedMarks(TWordList& list) const {
  const auto& flags = model_.WordFlags;
  for (std::size_t i = 0; i < flags.size() && i < list.Count(); ++i)
    if (flags[i].Used && !flags[i].Withheld && list[i].Checked) list[i].Used = true;
}

}  // namespace wl
