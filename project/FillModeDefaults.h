#pragma once
// The limits each kind of fill mode starts with. The seed's fast and quality
// modes keep the project's start values; magazine mode, whose large grids
// want long answers, starts with longer words, fewer two-letter words, and
// Й kept as Й (a solver writes Й, and the key shows
// the word as the vocabulary spells it; only Ё becomes Е).
//
// Switching to or from magazine mode moves each limit that still holds the
// other mode's start value to this mode's; a limit the user set stays.

#include "ProjectSettings.h"

namespace wl {

struct TModeLimits {
  int MaxWordLength = 0;
  int MaxIntersections = 0;
  int MayUse2 = 0;
  int MayUse3 = 0;
  bool ShortIToI = true;  // the Й→И replacement pair is on
};

TModeLimits SeedModeLimits();
TModeLimits MagazineModeLimits();

// Turns magazine mode on or off, moving the limits still at the other
// mode's start values to the new mode's.
void ChooseMagazine(TProjectSettings& settings, bool magazine);

}  // namespace wl
