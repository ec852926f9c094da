// A picture block in every picture kind, read back by a reader that is
// not ours: the bitmap stands in its block the right way up, in its
// proportions, and the letters beside it keep their cells.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

#include "CellGeometry.h"
#include "PictureExport.h"
#include "PuzzleFixture.h"
#include "QtTextMeasure.h"
#include "ReadBack.h"

namespace wl {
namespace {

using namespace wl::testing;

enum TReader { rdBmp, rdLibWmf, rdEmf2Svg, rdOfficeWmf, rdOfficeEmf, rdPdf, rdSvg };

struct TKindCase {
  const char* Name;
  TReader Reader;
};

void PrintTo(const TKindCase& c, std::ostream* os) { *os << c.Name; }

class PictureKinds : public ::testing::TestWithParam<TKindCase> {
protected:
  static constexpr int kA = kNominalCellSize;

  TReadResult Read(const TRenderInput& input, QSize size) const {
    switch (GetParam().Reader) {
      case rdBmp: return ReadBmp(PictureFileBytes(RenderPicture(input, {}, measure, kA, okBmp)));
      case rdLibWmf: return ReadWmf(RenderPicture(input, {}, measure, kA, okWmf).Bytes, size);
      case rdEmf2Svg: return ReadEmf(RenderPicture(input, {}, measure, kA, okEmf).Bytes, size);
      case rdOfficeWmf: return ReadWithLibreOffice(RenderPicture(input, {}, measure, kA, okWmf).Bytes, "wmf", size);
      case rdOfficeEmf: return ReadWithLibreOffice(RenderPicture(input, {}, measure, kA, okEmf).Bytes, "emf", size);
      case rdPdf: {
        // A page of the picture's size without margins is the picture.
        TScriptHeader header;
        header.Page = TPageSetup{pgPicture, 0, klOwnPage};
        TReadResult read = ReadPdf(RenderPicture(input, header, measure, kA, okPdf).Bytes, 96);
        if (read.Image && read.Image->size() != size) *read.Image = read.Image->scaled(size);
        return read;
      }
      case rdSvg: return ReadSvg(RenderPicture(input, {}, measure, kA, okSvg).Bytes, size);
    }
    return {};
  }

  TQtTextMeasure measure;
  TAppearance look;
  QTemporaryDir temp;
};

bool Near(QRgb pixel, QRgb wanted) {
  return std::abs(qRed(pixel) - qRed(wanted)) < 60 && std::abs(qGreen(pixel) - qGreen(wanted)) < 60 &&
         std::abs(qBlue(pixel) - qBlue(wanted)) < 60;
}

TEST_P(PictureKinds, TheBitmapStandsInItsBlockTheRightWayUp) {
  const std::string path = temp.filePath("cat.bmp").toStdString();
  // Red above, blue below, twice as wide as high.
  std::ofstream(path, std::ios::binary) << fixture::BitmapBytes(40, 20, 0x000000FF, 0x00FF0000);
  const fixture::TPuzzle puzzle = fixture::PicturePuzzle(path);
  look.AnswerColor = clBlack;  // ink that every reader shows clearly
  const TRenderInput input{puzzle.Places, look, puzzle.EntryText()};
  const QSize size(5 * kA, 3 * kA);
  const TReadResult read = Read(input, size);
  if (!read.Image) GTEST_SKIP() << "reader not available: " << read.Missing;
  const QImage image = read.Image->convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), size);

  const TRect fitted = FittedPicture(PictureOutline(puzzle.Places.Pictures[0], kA), 40, 20);
  const int x = (fitted.Left + fitted.Right) / 2;
  const int upper = fitted.Top + fitted.Height() / 4, lower = fitted.Bottom - fitted.Height() / 4;
  EXPECT_TRUE(Near(image.pixel(x, upper), qRgb(255, 0, 0))) << std::hex << image.pixel(x, upper);
  EXPECT_TRUE(Near(image.pixel(x, lower), qRgb(0, 0, 255))) << std::hex << image.pixel(x, lower);
  // Above and below the fitted picture the block shows its background.
  EXPECT_FALSE(Near(image.pixel(x, fitted.Top - 8), qRgb(255, 0, 0)));
  EXPECT_FALSE(Near(image.pixel(x, fitted.Bottom + 8), qRgb(0, 0, 255)));
  // The answer's first letter keeps its cell: ink near its centre (libwmf
  // draws no Cyrillic glyphs).
  if (GetParam().Reader == rdLibWmf) return;
  const TPoint letter = CellGeometryOf(kA).Centre(3, 1);
  EXPECT_TRUE(InkNear(image, QPoint(letter.X, letter.Y), kA / 4));
}

const TKindCase kCases[] = {
    {"Bmp", rdBmp},           {"WmfInLibWmf", rdLibWmf}, {"EmfInEmf2Svg", rdEmf2Svg}, {"WmfInLibreOffice", rdOfficeWmf},
    {"EmfInLibreOffice", rdOfficeEmf}, {"Pdf", rdPdf},   {"Svg", rdSvg},
};

INSTANTIATE_TEST_SUITE_P(Kinds, PictureKinds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TKindCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace wl
