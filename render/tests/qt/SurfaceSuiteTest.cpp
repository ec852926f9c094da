// One suite for every back end: the small finished puzzle is rendered in
// each output kind, read back by a reader that is not ours, and the cells,
// arrows, letters and riddles must stand where the grid puts them and
// where our own bitmap has them.

#include <gtest/gtest.h>

#include <cstdlib>

#include "CellGeometry.h"
#include "PictureExport.h"
#include "PuzzleFixture.h"
#include "QtTextMeasure.h"
#include "RasterSurface.h"
#include "ReadBack.h"
#include "Text1251.h"

namespace wl {
namespace {

using namespace wl::testing;

enum TBackEnd { beRaster, beWmf, beEmf, beScript, beWmfOffice, beEmfOffice, bePdf, beSvg };

struct TSuiteCase {
  const char* Name;
  TBackEnd BackEnd;
  bool Latin;
};

void PrintTo(const TSuiteCase& c, std::ostream* os) { *os << c.Name; }

class SurfaceSuite : public ::testing::TestWithParam<TSuiteCase> {
protected:
  static constexpr int kA = kNominalCellSize;

  void SetUp() override {
    puzzle = fixture::SmallPuzzle(GetParam().Latin);
    look.AnswerColor = clBlack;  // ink that every reader shows clearly
    Render();
  }

  // The print kinds draw for paper (TDrawing): our bitmap drawn the same
  // way is their reference.
  TDrawing Drawing() const {
    return GetParam().BackEnd == bePdf || GetParam().BackEnd == beSvg ? TDrawing::drPaper : TDrawing::drSeed;
  }
  TArrow ArrowOfPlace(const TPlace& place) const { return ArrowOf(place, kA, chWhole, ArrowFitOf(Drawing())); }
  TRect OutlineOf(const TCellPos& c) const {
    const TPictureSize size = PictureSizeOf(puzzle.Places, kA);
    return DrawnOutline(CellGeometryOf(kA).CellOutline(c.X, c.Y), {0, 0, size.Width, size.Height}, Drawing());
  }

  void Render() {
    const TRenderInput input{puzzle.Places, look, puzzle.EntryText()};
    reference = RenderPicture(input, {}, measure, kA, okBmp).Raster->convertToFormat(QImage::Format_RGB32);
    if (Drawing() == TDrawing::drPaper) {
      TRasterSurface surface(measure, reference.width(), reference.height());
      DrawPreview(surface, input, kA, TDrawing::drPaper);
      reference = surface.Finish().convertToFormat(QImage::Format_RGB32);
    }
    const QSize size = reference.size();
    TReadResult read;
    switch (GetParam().BackEnd) {
      case beRaster:
        read = ReadBmp(PictureFileBytes(RenderPicture(input, {}, measure, kA, okBmp)));
        break;
      case beWmf:
        read = ReadWmf(RenderPicture(input, {}, measure, kA, okWmf).Bytes, size);
        break;
      case beEmf:
        read = ReadEmf(RenderPicture(input, {}, measure, kA, okEmf).Bytes, size);
        break;
      case beWmfOffice:
        read = ReadWithLibreOffice(RenderPicture(input, {}, measure, kA, okWmf).Bytes, "wmf", size);
        break;
      case beEmfOffice:
        read = ReadWithLibreOffice(RenderPicture(input, {}, measure, kA, okEmf).Bytes, "emf", size);
        break;
      case bePdf: {
        // A page of the picture's own size without margins, read at the
        // picture's resolution, is the picture pixel for pixel.
        TScriptHeader header;
        header.Page = TPageSetup{pgPicture, 0, klOwnPage};
        read = ReadPdf(RenderPicture(input, header, measure, kA, okPdf).Bytes, 96);
        if (read.Image && read.Image->size() != size) *read.Image = read.Image->scaled(size);
        break;
      }
      case beSvg:
        read = ReadSvg(RenderPicture(input, {}, measure, kA, okSvg).Bytes, size);
        break;
      case beScript: {
        const TScriptPicture script = ReadScript(SplitLines(RenderPicture(input, {}, measure, kA, okCsc).Bytes), size);
        read.Image = script.Image;
        scriptTexts = script.Texts;
        break;
      }
    }
    if (!read.Image) {
      missing = read.Missing;
      return;
    }
    image = *read.Image;
  }

  // Square cells and arrows in white: in a cell, only its text is ink.
  void ShowTextOnly() {
    look.CellStyle = csSquare;
    look.ArrowColor = clWhite;
    Render();
  }

  bool IsScript() const { return GetParam().BackEnd == beScript; }
  // libwmf draws text in its own fonts' encoding, which has no Cyrillic.
  bool ShowsGlyphs() const { return !IsScript() && !(GetParam().BackEnd == beWmf && !GetParam().Latin); }
  bool IsWmfInLibWmf() const { return GetParam().BackEnd == beWmf; }

  // Cells drawn with an outline: shown letters and the clue cells of
  // filled places.
  std::vector<TCellPos> OutlinedCells() const {
    std::vector<TCellPos> cells;
    for (int x = 1; x <= puzzle.Grid.XMax; ++x)
      for (int y = 1; y <= puzzle.Grid.YMax; ++y) {
        const TCell& c = puzzle.Grid.Cell(x, y);
        if (c.Kind == ckLetter && static_cast<unsigned char>(c.Letter) > 32) cells.push_back({x, y});
      }
    for (const TPlace* place : FilledPlaces()) cells.push_back(place->Clue);
    return cells;
  }

  std::vector<const TPlace*> FilledPlaces() const {
    std::vector<const TPlace*> filled;
    for (const TPlace& place : puzzle.Places.Places)
      if (place.Filled()) filled.push_back(&place);
    return filled;
  }

  static QRect Inset(const TRect& r, int by) {
    return QRect(QPoint(r.Left + by, r.Top + by), QPoint(r.Right - 1 - by, r.Bottom - 1 - by));
  }

  const TScriptText* ScriptTextIn(const TRect& square) const {
    for (const TScriptText& t : scriptTexts)
      if (Inset(square, 0).contains(t.Frame)) return &t;
    return nullptr;
  }

  TQtTextMeasure measure;
  fixture::TPuzzle puzzle;
  TAppearance look;
  QImage reference, image;
  std::vector<TScriptText> scriptTexts;
  std::string missing;
};

#define SKIP_WITHOUT_READER() \
  if (!missing.empty()) GTEST_SKIP() << "reader not available: " << missing

TEST_P(SurfaceSuite, CellOutlinesStandWhereTheGridPutsThem) {
  SKIP_WITHOUT_READER();
  const TCellGeometry g = CellGeometryOf(kA);
  for (const TCellPos& c : OutlinedCells()) {
    SCOPED_TRACE(::testing::Message() << "cell " << c.X << "," << c.Y);
    const TRect o = OutlineOf(c);
    const TPoint centre = g.Centre(c.X, c.Y);
    EXPECT_TRUE(InkNear(image, {centre.X, o.Top}, 1)) << "top";
    EXPECT_TRUE(InkNear(image, {centre.X, o.Bottom - 1}, 1)) << "bottom";
    EXPECT_TRUE(InkNear(image, {o.Left, centre.Y}, 1)) << "left";
    EXPECT_TRUE(InkNear(image, {o.Right - 1, centre.Y}, 1)) << "right";
  }
}

TEST_P(SurfaceSuite, BackgroundCellsStayEmpty) {
  SKIP_WITHOUT_READER();
  const TCellGeometry g = CellGeometryOf(kA);
  for (const TCellPos& c : fixture::SmallPuzzleBackgroundCells()) {
    SCOPED_TRACE(::testing::Message() << "cell " << c.X << "," << c.Y);
    EXPECT_TRUE(InkBox(image, Inset(g.CellSquare(c.X, c.Y), 6)).isEmpty());
  }
}

TEST_P(SurfaceSuite, ArrowsLeadToTheFirstLetters) {
  SKIP_WITHOUT_READER();
  for (const TPlace* place : FilledPlaces()) {
    SCOPED_TRACE(::testing::Message() << "place at " << place->Start.X << "," << place->Start.Y);
    const TArrow arrow = ArrowOfPlace(*place);
    EXPECT_TRUE(InkNear(image, {arrow.Point.X, arrow.Point.Y}, 1)) << "arrow point";
    if (arrow.BendEnd) {
      const QPoint middle((arrow.Point.X + arrow.BendEnd->X) / 2, (arrow.Point.Y + arrow.BendEnd->Y) / 2);
      EXPECT_TRUE(InkNear(image, middle, 1)) << "bend";
    }
    if (IsScript()) continue;  // CorelDraw draws the heads from the arrow definitions
    for (const TPoint& p : arrow.Head) {
      EXPECT_TRUE(InkNear(image, {p.X, p.Y}, 1)) << "head " << p.X << "," << p.Y;
    }
  }
}

TEST_P(SurfaceSuite, LettersStandInTheirCells) {
  SKIP_WITHOUT_READER();
  ShowTextOnly();
  const TCellGeometry g = CellGeometryOf(kA);
  int letters = 0;
  for (int x = 1; x <= puzzle.Grid.XMax; ++x) {
    for (int y = 1; y <= puzzle.Grid.YMax; ++y) {
      const TCell& c = puzzle.Grid.Cell(x, y);
      if (c.Kind != ckLetter || static_cast<unsigned char>(c.Letter) <= 32) continue;
      ++letters;
      SCOPED_TRACE(::testing::Message() << "cell " << x << "," << y);
      if (IsScript()) {
        const TScriptText* text = ScriptTextIn(g.CellSquare(x, y));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Text, std::string(1, c.Letter));
        continue;
      }
      const QRect region = Inset(g.CellSquare(x, y), 3);
      const QRect expected = InkBox(reference, region);
      const QRect seen = InkBox(image, region);
      ASSERT_FALSE(expected.isEmpty());
      if (!ShowsGlyphs()) continue;
      ASSERT_FALSE(seen.isEmpty());
      EXPECT_NEAR(seen.center().x(), expected.center().x(), 3);
      EXPECT_NEAR(seen.center().y(), expected.center().y(), 3);
      EXPECT_NEAR(seen.width(), expected.width(), 5);
      EXPECT_NEAR(seen.height(), expected.height(), 5);
    }
  }
  EXPECT_EQ(letters, 13);
  if (!ShowsGlyphs() && !IsScript()) GTEST_SKIP() << "libwmf shows no Cyrillic glyphs; the latin case compares them";
}

TEST_P(SurfaceSuite, RiddlesFillTheirClueCellsAlike) {
  SKIP_WITHOUT_READER();
  ShowTextOnly();
  const TCellGeometry g = CellGeometryOf(kA);
  for (const TPlace* place : FilledPlaces()) {
    SCOPED_TRACE(::testing::Message() << "clue at " << place->Clue.X << "," << place->Clue.Y);
    if (IsScript()) {
      const TScriptText* text = ScriptTextIn(g.CellSquare(place->Clue.X, place->Clue.Y));
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->Text, RiddleOf(puzzle.EntryText()(*place)));
      continue;
    }
    if (!ShowsGlyphs()) continue;
    const QRect region = Inset(g.CellSquare(place->Clue.X, place->Clue.Y), 3);
    const QRect expected = InkBox(reference, region);
    const QRect seen = InkBox(image, region);
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_FALSE(seen.isEmpty());
    // The same lines: the same height and place; the glyphs may differ.
    EXPECT_NEAR(seen.top(), expected.top(), 3);
    EXPECT_NEAR(seen.bottom(), expected.bottom(), 3);
    EXPECT_NEAR(seen.center().x(), expected.center().x(), 4);
  }
}

TEST_P(SurfaceSuite, TheLinesAgreeWithOurBitmap) {
  SKIP_WITHOUT_READER();
  // Square cells: the readers differ from each other in how they round
  // corners (see the report), not in where the lines go.
  look.CellStyle = csSquare;
  Render();
  SKIP_WITHOUT_READER();
  const TCellGeometry g = CellGeometryOf(kA);
  // Text stays out of this comparison: the letters tests compare it.
  std::vector<QRect> ignored;
  for (int x = 1; x <= puzzle.Grid.XMax; ++x)
    for (int y = 1; y <= puzzle.Grid.YMax; ++y) ignored.push_back(Inset(g.CellSquare(x, y), 3));
  if (IsScript())
    for (const TPlace* place : FilledPlaces())
      for (const TPoint& p : ArrowOfPlace(*place).Head) ignored.push_back(QRect(p.X - 6, p.Y - 6, 13, 13));
  auto counted = [&](int x, int y) {
    for (const QRect& r : ignored)
      if (r.contains(x, y)) return false;
    return true;
  };
  auto matched = [&](const QImage& from, const QImage& in) {
    int ink = 0, found = 0;
    for (int y = 0; y < from.height(); ++y)
      for (int x = 0; x < from.width(); ++x) {
        if (!counted(x, y) || !IsInk(from.pixel(x, y))) continue;
        ++ink;
        if (InkNear(in, {x, y}, 2)) ++found;
      }
    return ink == 0 ? 1.0 : static_cast<double>(found) / ink;
  };
  EXPECT_GE(matched(reference, image), 0.97);
  EXPECT_GE(matched(image, reference), 0.97);
}

// Rounded cells: the corners of the reader's picture against our bitmap's.
// Each corner's quarter ellipse must stand where ours does (no square
// corner, no circle), the whole outline of every cell compared.
TEST_P(SurfaceSuite, RoundedCornersAgreeWithOurBitmap) {
  SKIP_WITHOUT_READER();
  if (IsScript()) GTEST_SKIP() << "CorelDraw rounds the corners itself from the rectangle's radius";
  ASSERT_EQ(look.CellStyle, csRounded);
  // Text in white: only the outlines are ink (the letters tests compare text).
  look.AnswerColor = clWhite;
  look.RiddleColor = clWhite;
  Render();
  SKIP_WITHOUT_READER();
  const TCellGeometry g = CellGeometryOf(kA);
  auto matched = [&](const QImage& from, const QImage& in, const QRect& region) {
    int ink = 0, found = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
      for (int x = region.left(); x <= region.right(); ++x) {
        if (!IsInk(from.pixel(x, y))) continue;
        ++ink;
        if (InkNear(in, {x, y}, 2)) ++found;
      }
    return ink == 0 ? 1.0 : static_cast<double>(found) / ink;
  };
  for (const TCellPos& c : OutlinedCells()) {
    SCOPED_TRACE(::testing::Message() << "cell " << c.X << "," << c.Y);
    const TRect o = OutlineOf(c);
    // The square's corner point lies outside a rounded outline (where no
    // arrow crosses it).
    for (const QPoint corner : {QPoint(o.Left, o.Top), QPoint(o.Right - 1, o.Top), QPoint(o.Left, o.Bottom - 1),
                                QPoint(o.Right - 1, o.Bottom - 1)}) {
      if (InkNear(reference, corner, 2)) continue;
      EXPECT_FALSE(InkNear(image, corner, 1)) << "square corner at " << corner.x() << "," << corner.y();
    }
    const int r = g.R / 2 + 2;
    const QRect corners[] = {QRect(o.Left, o.Top, r, r), QRect(o.Right - r, o.Top, r, r),
                             QRect(o.Left, o.Bottom - r, r, r), QRect(o.Right - r, o.Bottom - r, r, r)};
    for (const QRect& corner : corners) {
      EXPECT_GE(matched(reference, image, corner), 0.9) << "our corner at " << corner.x() << "," << corner.y();
      EXPECT_GE(matched(image, reference, corner), 0.9) << "their corner at " << corner.x() << "," << corner.y();
    }
  }
}

const TSuiteCase kCases[] = {
    {"RasterCyrillic", beRaster, false},       {"RasterLatin", beRaster, true},
    {"WmfCyrillic", beWmf, false},             {"WmfLatin", beWmf, true},
    {"EmfCyrillic", beEmf, false},             {"EmfLatin", beEmf, true},
    {"ScriptCyrillic", beScript, false},       {"WmfOfficeCyrillic", beWmfOffice, false},
    {"EmfOfficeCyrillic", beEmfOffice, false}, {"PdfCyrillic", bePdf, false},
    {"PdfLatin", bePdf, true},                 {"SvgCyrillic", beSvg, false},
    {"SvgLatin", beSvg, true},
};

INSTANTIATE_TEST_SUITE_P(BackEnds, SurfaceSuite, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace wl
