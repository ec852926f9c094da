#include "FillModeDefaults.h"

namespace wl {
namespace {

// The Й→И pair: the second of the start values' replacement pairs.
constexpr int kShortIPair = 1;

TModeLimits LimitsOf(const TProjectSettings& s) {
  return {s.MaxWordLength(), s.MaxIntersections(), s.MayUse2(), s.MayUse3(),
          s.ReplacePairs()[kShortIPair].Enabled};
}

}  // namespace

TModeLimits SeedModeLimits() { return LimitsOf(TProjectSettings{}); }

TModeLimits MagazineModeLimits() {
  TModeLimits limits;
  // Crossings stay at the seed's 5: with 6, a 40 x 40 fill rarely
  // completes within the search's budget.
  limits.MaxWordLength = 12;
  limits.MaxIntersections = 5;
  limits.MayUse2 = 15;
  limits.MayUse3 = 50;
  limits.ShortIToI = false;
  return limits;
}

void ChooseMagazine(TProjectSettings& settings, bool magazine) {
  if (settings.Magazine() == magazine) return;
  settings.SetMagazine(magazine);
  const TModeLimits from = magazine ? SeedModeLimits() : MagazineModeLimits();
  const TModeLimits to = magazine ? MagazineModeLimits() : SeedModeLimits();
  if (settings.MaxWordLength() == from.MaxWordLength) settings.SetMaxWordLength(to.MaxWordLength);
  if (settings.MaxIntersections() == from.MaxIntersections) settings.SetMaxIntersections(to.MaxIntersections);
  if (settings.MayUse2() == from.MayUse2) settings.SetMayUse2(to.MayUse2);
  if (settings.MayUse3() == from.MayUse3) settings.SetMayUse3(to.MayUse3);
  // The pair counts as untouched while its letters are the start value's.
  const TReplacePair start = TProjectSettings{}.ReplacePairs()[kShortIPair];
  TReplacePair pair = settings.ReplacePairs()[kShortIPair];
  if (pair.From == start.From && pair.To == start.To && pair.Enabled == from.ShortIToI) {
    pair.Enabled = to.ShortIToI;
    settings.SetReplacePair(kShortIPair, pair);
  }
}

}  // namespace wl
