// The settings that live after the seed's last section: written only when
// they differ from the start values, each read on its own, and set back to
// the start value by a file that lacks it.

#include "TrailingSections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "ProjectFile.h"

namespace wl {
namespace {

std::vector<std::string> Written(const TProjectSettings& s) {
  std::vector<std::string> lines;
  WriteProject(lines, s, nullptr);
  return lines;
}

// The lines after "[Export.CDR]" and its value.
std::vector<std::string> TrailingLines(const std::vector<std::string>& lines) {
  const auto cdr = std::find(lines.begin(), lines.end(), "[Export.CDR]");
  EXPECT_NE(cdr, lines.end());
  return std::vector<std::string>(cdr + 2, lines.end());
}

TProjectSettings Read(const std::vector<std::string>& lines, TProjectSettings s = TProjectSettings()) {
  std::vector<std::string> warnings;
  ReadProjectLines(lines, s, nullptr, warnings);
  return s;
}

TProjectSettings Changed() {
  TProjectSettings s;
  s.SetExportFormat(okPdf, true);
  s.SetExportFormat(okIpuz, true);
  s.SetExportVariants({true, true});
  s.SetPdfPage(pgLetter);
  s.SetPdfMargin(15);
  s.SetKeyLayout(klBelow);
  s.SetMagazine(true);
  s.SetMinScore(3);
  s.SetVocabularyFormat(vfTab);
  s.SetHistoryFile("issues.history");
  s.SetHistorySpan({hsDays, 30});
  s.SetThemeFile("theme.txt");
  s.SetBuiltinList(blClassic);
  return s;
}

TEST(TrailingSections, TheExchangeKindsAreNamesOfTheKindsSection) {
  TProjectSettings saved;
  saved.SetExportFormat(okJpz, true);
  saved.SetExportFormat(okHtml, true);
  const std::vector<std::string> lines = Written(saved);
  EXPECT_EQ(TrailingLines(lines), (std::vector<std::string>{"[Export.Kinds]", "jpz,html"}));
  EXPECT_EQ(Read(lines).ExportFormats(), saved.ExportFormats());
}

TEST(TrailingSections, StartValuesWriteNothingAfterTheSeedSections) {
  const std::vector<std::string> lines = Written(TProjectSettings());
  EXPECT_TRUE(TrailingLines(lines).empty());
  EXPECT_EQ(lines.back(), "10");
}

TEST(TrailingSections, ChangedSettingsFollowTheSeedSectionsAndReadBack) {
  const TProjectSettings saved = Changed();
  const std::vector<std::string> lines = Written(saved);
  EXPECT_EQ(TrailingLines(lines),
            (std::vector<std::string>{"[Export.Kinds]", "pdf,ipuz", "[Export.Variant]", "puzzle,key", "[Export.Page]",
                                      "Letter", "[Export.Margin]", "15", "[Export.KeyLayout]", "below",
                                      "[Options.FillMode]", "magazine", "[Options.MinScore]", "3",
                                      "[Vocabulary.Format]", "tab", "[Vocabulary.History]", "issues.history",
                                      "[Vocabulary.Builtin]", "classic",
                                      "[Vocabulary.HistorySpan]", "days 30", "[Vocabulary.Theme]", "theme.txt"}));
  // The seed's four format flags stay as they were.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "1111"), lines.end());
  EXPECT_TRUE(Read(lines) == saved);
}

TEST(TrailingSections, AFileWithoutThemSetsTheStartValues) {
  const std::vector<std::string> seed = Written(TProjectSettings());
  EXPECT_TRUE(Read(seed, Changed()) == TProjectSettings());
}

TEST(TrailingSections, EachIsFoundOnItsOwnInAnyOrder) {
  std::vector<std::string> lines = Written(TProjectSettings());
  for (const char* line : {"[Export.Margin]", "20", "[Some.Later]", "x", "[export.variant]", "puzzle"})
    lines.emplace_back(line);
  const TProjectSettings read = Read(lines, Changed());
  EXPECT_EQ(read.PdfMargin(), 20);
  EXPECT_EQ(read.ExportVariants(), (TExportVariants{true, false}));
  EXPECT_EQ(read.PdfPage(), pgA4);
  EXPECT_FALSE(read.ExportFormat(okPdf));
}

// The page starts at auto in magazine projects and at A4 in the seed's
// modes; each is written only when it differs from its mode's start
// value, so a magazine project keeps plain A4.
TEST(TrailingSections, ThePageStartsAtAutoForMagazinePuzzles) {
  struct Row {
    const char* name;
    bool magazine;
    std::optional<TPdfPage> chosen;  // none: never chosen
    TPdfPage page;
    std::vector<std::string> trailing;
  };
  const Row rows[] = {
      {"seed project", false, std::nullopt, pgA4, {}},
      {"seed project on A4", false, pgA4, pgA4, {}},
      {"seed project on auto", false, pgAuto, pgAuto, {"[Export.Page]", "auto"}},
      {"magazine project", true, std::nullopt, pgAuto, {"[Options.FillMode]", "magazine"}},
      {"magazine project on auto", true, pgAuto, pgAuto, {"[Options.FillMode]", "magazine"}},
      {"magazine project on A4", true, pgA4, pgA4, {"[Export.Page]", "A4", "[Options.FillMode]", "magazine"}},
      {"magazine project on A5", true, pgA5, pgA5, {"[Export.Page]", "A5", "[Options.FillMode]", "magazine"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TProjectSettings project;
    project.SetMagazine(row.magazine);
    if (row.chosen) project.SetPdfPage(*row.chosen);
    EXPECT_EQ(project.PdfPage(), row.page);
    const std::vector<std::string> lines = Written(project);
    EXPECT_EQ(TrailingLines(lines), row.trailing);
    // Read over settings of the other mode and page, and over start values.
    TProjectSettings other;
    other.SetMagazine(!row.magazine);
    other.SetPdfPage(pgLetter);
    EXPECT_TRUE(Read(lines, other) == project);
    EXPECT_TRUE(Read(lines) == project);
  }
}

// A page at a mode's start value follows a change of mode; a page chosen
// otherwise stays.
TEST(TrailingSections, APageAtTheStartValueFollowsTheMode) {
  TProjectSettings project;
  project.SetMagazine(true);
  EXPECT_EQ(project.PdfPage(), pgAuto);
  project.SetMagazine(false);
  EXPECT_EQ(project.PdfPage(), pgA4);
  project.SetPdfPage(pgAuto);
  project.SetMagazine(true);
  project.SetMagazine(false);
  EXPECT_EQ(project.PdfPage(), pgA4) << "auto became the magazine start value";
  project.SetPdfPage(pgA5);
  project.SetMagazine(true);
  EXPECT_EQ(project.PdfPage(), pgA5);
}

// The clue cells' shading starts at the print kinds in magazine projects
// and at none in the seed's modes; "[Export.Shading]" is written only when
// it differs from its mode's start value.
TEST(TrailingSections, TheShadingStartsAtThePrintKindsForMagazinePuzzles) {
  struct Row {
    const char* name;
    bool magazine;
    std::optional<TClueShading> chosen;  // none: never chosen
    TClueShading shading;
    std::vector<std::string> trailing;
  };
  const Row rows[] = {
      {"seed project", false, std::nullopt, shNone, {}},
      {"seed project shading its print kinds", false, shPrint, shPrint, {"[Export.Shading]", "print"}},
      {"seed project shading every kind", false, shEvery, shEvery, {"[Export.Shading]", "all"}},
      {"magazine project", true, std::nullopt, shPrint, {"[Options.FillMode]", "magazine"}},
      {"magazine project unshaded", true, shNone, shNone,
       {"[Options.FillMode]", "magazine", "[Export.Shading]", "none"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TProjectSettings project;
    project.SetMagazine(row.magazine);
    if (row.chosen) project.SetClueShading(*row.chosen);
    EXPECT_EQ(project.ClueShading(), row.shading);
    const std::vector<std::string> lines = Written(project);
    EXPECT_EQ(TrailingLines(lines), row.trailing);
    TProjectSettings other;
    other.SetMagazine(!row.magazine);
    other.SetClueShading(shEvery);
    EXPECT_TRUE(Read(lines, other) == project);
    EXPECT_TRUE(Read(lines) == project);
  }
}

// The print kinds' riddle face starts narrow in magazine projects and at
// the look's face in the seed's modes; "[Export.RiddleFace]" is written
// only when it differs from its mode's start value.
TEST(TrailingSections, TheRiddleFaceStartsNarrowForMagazinePuzzles) {
  struct Row {
    const char* name;
    bool magazine;
    std::optional<TRiddleFace> chosen;  // none: never chosen
    TRiddleFace face;
    std::vector<std::string> trailing;
  };
  const Row rows[] = {
      {"seed project", false, std::nullopt, rfLook, {}},
      {"seed project printing narrow", false, rfNarrow, rfNarrow, {"[Export.RiddleFace]", "narrow"}},
      {"magazine project", true, std::nullopt, rfNarrow, {"[Options.FillMode]", "magazine"}},
      {"magazine project in the look's face", true, rfLook, rfLook,
       {"[Options.FillMode]", "magazine", "[Export.RiddleFace]", "look"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TProjectSettings project;
    project.SetMagazine(row.magazine);
    if (row.chosen) project.SetRiddleFace(*row.chosen);
    EXPECT_EQ(project.RiddleFace(), row.face);
    const std::vector<std::string> lines = Written(project);
    EXPECT_EQ(TrailingLines(lines), row.trailing);
    TProjectSettings other;
    other.SetMagazine(!row.magazine);
    other.SetRiddleFace(row.magazine ? rfNarrow : rfLook);
    EXPECT_TRUE(Read(lines, other) == project);
    EXPECT_TRUE(Read(lines) == project);
  }
}

// A magazine grid larger than 40 x 40: the seed's sections hold 40 x 40
// (what older programs build), "[Grid.Size]" and "[Grid.Marks]" the grid.
TEST(TrailingSections, AMagazineGridLargerThanTheSeedsKeepsItsSizeAfterTheLastSection) {
  struct Row {
    const char* name;
    int cols, rows;
    bool marked;
    std::vector<std::string> trailing;
  };
  const std::string marks40x60 = [] {
    std::string m;
    for (int row = 0; row < 60; ++row)
      m += std::string(row == 0 ? "" : "/") + (row == 55 ? kExcludedMark : '0') + std::string(39, '0');
    return m;
  }();
  const Row rows[] = {
      {"40 x 40", 40, 40, false, {"[Options.FillMode]", "magazine"}},
      {"60 x 40", 60, 40, false, {"[Options.FillMode]", "magazine", "[Grid.Size]", "60 x 40"}},
      {"40 x 60 with a cell left out", 40, 60, true,
       {"[Options.FillMode]", "magazine", "[Grid.Size]", "40 x 60", "[Grid.Marks]", marks40x60}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TProjectSettings project;
    project.SetMagazine(true);
    project.SetGridCols(row.cols);
    project.SetGridRows(row.rows);
    if (row.marked) project.SetCellMark(55, 0, kExcludedMark);
    ASSERT_EQ(project.GridCols(), row.cols);
    ASSERT_EQ(project.GridRows(), row.rows);
    const std::vector<std::string> lines = Written(project);
    EXPECT_EQ(TrailingLines(lines), row.trailing);
    const auto seedRows = std::find(lines.begin(), lines.end(), "[Grid.Rows]");
    ASSERT_NE(seedRows, lines.end());
    EXPECT_EQ(seedRows[1], "40");
    std::vector<std::string> warnings;
    TProjectSettings read;
    ReadProjectLines(lines, read, nullptr, warnings);
    EXPECT_TRUE(read == project);
    EXPECT_TRUE(warnings.empty());
  }
}

// A size the file's mode does not build is brought within its limits and
// said so.
TEST(TrailingSections, ASizeTheModeDoesNotBuildIsClampedWithAWarning) {
  struct Row {
    const char* name;
    bool magazine;
    std::vector<std::string> trailing;
    int cols, rows;
  };
  const Row rows[] = {
      {"60 x 40 in a seed mode", false, {"[Grid.Size]", "60 x 40"}, 40, 40},
      {"60 x 60 in magazine mode", true, {"[Options.FillMode]", "magazine", "[Grid.Size]", "60 x 60"}, 60, 40},
      {"70 x 30 in magazine mode", true, {"[Options.FillMode]", "magazine", "[Grid.Size]", "70 x 30"}, 60, 30},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TProjectSettings project;
    project.SetMagazine(row.magazine);
    std::vector<std::string> lines = Written(project);
    lines.insert(lines.end(), row.trailing.begin(), row.trailing.end());
    std::vector<std::string> warnings;
    TProjectSettings read;
    ReadProjectLines(lines, read, nullptr, warnings);
    EXPECT_EQ(read.GridCols(), row.cols);
    EXPECT_EQ(read.GridRows(), row.rows);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(std::to_string(row.cols) + " x " + std::to_string(row.rows) + "."), std::string::npos)
        << warnings[0];
  }
  // The seed's own sections, above 40.
  std::vector<std::string> lines = Written(TProjectSettings());
  *(std::find(lines.begin(), lines.end(), "[Grid.Cols]") + 1) = "50";
  std::vector<std::string> warnings;
  TProjectSettings read;
  ReadProjectLines(lines, read, nullptr, warnings);
  EXPECT_EQ(read.GridCols(), 40);
  EXPECT_EQ(warnings.size(), 1u);
}

// The settings keep a side within its mode: 40 in the seed's modes, and in
// magazine mode 60 beside a side of at most 40.
TEST(TrailingSections, TheGridSidesStayWithinTheirMode) {
  TProjectSettings s;
  s.SetGridCols(60);
  EXPECT_EQ(s.GridCols(), 40);
  s.SetMagazine(true);
  s.SetGridCols(60);
  s.SetGridRows(60);
  EXPECT_EQ(s.GridCols(), 60);
  EXPECT_EQ(s.GridRows(), 40);
  s.SetMagazine(false);
  EXPECT_EQ(s.GridCols(), 40);
  EXPECT_EQ(s.GridRows(), 40);
}

TEST(TrailingSections, ValuesTheReaderDoesNotKnowSetTheStartValues) {
  struct Row {
    const char* key;
    const char* value;
  };
  const Row rows[] = {{"[Export.Kinds]", "png,tiff"}, {"[Export.Variant]", "solution"}, {"[Export.Page]", "A3"},
                      {"[Export.Margin]", "wide"},    {"[Export.KeyLayout]", "beside"},
                      {"[Options.FillMode]", "crossword"}, {"[Options.MinScore]", "10"},
                      {"[Options.MinScore]", "0"},        {"[Options.MinScore]", "high"},
                      {"[Vocabulary.Format]", "xml"},     {"[Vocabulary.HistorySpan]", "weeks 3"},
                      {"[Vocabulary.HistorySpan]", "days 0"}, {"[Vocabulary.HistorySpan]", "days"},
                      {"[Vocabulary.Builtin]", "modern"}};
  for (const Row& row : rows) {
    std::vector<std::string> lines = Written(TProjectSettings());
    lines.emplace_back(row.key);
    lines.emplace_back(row.value);
    SCOPED_TRACE(row.key);
    EXPECT_TRUE(Read(lines, Changed()) == TProjectSettings());
  }
}

TEST(TrailingSections, OnlyLinesAfterTheSeedSectionsCount) {
  // A project name that looks like a trailing key is a value, not a section.
  TProjectSettings s;
  s.SetProjectName("[Export.Page]");
  s.SetAuthorName("Letter");
  EXPECT_EQ(Read(Written(s)).PdfPage(), pgA4);
  // A file cut before its last seed section has no trailing part.
  std::vector<std::string> cut = Written(Changed());
  cut.erase(std::find(cut.begin(), cut.end(), "[Export.CDR]"));
  EXPECT_TRUE(Read(cut, Changed()) == TProjectSettings());
}

TEST(TrailingSections, SettingsKeepTheirRanges) {
  TProjectSettings s;
  s.SetExportVariants({false, false});
  EXPECT_EQ(s.ExportVariants(), (TExportVariants{false, true}));
  s.SetPdfMargin(-3);
  EXPECT_EQ(s.PdfMargin(), 0);
  s.SetPdfMargin(500);
  EXPECT_EQ(s.PdfMargin(), kMaxPdfMargin);
  s.SetMinScore(0);
  EXPECT_EQ(s.MinScore(), kMinWordScore);
  s.SetMinScore(12);
  EXPECT_EQ(s.MinScore(), kMaxWordScore);
}

}  // namespace
}  // namespace wl
