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
                                      "[Vocabulary.HistorySpan]", "days 30"}));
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
