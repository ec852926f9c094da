#include "PictureExport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "MetafileReader.h"
#include "PuzzleFixture.h"
#include "QtTextMeasure.h"
#include "RasterSurface.h"
#include "Text1251.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

class PictureExport : public ::testing::Test {
protected:
  TRenderInput Input() const { return TRenderInput{puzzle.Places, look, puzzle.EntryText()}; }
  fs::path Dir() const { return fs::path(temp.path().toStdString()); }
  std::vector<fs::path> Files() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(Dir())) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }

  TQtTextMeasure measure;
  fixture::TPuzzle puzzle = fixture::SmallPuzzle();
  TAppearance look;
  TScriptHeader header{"Project1", 10, {}, {}};
  QTemporaryDir temp;
};

TEST_F(PictureExport, TheBitmapIsATrueColourBmpOfThePictureSize) {
  const fixture::TPuzzle nine = fixture::MakePuzzle(9, 9, {{2, 1, 1, 1, true, "ab", "ab c"}});
  const testing::TBytes bmp(
      PictureFileBytes(RenderPicture(TRenderInput{nine.Places, look, nine.EntryText()}, header, measure, 69, okBmp)));
  EXPECT_EQ(bmp.Str(0, 2), "BM");
  EXPECT_EQ(bmp.I32(18), 621);
  EXPECT_EQ(std::abs(bmp.I32(22)), 621);
  EXPECT_EQ(bmp.U16(28), 24);  // bits per pixel
  EXPECT_EQ(bmp.U32(30), 0u);  // not compressed
}

// How many pixels of the bitmap have the colour.
int PixelsOf(const QImage& image, TColor color) {
  const QRgb rgb = qRgb(RedOf(color), GreenOf(color), BlueOf(color));
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == rgb;
  return n;
}

// The shading tints the clue cells of the kinds it names; a clue cell fill
// the user chose stays.
TEST_F(PictureExport, TheShadingTintsTheClueCellsOfTheKindsItNames) {
  struct Row {
    const char* Name;
    TClueShading Shading;
    TColor RiddleBrush;
    bool BitmapTinted, SvgTinted, PageTinted;
  };
  const Row rows[] = {
      {"none", shNone, clWhite, false, false, false},
      {"the print kinds", shPrint, clWhite, false, true, true},
      {"every kind", shEvery, clWhite, true, true, true},
      {"a fill of the user's", shEvery, 0x00FFFF, false, false, false},
  };
  const std::string tint = "#e0e0e0";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    look.RiddleBrush = row.RiddleBrush;
    TScriptHeader shaded = header;
    shaded.Page.Shading = row.Shading;
    const TPicture bitmap = RenderPicture(Input(), shaded, measure, 69, okBmp);
    // More than half a cell (the letters' smoothed edges have a few).
    EXPECT_EQ(PixelsOf(*bitmap.Raster, kClueTint) > 69 * 69 / 2, row.BitmapTinted);
    const TPicture svg = RenderPicture(Input(), shaded, measure, 69, okSvg);
    EXPECT_EQ(svg.Bytes.find(tint) != std::string::npos, row.SvgTinted);
    // The web page prints as the puzzle: it is shaded with the print kinds.
    const TPicture page = RenderPicture(Input(), shaded, measure, 69, okHtml);
    EXPECT_EQ(page.Bytes.find("\"clueBrush\":\"" + tint + "\"") != std::string::npos, row.PageTinted);
  }
}

// The narrow riddle face sets the print kinds' riddles (the SVG names its
// family); the drawn seed kinds keep the look's face byte for byte, and a
// face the user chose stays everywhere.
TEST_F(PictureExport, TheNarrowFaceSetsThePrintKindsRiddles) {
  struct Row {
    const char* Name;
    TRiddleFace Face;
    const char* RiddleFont;
    bool SvgNarrow;
  };
  const Row rows[] = {
      {"the look's face", rfLook, "Arial", false},
      {"narrow", rfNarrow, "Arial", true},
      {"a face of the user's", rfNarrow, "Liberation Serif", false},
  };
  const std::string narrow = std::string("font-family=\"") + kNarrowRiddleFace + "\"";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    look.RiddleFont = row.RiddleFont;
    look.TextLayout = tlTypeset;
    TScriptHeader faced = header;
    faced.Page.RiddleFace = row.Face;
    EXPECT_EQ(RenderPicture(Input(), faced, measure, 69, okSvg).Bytes.find(narrow) != std::string::npos, row.SvgNarrow);
    for (TOutputKind kind : {okBmp, okEmf, okWmf, okCsc})
      EXPECT_EQ(PictureFileBytes(RenderPicture(Input(), faced, measure, 69, kind)),
                PictureFileBytes(RenderPicture(Input(), header, measure, 69, kind)))
          << KindExtension(kind);
  }
}

// What Qt's own encoder writes: the bitmap's bytes as they always were.
std::string QtBmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"));
  return bytes.toStdString();
}

TEST_F(PictureExport, TheBitmapIsWrittenRowByRowAsQtEncodesIt) {
  // Every padding of a row (widths 1 to 4), more rows than one piece holds,
  // another resolution, and a drawn puzzle.
  std::vector<QImage> images;
  for (int width : {1, 2, 3, 4, 5, 31}) {
    QImage image(width, 3, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 40, y * 70, (x + y) * 13));
    images.push_back(image);
  }
  QImage tall(1000, 300, QImage::Format_RGB32);
  tall.fill(QColor(1, 2, 3));
  tall.setPixel(999, 299, qRgb(250, 128, 7));
  tall.setDotsPerMeterX(5000);
  images.push_back(tall);
  images.push_back(*RenderPicture(Input(), header, measure, 69, okBmp).Raster);
  for (const QImage& image : images) {
    SCOPED_TRACE(std::to_string(image.width()) + " x " + std::to_string(image.height()));
    std::string written;
    int pieces = 0;
    ASSERT_TRUE(WriteBmp(image, [&](std::string_view piece) {
      written += piece;
      ++pieces;
      return true;
    }));
    EXPECT_EQ(written, QtBmp(image));
    if (image.width() == 1000) {
      EXPECT_GT(pieces, 2);
    }
  }
}

TEST_F(PictureExport, ABitmapStopsAtAFailedWrite) {
  QImage image(1000, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  int calls = 0;
  EXPECT_FALSE(WriteBmp(image, [&](std::string_view) { return ++calls < 2; }));
  EXPECT_EQ(calls, 2);
}

TEST_F(PictureExport, KindsByTheirTexts) {
  struct Row {
    const char* kind;
    std::optional<TOutputKind> expected;
  };
  const Row rows[] = {{".bmp", okBmp}, {".WMF", okWmf}, {".emf", okEmf}, {".Csc", okCsc}, {".png", std::nullopt}};
  for (const Row& row : rows) {
    const auto picture = RenderPicture(Input(), header, measure, 39, row.kind);
    ASSERT_EQ(picture.has_value(), row.expected.has_value()) << row.kind;
    if (!picture) continue;
    EXPECT_EQ(picture->Kind, *row.expected);
    EXPECT_EQ(picture->Size, (TPictureSize{6 * 39, 5 * 39}));
  }
}

TEST_F(PictureExport, NoGridNoPicture) {
  const TPlaceList none;
  EXPECT_FALSE(RenderPicture(TRenderInput{none, look, {}}, header, measure, 69, ".emf"));
}

TEST_F(PictureExport, TheScriptKindDrawsAMetafileAndWritesTheScript) {
  const TPicture picture = RenderPicture(Input(), header, measure, 69, okCsc);
  const TPicture emf = RenderPicture(Input(), header, measure, 69, okEmf);
  EXPECT_EQ(picture.Drawing, emf.Bytes);
  const std::vector<std::string> script = SplitLines(picture.Bytes);
  ASSERT_FALSE(script.empty());
  EXPECT_EQ(script.front(), "rem Wordloom project: Project1");
  EXPECT_EQ(PictureFileBytes(picture), JoinLines(script));
  EXPECT_TRUE(emf.Drawing.empty());
}

TEST_F(PictureExport, AFailureWhileDrawingStillCompletesThePicture) {
  const TRenderInput failing{puzzle.Places, look, [](const TPlace&) -> std::string { throw std::runtime_error("x"); }};
  const testing::TBytes emf(RenderPicture(failing, header, measure, 69, okEmf).Bytes);
  const auto records = testing::EmfRecords(emf);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().Type, 14u);  // the end-of-file record
  EXPECT_EQ(emf.U32(48), emf.Size());
  EXPECT_GT(records.size(), 13u * 2);   // the letters were drawn
}

TEST_F(PictureExport, APictureThatFailedPartWayIsNotSavedAndTheErrorSaysWhy) {
  const TRenderInput failing{puzzle.Places, look,
                             [](const TPlace&) -> std::string { throw std::runtime_error("no entry text"); }};
  for (TOutputKind kind : {okBmp, okWmf, okEmf, okCsc}) {
    SCOPED_TRACE(KindExtension(kind));
    const TPicture picture = RenderPicture(failing, header, measure, 69, kind);
    EXPECT_EQ(picture.Failure, "no entry text");
    const fs::path path = Dir() / (std::string("picture.") + KindExtension(kind));
    try {
      SavePicture(picture, path);
      ADD_FAILURE() << "a partial picture was saved";
    } catch (const TFileError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(path.string()), std::string::npos) << message;
      EXPECT_NE(message.find("no entry text"), std::string::npos) << message;
    }
    EXPECT_FALSE(fs::exists(path));
  }
  EXPECT_TRUE(RenderPicture(Input(), header, measure, 69, okEmf).Failure.empty());
}

TEST_F(PictureExport, SavingReplacesTheFileWhole) {
  const fs::path path = Dir() / "picture.emf";
  WriteFileAtomically(path, "old");
  const TPicture picture = RenderPicture(Input(), header, measure, 69, okEmf);
  SavePicture(picture, path);
  EXPECT_EQ(ReadFileBytes(path), picture.Bytes);
  EXPECT_EQ(Files(), (std::vector<fs::path>{"picture.emf"}));
}

TEST_F(PictureExport, SavingIntoAMissingFolderFails) {
  const TPicture picture = RenderPicture(Input(), header, measure, 69, okBmp);
  EXPECT_THROW(SavePicture(picture, Dir() / "missing" / "picture.bmp"), TFileError);
  EXPECT_TRUE(Files().empty());
}

}  // namespace
}  // namespace wl

namespace wl {
namespace {

// The raster back end keeps the surface's conventions to the pixel.
TEST(RasterSurface, CoversExactlyThePixelsTheOperationsName) {
  const TQtTextMeasure measure;
  TRasterSurface surface(measure, 40, 40);
  surface.SetBrushColor(0x0000FF);
  surface.SetPenStyle(psClear);
  surface.FillRect({2, 2, 6, 6});
  surface.SetPenStyle(psSolid);
  surface.SetPenColor(clBlack);
  surface.SetBrushColor(0x00FF00);
  surface.Rectangle({10, 10, 20, 20});
  surface.MoveTo({2, 30});
  surface.LineTo({12, 30});
  const QImage image = surface.Finish();
  EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(6, 5), QColor(Qt::white));  // right edge exclusive
  EXPECT_EQ(image.pixelColor(10, 15), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(19, 15), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(15, 15), QColor(0, 255, 0));
  EXPECT_EQ(image.pixelColor(11, 30), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(12, 30), QColor(Qt::white));  // a line's end point is not drawn
}

}  // namespace
}  // namespace wl
