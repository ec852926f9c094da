// The clue floors measured on the printed page: the sizes the typesetting
// chose, times the scale of the page pdfinfo reads, against 6 pt (whole
// cells) and 5 pt (half cells); "auto" takes the smallest paper that keeps
// them, any other page warns with the sizes reached.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "CellGeometry.h"
#include "MagazinePuzzle.h"
#include "PictureExport.h"
#include "PuzzleFixture.h"
#include "QtTextMeasure.h"
#include "RasterSurface.h"
#include "ReadBack.h"

namespace wl {
namespace {

using namespace wl::testing;

constexpr int kMarginMm = 10;

struct TPrinted {
  TPicture Picture;
  double PageWidth = 0, PageHeight = 0;  // points, from pdfinfo; 0: no pdfinfo
};

TPrinted PrintPdf(const TRenderInput& input, TPdfPage page) {
  TQtTextMeasure measure;
  TScriptHeader header;
  header.Page = TPageSetup{page, kMarginMm, klOwnPage};
  TPrinted printed{RenderPicture(input, header, measure, kNominalCellSize, okPdf)};
  const TToolOutput out = RunOnFile("pdfinfo", {}, printed.Picture.Bytes, "pdf", "poppler-utils");
  const std::size_t at = out.Output.find("Page size:");
  if (out.Missing.empty() && at != std::string::npos)
    std::sscanf(out.Output.c_str() + at, "Page size: %lf x %lf", &printed.PageWidth, &printed.PageHeight);
  return printed;
}

// The smallest clue sizes the typesetting chose, aiming at the floors on
// the page, in points at the picture's 96 pixels per inch, times the
// page's scale.
TPrintedClues Expected(const TRenderInput& input, const TPrinted& printed) {
  const TPictureSize picture = PictureSizeOf(input.Places, kNominalCellSize);
  const double margin = kMarginMm * 72 / 25.4, pointsPerPixel = 72.0 / 96;
  const double scale = std::min((printed.PageWidth - 2 * margin) / (picture.Width * pointsPerPixel),
                                (printed.PageHeight - 2 * margin) / (picture.Height * pointsPerPixel));
  TRenderInput aimed = input;
  aimed.Aims = {kFullCellPrintFloor / scale, kHalfCellPrintFloor / scale};
  TQtTextMeasure measure;
  TRasterSurface measuring(measure, 1, 1);
  const TRenderReport report = MeasurePuzzle(measuring, aimed, kNominalCellSize);
  return {"", report.SmallestFullSize * scale, report.SmallestHalfSize * scale};
}

TEST(PrintSize, AutoSetsAMagazinePuzzleOnTheSmallestPaperThatKeepsTheFloors) {
  const TBuiltPuzzle& built = MagazinePuzzle30();
  ASSERT_EQ(built.Outcome, TBuildOutcome::boComplete) << built.Fixture.Engine.ProgressText();
  TAppearance look;
  const TRenderInput input{built.Places(), look, built.EntryText()};

  const TPrinted onAuto = PrintPdf(input, pgAuto);
  if (onAuto.PageWidth == 0) GTEST_SKIP() << "pdfinfo is not installed (Debian package poppler-utils)";
  const double longSide = std::max(onAuto.PageWidth, onAuto.PageHeight);
  EXPECT_TRUE(std::abs(longSide - 1191) < 1 || std::abs(longSide - 1684) < 1) << "A3 or A2: " << longSide;
  const TPrintedClues expected = Expected(input, onAuto);
  ASSERT_GT(expected.FullPoints, 0);
  ASSERT_GT(expected.HalfPoints, 0);
  if (expected.Readable()) {
    EXPECT_FALSE(onAuto.Picture.SmallPrint);
  } else {
    // Not even the largest paper keeps them: A2, and the sizes reached.
    EXPECT_NEAR(longSide, 1684, 1);
    ASSERT_TRUE(onAuto.Picture.SmallPrint);
    EXPECT_EQ(onAuto.Picture.SmallPrint->Paper, "A2");
    EXPECT_NEAR(onAuto.Picture.SmallPrint->FullPoints, expected.FullPoints, 0.05);
    EXPECT_NEAR(onAuto.Picture.SmallPrint->HalfPoints, expected.HalfPoints, 0.05);
  }

  // On A4 the same clues fall far below the floors: the warning says how far.
  const TPrinted onA4 = PrintPdf(input, pgA4);
  EXPECT_NEAR(std::max(onA4.PageWidth, onA4.PageHeight), 842, 1);
  const TPrintedClues a4 = Expected(input, onA4);
  EXPECT_FALSE(a4.Readable());
  ASSERT_TRUE(onA4.Picture.SmallPrint);
  EXPECT_EQ(onA4.Picture.SmallPrint->Paper, "A4");
  EXPECT_NEAR(onA4.Picture.SmallPrint->FullPoints, a4.FullPoints, 0.05);
  EXPECT_NEAR(onA4.Picture.SmallPrint->HalfPoints, a4.HalfPoints, 0.05);
}

// A seed-sized puzzle reads on A4: auto keeps A4, and nothing is warned.
TEST(PrintSize, ASmallPuzzleStaysOnA4) {
  const fixture::TPuzzle puzzle = fixture::SmallPuzzle();
  TAppearance look;
  const TRenderInput input{puzzle.Places, look, puzzle.EntryText()};
  for (TPdfPage page : {pgA4, pgAuto}) {
    const TPrinted printed = PrintPdf(input, page);
    EXPECT_FALSE(printed.Picture.SmallPrint) << page;
    if (printed.PageWidth > 0) EXPECT_NEAR(std::max(printed.PageWidth, printed.PageHeight), 842, 1) << page;
  }
}

// A4, A3, A2 in growing size.
int PaperRank(const std::string& paper) { return paper == "A4" ? 0 : paper == "A3" ? 1 : 2; }

// The key under its puzzle prints half as large: its clues count against
// the floors as the puzzle's do, so the page's smallest clues are the
// key's, and auto takes a paper at least as large as for the puzzle alone.
TEST(PrintSize, TheKeyUnderThePuzzleIsMeasuredLikeThePuzzle) {
  const TBuiltPuzzle& built = MagazinePuzzle20();
  ASSERT_EQ(built.Outcome, TBuildOutcome::boComplete) << built.Fixture.Engine.ProgressText();
  TAppearance look = StartAppearance();
  TRenderInput puzzle{built.Places(), look, built.EntryText()}, key = puzzle;
  puzzle.ShowLetters = false;
  const TRenderInput both[] = {puzzle, key};
  TQtTextMeasure measure;
  auto clues = [&](std::span<const TRenderInput> pictures, TPdfPage page, TKeyLayout layout) {
    return PdfDocument(pictures, measure, kNominalCellSize, TPageSetup{page, kMarginMm, layout}, {}).Clues;
  };
  for (TPdfPage page : {pgA4, pgAuto}) {
    SCOPED_TRACE(page);
    const TPrintedClues alone = clues({&puzzle, 1}, page, klOwnPage), own = clues(both, page, klOwnPage),
                        below = clues(both, page, klBelow);
    EXPECT_EQ(own.Paper, alone.Paper);
    EXPECT_EQ(own.FullPoints, alone.FullPoints);
    EXPECT_EQ(own.HalfPoints, alone.HalfPoints);
    // The puzzle alone on the page under which the key stands prints at
    // two thirds of its own page's size or more (the page holds one and a
    // half grids); the key at half of that.
    EXPECT_LT(below.FullPoints, 0.6 * own.FullPoints);
    EXPECT_LT(below.HalfPoints, 0.6 * own.HalfPoints);
    EXPECT_GE(PaperRank(below.Paper), PaperRank(own.Paper));
  }
}

}  // namespace
}  // namespace wl
