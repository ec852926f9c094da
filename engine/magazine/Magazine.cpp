#include "Magazine.h"

#include <algorithm>

namespace wl::magazine {
namespace {

constexpr int kPatterns = 6;        // new patterns before giving up
constexpr int kPatternTries = 3;    // local searches for one valid pattern
// A new pattern gets a full fill (most patterns of a few crossings need
// no more). A fill of a much-crossed layout mostly succeeds within a few
// words per place, and one that fails rarely succeeds with many more:
// after that, each relayout gets one short fill, and a layout that fails
// is changed where its fill failed, often, rather than filled again.
constexpr long long kPatternBudget = 4000;  // words tried by a new pattern's fill, and 40 per place
constexpr int kRelayouts = 80;      // local relayouts of one pattern
constexpr int kRelayoutTries = 4;   // attempts at one relayout that keeps every rule
constexpr long long kFillBudget = 10;  // words tried per fill after a relayout, per place
constexpr int kPlacesPerSplit = 20;    // a relayout splits one place per this many
constexpr int kRefits = 4;          // answers of a pattern fitted anew after failed fills
constexpr int kFillsBeforeRefit = 8;  // failed fills of the same answers before one is fitted anew

unsigned SeedOf(const TGridModel& m, unsigned runNumber) {
  std::uint32_t h = 2166136261u;
  for (const std::int32_t v : {m.XMax, m.YMax, m.MaxWordLen, m.MaxCross, static_cast<std::int32_t>(runNumber)}) {
    h ^= static_cast<std::uint32_t>(v);
    h *= 16777619u;
  }
  return h;
}

}  // namespace

int FewestPlaces(int usableCells, int maxLen) { return (usableCells + maxLen) / (maxLen + 1); }

bool TMagazineBuilder::EnoughWords(int usableCells) {
  const int needed = FewestPlaces(usableCells, limits_.MaxLen);
  const int lengths = std::max(1, limits_.MaxLen - 1);
  usableWords_ = 0;
  shortLengths_.clear();
  for (int len = 2; len <= limits_.MaxLen && len < 32; ++len) {
    usableWords_ += limits_.Quota[len];
    if (limits_.Quota[len] * lengths < needed) shortLengths_.push_back(len);
  }
  if (usableWords_ >= needed) return true;
  trouble_ = TMagazineTrouble::mtVocabulary;
  troubleValue_ = needed;
  return false;
}

TMagazineOutcome TMagazineBuilder::Build(TGridModel& model, const std::vector<TWordRecord>& words,
                                         const TWordIndex* index, const TClueClashes* clashes, unsigned runNumber,
                                         const TYield& yield) {
  model_ = &model;
  words_ = &words;
  clashes_ = clashes;
  trouble_ = TMagazineTrouble::mtNone;
  troubleValue_ = 0;
  places_ = 0;
  attempts_ = 0;
  index_ = index;
  // Without the vocabulary's index (a grid on the letter tree) the build
  // indexes the words itself.
  if (index_ == nullptr) {
    ownIndex_.Build(words, std::min(model.MaxWordLen, TWordIndex::kMaxLength));
    index_ = &ownIndex_;
  }

  const int n = model.N();
  std::vector<bool> blocked(static_cast<std::size_t>(n), false);
  for (int y = 1; y <= model.YMax; ++y)
    for (int x = 1; x <= model.XMax; ++x)
      blocked[static_cast<std::size_t>((y - 1) * model.XMax + (x - 1))] = model.Cell(x, y).Kind == ckBlocked;
  std::mt19937 random(SeedOf(model, runNumber));
  pictures_ = TPicturePlan{{}, {}, {}, blocked};
  PrepareFill();
  const int usable = static_cast<int>(std::count(blocked.begin(), blocked.end(), false));
  if (!EnoughWords(usable)) return TMagazineOutcome::moFailed;
  weights_ = TLayoutWeights{};

  int layouts = 0;
  for (int pattern = 0; pattern < kPatterns; ++pattern) {
    // The pictures and theme words are fitted into each new pattern (an
    // answer whose letters no crossing takes fails every fill); the later
    // patterns keep the theme words alone, the last does without them too.
    scope_ = pattern == kPatterns - 1 ? TPlanScope::psNone
             : pattern >= kPatterns / 2 ? TPlanScope::psThemes
                                        : TPlanScope::psAll;
    pictures_ = TPicturePlan{{}, {}, {}, blocked};
    layout_.Reset(model.XMax, model.YMax, blocked);
    if (!MakePattern(random, yield)) {
      if (!yield()) return TMagazineOutcome::moStopped;
      continue;
    }
    FitAnswers(blocked, random);
    layouts++;
    for (int relayout = 0; relayout <= kRelayouts; ++relayout) {
      const long long places = static_cast<long long>(layout_.Slots().size());
      const long long budget = relayout == 0 ? kPatternBudget + 40 * places : kFillBudget * places;
      const TFillOutcome outcome = FillPinned(random, budget, yield);
      if (outcome == TFillOutcome::foStopped) return TMagazineOutcome::moStopped;
      if (outcome == TFillOutcome::foComplete) {
        WriteModel(model);
        return TMagazineOutcome::moComplete;
      }
      if (!yield()) return TMagazineOutcome::moStopped;
      bool changed = false;
      for (int attempt = 0; attempt < kRelayoutTries && !changed; ++attempt) changed = Relayout(random);
      if (!changed) break;
    }
    // Another pattern, with fewer crossings to satisfy.
    weights_.Crossing += 2;
  }
  if (layouts > 0) {
    trouble_ = TMagazineTrouble::mtWords;
    troubleValue_ = layouts;
  }
  return TMagazineOutcome::moFailed;
}

bool TMagazineBuilder::MakePattern(std::mt19937& random, const TYield& yield) {
  for (int attempt = 0; attempt < kPatternTries; ++attempt) {
    const bool valid = layout_.Generate(limits_, weights_, random, 2, yield);
    places_ = static_cast<int>(layout_.Slots().size());
    if (valid) return true;
    if (!yield()) return false;
  }
  trouble_ = TMagazineTrouble::mtLayout;
  troubleValue_ = layout_.Broken();
  return false;
}

void TMagazineBuilder::PrepareFill() {
  const TGridModel& model = *model_;
  PrepareWords();
  limits_ = TLayoutLimits{};
  limits_.MaxLen = std::min(model.MaxWordLen, TWordIndex::kMaxLength);
  limits_.MaxCross = model.MaxCross;
  for (int len = 2; len < 32; ++len) {
    limits_.Available[len] = fill_.Available(len);
    limits_.Quota[len] = len <= 25 ? std::min(model.WordsLeft[len], limits_.Available[len]) : 0;
  }
}

void TMagazineBuilder::PrepareWords() {
  const TGridModel& model = *model_;
  const std::vector<TWordRecord>& words = *words_;
  // Image words only as their pictures' answers, pinned to those.
  std::vector<bool> allowed(words.size(), false);
  for (std::size_t w = 0; w < words.size() && w < model.WordFlags.size(); ++w)
    allowed[w] = !model.WordFlags[w].Used && model.WordFlags[w].Shape == 0;
  for (const auto* list : {&pictures_.Pictures, &pictures_.Themes})
    for (const TPlannedPicture& p : *list) allowed[static_cast<std::size_t>(p.Entry)] = true;
  fill_.Prepare(*index_, words, allowed, model.Scores, clashes_, 2 * model.N());
}

void TMagazineBuilder::FitAnswers(const std::vector<bool>& blocked, std::mt19937& random) {
  const TGridModel& model = *model_;
  avoid_ = TPlanAvoid{};
  refits_ = failedFills_ = 0;
  blame_.clear();
  if (model.ThemeEntries.empty() && (model.PictureWords.empty() || model.ImagesCount == 0)) return;
  unfitted_ = layout_;
  blocked_ = blocked;
  pictures_ = FitIntoPattern(model, *words_, *index_, blocked, layout_, limits_, weights_, random, scope_);
  places_ = static_cast<int>(layout_.Slots().size());
  PrepareWords();
}

TFillOutcome TMagazineBuilder::FillPinned(std::mt19937& random, long long budget, const TYield& yield) {
  while (true) {
    attempts_++;
    fill_.Load(layout_);
    PinAnswers();
    const TFillOutcome outcome = fill_.Run(random, budget, yield);
    if (outcome != TFillOutcome::foFailed || answerSlots_.empty()) return outcome;
    // After kFillsBeforeRefit failed fills of the same answers (the
    // relayouts between them mend what does not lie at the answers), the
    // answer whose place and crossings ran out of words most often in them
    // is fitted elsewhere (a theme word) or left out (a picture), into the
    // pattern as it was before any answer was fitted.
    Blame();
    if (++failedFills_ < kFillsBeforeRefit || refits_ == kRefits) return outcome;
    const auto most = std::max_element(blame_.begin(), blame_.end());
    if (*most == 0) return outcome;
    const std::size_t blamed = static_cast<std::size_t>(most - blame_.begin());
    refits_++;
    const std::size_t pictures = pictures_.Pictures.size();
    if (blamed < pictures) {
      avoid_.Pictures.push_back(pictures_.Pictures[blamed].Entry);
    } else {
      const TPlannedPicture& theme = pictures_.Themes[blamed - pictures];
      avoid_.Themes.push_back({theme.Entry, theme.First, theme.Across});
    }
    layout_ = unfitted_;
    pictures_ = FitIntoPattern(*model_, *words_, *index_, blocked_, layout_, limits_, weights_, random, scope_, avoid_);
    places_ = static_cast<int>(layout_.Slots().size());
    PrepareWords();
    failedFills_ = 0;
    blame_.clear();
    if (!yield()) return TFillOutcome::foStopped;
  }
}

void TMagazineBuilder::Blame() {
  const auto& dead = fill_.DeadEnds();
  const auto& slots = layout_.Slots();
  blame_.resize(answerSlots_.size(), 0);
  for (std::size_t i = 0; i < answerSlots_.size(); ++i) {
    const TSlot& slot = slots[static_cast<std::size_t>(answerSlots_[i])];
    blame_[i] += dead[static_cast<std::size_t>(answerSlots_[i])];
    for (int k = 0; k < slot.Len; ++k) {
      const int cell = slot.Start + k * slot.Step;
      const int other = slot.Across ? layout_.DownSlot(cell) : layout_.AcrossSlot(cell);
      if (other >= 0) blame_[i] += dead[static_cast<std::size_t>(other)];
    }
  }
}

void TMagazineBuilder::PinAnswers() {
  answerSlots_ = AnswerSlots(layout_, pictures_);
  std::size_t i = 0;
  for (const auto* list : {&pictures_.Pictures, &pictures_.Themes})
    for (const TPlannedPicture& p : *list)
      if (i < answerSlots_.size()) fill_.Pin(answerSlots_[i++], p.Entry);
}

std::vector<int> TMagazineBuilder::WorstSlots(std::size_t count) const {
  const auto& dead = fill_.DeadEnds();
  std::vector<int> worst;
  for (int s = 0; s < static_cast<int>(layout_.Slots().size()); ++s)
    if (dead[static_cast<std::size_t>(s)] > 0) worst.push_back(s);
  std::stable_sort(worst.begin(), worst.end(),
                   [&](int a, int b) { return dead[static_cast<std::size_t>(a)] > dead[static_cast<std::size_t>(b)]; });
  if (worst.size() > count) worst.resize(count);
  return worst;
}

bool TMagazineBuilder::IsFixed(int index) const {
  return !pictures_.Fixed.empty() && pictures_.Fixed[static_cast<std::size_t>(index)];
}

bool TMagazineBuilder::Relayout(std::mt19937& random) {
  const auto& slots = layout_.Slots();
  if (slots.empty()) return false;
  // The places that ran out of words most often: a fill fails in several
  // regions of a large grid at once, each needing a change of its own.
  std::vector<int> worst = WorstSlots(std::max<std::size_t>(1, slots.size() / kPlacesPerSplit));
  if (worst.empty()) worst.push_back(static_cast<int>(random() % slots.size()));
  std::vector<TSlot> chosen;
  for (const int s : worst) chosen.push_back(slots[static_cast<std::size_t>(s)]);

  // The region: the places' cells and two cells around each.
  std::vector<int> region;
  std::vector<bool> taken(static_cast<std::size_t>(layout_.Stride()) * static_cast<std::size_t>(layout_.Rows() + 2), false);
  for (const TSlot& slot : chosen)
    for (int k = 0; k < slot.Len; ++k) {
      const int cell = slot.Start + k * slot.Step;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const int x = layout_.X(cell) + dx, y = layout_.Y(cell) + dy;
          if (x < 1 || y < 1 || x > layout_.Cols() || y > layout_.Rows()) continue;
          const int at = layout_.Index(x, y);
          if (layout_.Kind(at) == lkBlocked || taken[static_cast<std::size_t>(at)] || IsFixed(at)) continue;
          taken[static_cast<std::size_t>(at)] = true;
          region.push_back(at);
        }
    }
  std::vector<std::uint8_t> saved;
  saved.reserve(taken.size());
  for (std::size_t i = 0; i < taken.size(); ++i) saved.push_back(layout_.Kind(static_cast<int>(i)));

  // A clue cell inside each place splits it; the local search mends the
  // rest. A picture's cells stay as they are.
  for (const TSlot& slot : chosen) {
    const int split = slot.Start + (1 + static_cast<int>(random() % static_cast<unsigned>(std::max(1, slot.Len - 2)))) * slot.Step;
    if (!IsFixed(split)) layout_.SetKind(split, lkClue);
  }
  layout_.Improve(limits_, weights_, random, 40 * static_cast<int>(region.size()), region);
  if (layout_.Broken() == 0 && (pictures_.Empty() || !AnswerSlots(layout_, pictures_).empty())) {
    places_ = static_cast<int>(layout_.Slots().size());
    return true;
  }
  for (std::size_t i = 0; i < saved.size(); ++i) layout_.SetKind(static_cast<int>(i), saved[i]);
  layout_.Evaluate(limits_, weights_);
  return false;
}

}  // namespace wl::magazine
