#include "FillModeDefaults.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TModeLimits Limits(const TProjectSettings& s) {
  return {s.MaxWordLength(), s.MaxIntersections(), s.MayUse2(), s.MayUse3(), s.ReplacePairs()[1].Enabled};
}

void ExpectLimits(const TProjectSettings& s, const TModeLimits& want) {
  const TModeLimits got = Limits(s);
  EXPECT_EQ(got.MaxWordLength, want.MaxWordLength);
  EXPECT_EQ(got.MaxIntersections, want.MaxIntersections);
  EXPECT_EQ(got.MayUse2, want.MayUse2);
  EXPECT_EQ(got.MayUse3, want.MayUse3);
  EXPECT_EQ(got.ShortIToI, want.ShortIToI);
}

// Magazine mode starts with longer words and fewer two-letter words than
// the seed, and keeps Й as Й; Ё still becomes Е.
TEST(FillModeDefaults, MagazineModeStartsWithAMagazinesLimits) {
  TProjectSettings s;
  ChooseMagazine(s, true);
  EXPECT_TRUE(s.Magazine());
  ExpectLimits(s, MagazineModeLimits());
  EXPECT_GT(s.MaxWordLength(), TProjectSettings{}.MaxWordLength());
  EXPECT_LT(s.MayUse2(), TProjectSettings{}.MayUse2());
  EXPECT_FALSE(s.ReplacePairs()[1].Enabled);
  EXPECT_TRUE(s.ReplacePairs()[0].Enabled);
  EXPECT_EQ(s.WordsFill(), fmFast);  // kept for the seed's modes
  ChooseMagazine(s, false);
  EXPECT_FALSE(s.Magazine());
  EXPECT_EQ(s, TProjectSettings{});
}

// A limit the user set stays when the mode changes, either way; so does a
// Й pair whose letters were changed.
TEST(FillModeDefaults, ALimitTheUserSetStays) {
  struct TCase {
    const char* name;
    void (*set)(TProjectSettings&);
    bool (*kept)(const TProjectSettings&);
  };
  const TCase cases[] = {
      {"longest word", [](TProjectSettings& s) { s.SetMaxWordLength(15); },
       [](const TProjectSettings& s) { return s.MaxWordLength() == 15; }},
      {"crossings", [](TProjectSettings& s) { s.SetMaxIntersections(8); },
       [](const TProjectSettings& s) { return s.MaxIntersections() == 8; }},
      {"two-letter words", [](TProjectSettings& s) { s.SetMayUse2(3); },
       [](const TProjectSettings& s) { return s.MayUse2() == 3; }},
      {"three-letter words", [](TProjectSettings& s) { s.SetMayUse3(7); },
       [](const TProjectSettings& s) { return s.MayUse3() == 7; }},
      {"Й pair changed", [](TProjectSettings& s) { s.SetReplacePair(1, {true, '\xC9', '\xC5'}); },
       [](const TProjectSettings& s) { return s.ReplacePairs()[1] == TReplacePair{true, '\xC9', '\xC5'}; }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TProjectSettings s;
    c.set(s);
    ChooseMagazine(s, true);
    EXPECT_TRUE(c.kept(s));
    ChooseMagazine(s, false);
    EXPECT_TRUE(c.kept(s));
  }
  // Set while in magazine mode: kept on the way back too.
  TProjectSettings s;
  ChooseMagazine(s, true);
  s.SetMaxWordLength(14);
  ChooseMagazine(s, false);
  EXPECT_EQ(s.MaxWordLength(), 14);
  EXPECT_EQ(s.MaxIntersections(), TProjectSettings{}.MaxIntersections());
}

// Choosing the mode it is already in changes nothing (a project opened in
// magazine mode with the seed's limits keeps them).
TEST(FillModeDefaults, ChoosingTheSameModeChangesNothing) {
  TProjectSettings s;
  s.SetMagazine(true);
  const TProjectSettings before = s;
  ChooseMagazine(s, true);
  EXPECT_EQ(s, before);
}

}  // namespace
}  // namespace wl
