// The project's minimum score: entries that score below it are never
// offered to the fill, in any mode, and never marked used in the list.

#include <gtest/gtest.h>

#include "BuiltinVocabulary.h"
#include "EngineFixture.h"
#include "GridCheck.h"
#include "Text1251.h"

namespace wl::test {
namespace {

// The built-in entries, every third one scored 1, the others 5 to 9.
void PrepareScored(TEngineFixture& f) {
  f.SetEntries(SplitLines(BuiltinVocabularyText()));
  f.Prepare();
  f.Scores.resize(f.List.Count());
  for (std::size_t i = 0; i < f.Scores.size(); ++i) f.Scores[i] = static_cast<std::uint8_t>(i % 3 == 0 ? 1 : 5 + i % 5);
  f.InitGrid();
}

TEST(MinScore, EntriesBelowItAreWithheldInEveryMode) {
  const struct {
    const char* name;
    TFillMode mode;
    int cols, rows;
  } rows[] = {{"fast", fmFast, 9, 9}, {"quality", fmQuality, 9, 9}, {"magazine", fmMagazine, 15, 11}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TEngineFixture f;
    f.Settings.SetGridCols(row.cols);
    f.Settings.SetGridRows(row.rows);
    f.Settings.SetMinScore(2);
    PrepareScored(f);
    for (std::size_t i = 0; i < f.Scores.size(); ++i) {
      EXPECT_EQ(f.M().WordFlags[i].Withheld, f.Scores[i] < 2) << i;
      EXPECT_TRUE(f.M().WordFlags[i].Used || f.Scores[i] >= 2) << i;
    }
    ASSERT_EQ(f.Build(0, row.mode), TBuildOutcome::boComplete) << f.Engine.ProgressText();
    // The checker refuses a placed word that scores below the minimum.
    for (const std::string& problem : f.Check(true)) ADD_FAILURE() << Cp1251ToUtf8(problem);
    f.Engine.DisableUsedMarks(f.List);
    int used = 0;
    for (std::size_t i = 0; i < f.List.Count(); ++i) {
      used += f.List[i].Used;
      if (f.Scores[i] < 2) EXPECT_FALSE(f.List[i].Used) << Cp1251ToUtf8(f.List[i].Text);
    }
    EXPECT_GT(used, 0);
  }
}

TEST(MinScore, TheStartValueWithholdsNothing) {
  TEngineFixture f;
  PrepareScored(f);
  for (const TWordFlag& flag : f.M().WordFlags) EXPECT_FALSE(flag.Withheld);
}

}  // namespace
}  // namespace wl::test
