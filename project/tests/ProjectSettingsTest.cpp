#include "ProjectSettings.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(ProjectSettings, StartValues) {
  TProjectSettings s;
  EXPECT_EQ(s.ProjectName(), "Project1");
  EXPECT_EQ(s.AuthorName(), "Wordloom");
  EXPECT_EQ(s.GridRows(), 9);
  EXPECT_EQ(s.GridCols(), 9);
  EXPECT_EQ(s.MaxIntersections(), 5);
  EXPECT_EQ(s.MaxWordLength(), 9);
  EXPECT_EQ(s.MayChangePercent(), 80);
  EXPECT_EQ(s.MayUse2(), 20);
  EXPECT_EQ(s.MayUse3(), 50);
  EXPECT_TRUE(s.ReplacePairs()[0].Enabled);
  EXPECT_EQ(s.ReplacePairs()[0].From, '\xA8');
  EXPECT_EQ(s.ReplacePairs()[0].To, '\xC5');
  EXPECT_TRUE(s.ReplacePairs()[1].Enabled);
  EXPECT_FALSE(s.ReplacePairs()[2].Enabled);
  EXPECT_EQ(s.WordsFill(), 0);
  EXPECT_EQ(s.MemoryMode(), 0);
  EXPECT_EQ(s.ImagesCount(), 0);
  EXPECT_EQ(s.ImagesInterval(), 5);
  EXPECT_EQ(s.ExportCount(), 1);
  EXPECT_EQ(s.ExportDif(), 5);
  EXPECT_EQ(s.ExportCDRVersion(), 10);
  for (auto f : {okBmp, okWmf, okEmf, okCsc}) EXPECT_TRUE(s.ExportFormat(f));
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) EXPECT_FALSE(s.IsExcluded(r, c));
}

TEST(ProjectSettings, SettersClampIntoRange) {
  TProjectSettings s;
  struct Case {
    const char* name;
    void (TProjectSettings::*set)(int);
    int (*get)(const TProjectSettings&);
    int in, out;
  } cases[] = {
      {"rows high", &TProjectSettings::SetGridRows, [](const TProjectSettings& s) { return s.GridRows(); }, 41, 40},
      {"cols low", &TProjectSettings::SetGridCols, [](const TProjectSettings& s) { return s.GridCols(); }, 3, 4},
      {"crossings", &TProjectSettings::SetMaxIntersections,
       [](const TProjectSettings& s) { return s.MaxIntersections(); }, 1, 2},
      {"length", &TProjectSettings::SetMaxWordLength, [](const TProjectSettings& s) { return s.MaxWordLength(); }, 21,
       20},
      {"percent", &TProjectSettings::SetMayChangePercent,
       [](const TProjectSettings& s) { return s.MayChangePercent(); }, 10, 50},
      {"two", &TProjectSettings::SetMayUse2, [](const TProjectSettings& s) { return s.MayUse2(); }, 0, 1},
      {"three", &TProjectSettings::SetMayUse3, [](const TProjectSettings& s) { return s.MayUse3(); }, 5000, 1000},
      {"fill", &TProjectSettings::SetWordsFill, [](const TProjectSettings& s) -> int { return s.WordsFill(); }, 7, 1},
      {"memory", &TProjectSettings::SetMemoryMode, [](const TProjectSettings& s) -> int { return s.MemoryMode(); }, 2,
       1},
      {"memory negative stays", &TProjectSettings::SetMemoryMode,
       [](const TProjectSettings& s) -> int { return s.MemoryMode(); }, -1, -1},
  };
  for (const auto& c : cases) {
    (s.*c.set)(c.in);
    EXPECT_EQ(c.get(s), c.out) << c.name;
  }
}

TEST(ProjectSettings, TextFieldsReadAsNumbersOrTheirMinimum) {
  TProjectSettings s;
  s.SetExportCountText("abc");
  EXPECT_EQ(s.ExportCount(), 1);
  s.SetExportDifText("250");
  EXPECT_EQ(s.ExportDif(), 250);  // not clamped
  s.SetImagesIntervalText("");
  EXPECT_EQ(s.ImagesInterval(), 1);
  s.SetExportCDRVersionText(" 12");
  EXPECT_EQ(s.ExportCDRVersion(), 12);
  EXPECT_EQ(s.ExportCDRVersionText(), " 12");
}

TEST(ProjectSettings, MarksSurviveShrinkingAndGrowing) {
  TProjectSettings s;
  s.SetGridRows(12);
  s.SetGridCols(12);
  s.SetCellMark(10, 3, kExcludedMark);
  s.SetGridRows(9);
  s.SetGridCols(9);
  s.ClearGridMarks();  // clears only positions inside the 9 x 9 grid
  s.SetGridRows(12);
  s.SetGridCols(12);
  EXPECT_TRUE(s.IsExcluded(10, 3));
  s.SetCellMark(10, 3, '0');
  EXPECT_FALSE(s.IsExcluded(10, 3));
}

TEST(ProjectSettings, QuotaAndLongestIndexedLength) {
  TProjectSettings s;
  TWordCountByLength counts{};
  counts[2] = 35;
  counts[3] = 12;
  counts[7] = 400;
  EXPECT_EQ(s.WordQuota(2, counts), 20);
  EXPECT_EQ(s.WordQuota(3, counts), 12);
  EXPECT_EQ(s.WordQuota(7, counts), 400);
  counts[2] = 12;
  EXPECT_EQ(s.WordQuota(2, counts), 12);
  EXPECT_EQ(s.LongestIndexedLength(19), 9);
  s.SetMaxWordLength(20);
  s.SetGridRows(20);
  s.SetGridCols(20);
  EXPECT_EQ(s.LongestIndexedLength(19), 19);
  EXPECT_EQ(s.LongestIndexedLength(0), 0);
}

TEST(ProjectSettings, VersionTextComesFromTheBuild) {
  EXPECT_EQ(VersionText(), "1.0.0.0 Wordloom scanword composer ");
}

}  // namespace
}  // namespace wl
