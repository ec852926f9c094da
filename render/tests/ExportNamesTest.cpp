#include "ExportNames.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(ExportNames, AutoExportFileNames) {
  struct Row {
    const char* dir;
    int cols, rows, position, result;
    TOutputKind kind;
    const char* expected;
  };
  const Row rows[] = {
      {"c:\\temp", 15, 11, 3, 2, okEmf, "c:\\temp\\15x11p003v002.emf"},
      {"d:\\out", 9, 9, 12, 7, okBmp, "d:\\out\\9x9p012v007.bmp"},
      {"x", 40, 4, 1, 1, okWmf, "x\\40x4p001v001.wmf"},
      {"x", 4, 40, 1234, 1000, okCsc, "x\\4x40p1234v1000.csc"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(AutoExportFileText(row.dir, row.cols, row.rows, row.position, row.result, row.kind), row.expected);
}

TEST(ExportNames, PathsUseThisSystemsSeparator) {
  const std::filesystem::path path = AutoExportPath("/tmp/out\\batch", 15, 11, 3, 2, okEmf);
  EXPECT_EQ(path.filename(), "15x11p003v002.emf");
#ifndef _WIN32
  EXPECT_EQ(path, std::filesystem::path("/tmp/out/batch/15x11p003v002.emf"));
#endif
}

#ifndef _WIN32
TEST(ExportNames, AFolderFromTheProjectIsTakenInTheProjectFilesFolder) {
  namespace fs = std::filesystem;
  const fs::path project = "/work/puzzles/p1.wlp";
  struct Row {
    const char* name;
    const char* exportDir;  // as the project file stores it
    fs::path projectFile;
    fs::path expected;
  };
  const Row rows[] = {
      {"empty: the project's own folder", "", project, "/work/puzzles"},
      {"relative", "out", project, "/work/puzzles/out"},
      {"relative with backslashes", "out\\a", project, "/work/puzzles/out/a"},
      {"leading up", "..\\shared", project, "/work/shared"},
      {"absolute", "/srv/pictures", project, "/srv/pictures"},
      {"no project file: the current folder", "out", "", fs::current_path() / "out"},
      {"a relative project file", "", "p1.wlp", fs::current_path()},
  };
  for (const Row& row : rows) EXPECT_EQ(ExportFolder(row.exportDir, row.projectFile), row.expected) << row.name;
}
#endif

TEST(ExportNames, OutputKindTexts) {
  EXPECT_EQ(OutputKindOf(".bmp"), okBmp);
  EXPECT_EQ(OutputKindOf(".WMF"), okWmf);
  EXPECT_EQ(OutputKindOf(".Emf"), okEmf);
  EXPECT_EQ(OutputKindOf(".csc"), okCsc);
  EXPECT_EQ(OutputKindOf("emf"), std::nullopt);
  EXPECT_EQ(OutputKindOf(""), std::nullopt);
  EXPECT_EQ(OutputKindOf(".png"), std::nullopt);
}

TEST(ExportNames, FormatLists) {
  using F = TExportFormats;
  struct Row {
    const char* list;
    std::optional<F> formats;
    const char* unknown;
  };
  const Row rows[] = {
      {"bmp,wmf,emf,csc", F{true, true, true, true, false, false, false}, ""},
      {"csc", F{false, false, false, true, false, false, false}, ""},
      {" EMF , bmp", F{true, false, true, false, false, false, false}, ""},
      {"emf,emf", F{false, false, true, false, false, false, false}, ""},
      {"pdf,SVG,ipuz", F{false, false, false, false, true, true, true}, ""},
      {"html,JPZ", F{false, false, false, false, false, false, false, true, true}, ""},
      {"bmp,png", std::nullopt, "png"},
      {"bmp,", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const Row& row : rows) {
    std::string unknown = "?";
    EXPECT_EQ(ParseExportFormats(row.list, &unknown), row.formats) << row.list;
    if (!row.formats) {
      EXPECT_EQ(unknown, row.unknown) << row.list;
    }
  }
}

TEST(ExportNames, KindsInTheDialogsOrder) {
  const char* extensions[] = {"bmp", "wmf", "emf", "csc", "pdf", "svg", "ipuz", "jpz", "html"};
  const char* filters[] = {"Windows Bitmap", "Windows Metafile", "Enhanced Metafile", "CorelDraw Script",
                           "PDF Document",   "SVG Drawing",      "ipuz Puzzle",       "JPZ Puzzle",
                           "Web Page to Solve"};
  static_assert(std::size(extensions) == std::size(kOutputKinds));
  for (TOutputKind kind : kOutputKinds) {
    EXPECT_STREQ(KindExtension(kind), extensions[kind - 1]);
    EXPECT_STREQ(KindFilterName(kind), filters[kind - 1]);
    EXPECT_EQ(OutputKindOf(std::string(".") + extensions[kind - 1]), kind);
  }
  // The seed's four come first, as they always stood.
  EXPECT_TRUE(ExportFilter().starts_with(
      "Windows Bitmap|*.bmp|Windows Metafile|*.wmf|Enhanced Metafile|*.emf|CorelDraw Script|*.csc|"));
  EXPECT_TRUE(ExportFilter().ends_with("|ipuz Puzzle|*.ipuz|JPZ Puzzle|*.jpz|Web Page to Solve|*.html"));
}

TEST(ExportNames, VariantsAndTheirFileNames) {
  struct Row {
    const char* list;
    std::optional<TExportVariants> variants;
  };
  const Row rows[] = {{"puzzle,key", TExportVariants{true, true}},
                      {"KEY", TExportVariants{false, true}},
                      {" puzzle ", TExportVariants{true, false}},
                      {"puzzle,answer", std::nullopt}};
  for (const Row& row : rows) EXPECT_EQ(ParseExportVariants(row.list), row.variants) << row.list;
  EXPECT_EQ(AutoExportFileText("c:\\temp", 15, 11, 3, 2, okPdf, kKeySuffix), "c:\\temp\\15x11p003v002-key.pdf");
  EXPECT_EQ(WithSuffix("/tmp/a.b/puzzle.svg", "-key"), "/tmp/a.b/puzzle-key.svg");
  EXPECT_EQ(WithSuffix("/tmp/a.b/puzzle", "-key"), "/tmp/a.b/puzzle-key");
  EXPECT_EQ(WithSuffix("c:\\x\\p.ipuz", ""), "c:\\x\\p.ipuz");
}

}  // namespace
}  // namespace wl
