#include "SchemeTile.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Text1251.h"

namespace wl {
namespace {

// A 3 x 3 grid with its frame, every inner cell free.
TGridModel SmallGrid() {
  TGridModel model;
  model.XMax = 3;
  model.YMax = 3;
  model.Cells.resize(5 * 5);
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) {
      const bool frame = x == 0 || y == 0 || x == 4 || y == 4;
      model.Cell(x, y).Kind = frame ? ckBlocked : ckEmpty;
    }
  return model;
}

QImage Tile(const TGridModel& model, int x, int y) {
  QImage image(kSchemeTileSize, kSchemeTileSize, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  DrawSchemeCell(painter, image.rect(), &model, x, y);
  return image;
}

// The pixels of a colour, as their bounding box; empty when there are none.
QRect ColourBox(const QImage& image, const QColor& colour, const QImage* unlessIn = nullptr) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != colour) continue;
      if (unlessIn && unlessIn->pixelColor(x, y) == colour) continue;
      box |= QRect(x, y, 1, 1);
    }
  return box;
}

// The text pixels: what a cell with numbers and a letter shows beyond the
// bare tile of the same kind.
struct TTextPixels {
  QRect Numbers;  // silver
  QRect Letter;   // grey
};
TTextPixels TextPixels(const TCell& withText) {
  TGridModel model = SmallGrid();
  TCell bare = withText;
  bare.HPlace = bare.VPlace = 0;
  bare.Letter = 0;
  model.Cell(2, 2) = bare;
  const QImage baseline = Tile(model, 2, 2);
  model.Cell(2, 2) = withText;
  const QImage image = Tile(model, 2, 2);
  return {ColourBox(image, scheme_colours::Silver, &baseline), ColourBox(image, scheme_colours::Grey, &baseline)};
}

TEST(SchemeTile, CrossedLetterCellShowsAcrossLowerLeftDownUpperRightAndTheLetterInTheMiddle) {
  TCell cell;
  cell.Kind = ckLetter;
  cell.HPlace = 4;
  cell.VPlace = 9;
  cell.Letter = Utf8ToCp1251("Ж")[0];
  const TTextPixels text = TextPixels(cell);

  // Two silver numbers: one starting 3 pixels from the left at the lower
  // half, one ending 3 pixels before the right edge at the top.
  ASSERT_FALSE(text.Numbers.isEmpty());
  // (A glyph's side bearing may add a pixel.)
  EXPECT_GE(text.Numbers.left(), 3);
  EXPECT_LE(text.Numbers.left(), 4);
  EXPECT_LE(text.Numbers.right(), kSchemeTileSize - 4);
  EXPECT_GE(text.Numbers.right(), kSchemeTileSize - 5);
  EXPECT_GE(text.Numbers.top(), 3);
  EXPECT_LT(text.Numbers.bottom(), kSchemeTileSize);
  // The letter in bold grey from (13, 11), clear of the numbers' corners.
  ASSERT_FALSE(text.Letter.isEmpty());
  EXPECT_GE(text.Letter.left(), 13);
  EXPECT_LE(text.Letter.left(), 15);
  EXPECT_GE(text.Letter.top(), 11);
  EXPECT_LT(text.Letter.bottom(), 28);

  // Split the silver pixels at the tile's middle: across below, down above.
  TGridModel model = SmallGrid();
  model.Cell(2, 2) = cell;
  const QImage image = Tile(model, 2, 2);
  const QRect lowerLeft = ColourBox(image.copy(0, 18, 17, 17), scheme_colours::Silver);
  const QRect upperRight = ColourBox(image.copy(18, 0, 17, 17), scheme_colours::Silver);
  EXPECT_FALSE(lowerLeft.isEmpty());
  EXPECT_FALSE(upperRight.isEmpty());
  EXPECT_EQ(image.pixelColor(28, 28), scheme_colours::Yellow);  // the fill
}

int ColourCount(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
  return count;
}

// Bold at the tile's small size on whatever face the system gives: the
// letter and the frame numbers have clearly more ink than regular text.
TEST(SchemeTile, LettersAndFrameNumbersAreBold) {
  TGridModel model = SmallGrid();
  TCell cell;
  cell.Kind = ckLetter;
  cell.HPlace = 4;
  cell.Letter = Utf8ToCp1251("Ж")[0];
  model.Cell(2, 2) = cell;
  const struct {
    const char* Name;
    int X, Y;
    QString Text;
  } cases[] = {{"letter", 2, 2, QStringLiteral("Ж")}, {"frame number", 2, 0, QStringLiteral("2")}};
  for (const auto& c : cases) {
    QImage regular(kSchemeTileSize, kSchemeTileSize, QImage::Format_RGB32);
    regular.fill(Qt::white);
    QPainter painter(&regular);
    painter.setFont(SchemeFont(false));
    painter.setPen(scheme_colours::Grey);
    painter.drawText(QPoint(13, 20), c.Text);
    painter.end();
    const int regularInk = ColourCount(regular, scheme_colours::Grey);
    ASSERT_GT(regularInk, 0);
    EXPECT_GE(ColourCount(Tile(model, c.X, c.Y), scheme_colours::Grey), regularInk * 3 / 2) << c.Name;
  }
}

TEST(SchemeTile, LetterCellWithABadJoinIsRed) {
  TGridModel model = SmallGrid();
  model.Cell(2, 2).Kind = ckLetter;
  model.Cell(2, 2).BadJoin = true;
  EXPECT_EQ(Tile(model, 2, 2).pixelColor(28, 28), scheme_colours::Red);
  EXPECT_EQ(Tile(model, 2, 2).pixelColor(0, 0), scheme_colours::Silver);  // outside the rounded corner
  EXPECT_EQ(Tile(model, 2, 2).pixelColor(17, 0), scheme_colours::Black);  // the outline
}

struct TClueCase {
  const char* Name;
  int HPlace, VPlace;
  bool LowerLeft;  // where the black number stands
};

class SchemeClueTile : public testing::TestWithParam<TClueCase> {};

TEST_P(SchemeClueTile, ShowsItsPlaceNumberInBlackAtItsCorner) {
  const TClueCase& c = GetParam();
  TGridModel model = SmallGrid();
  TCell& cell = model.Cell(2, 2);
  cell.Kind = ckClue;
  cell.HPlace = c.HPlace;
  cell.VPlace = c.VPlace;
  const QImage image = Tile(model, 2, 2);
  EXPECT_EQ(image.pixelColor(17, 17), scheme_colours::SkyBlue);
  const QRect lowerLeft = ColourBox(image.copy(3, 20, 14, 12), scheme_colours::Black);
  const QRect upperRight = ColourBox(image.copy(18, 4, 13, 11), scheme_colours::Black);
  EXPECT_EQ(!lowerLeft.isEmpty(), c.LowerLeft);
  EXPECT_EQ(!upperRight.isEmpty(), !c.LowerLeft);
}

INSTANTIATE_TEST_SUITE_P(Cases, SchemeClueTile,
                         testing::Values(TClueCase{"Across12", 12, 0, true}, TClueCase{"Down7", 0, 7, false},
                                         TClueCase{"AcrossWinsOverDown", 3, 5, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SchemeTile, FrameShowsColumnAndRowNumbersOnWhite) {
  const TGridModel model = SmallGrid();
  struct {
    int X, Y;
    bool Numbered;
  } cases[] = {{2, 0, true}, {2, 4, true}, {0, 3, true}, {4, 1, true}, {0, 0, false}, {4, 4, false}};
  for (const auto& c : cases) {
    const QImage image = Tile(model, c.X, c.Y);
    EXPECT_EQ(image.pixelColor(2, 2), scheme_colours::White) << c.X << "," << c.Y;
    const QRect grey = ColourBox(image, scheme_colours::Grey);
    EXPECT_EQ(!grey.isEmpty(), c.Numbered) << c.X << "," << c.Y;
    if (c.Numbered) {
      EXPECT_GE(grey.left(), 13);
    }
  }
}

TEST(SchemeTile, FreeAndBlockedCellsAndAMissingGrid) {
  TGridModel model = SmallGrid();
  model.Cell(1, 1).Kind = ckBlocked;
  EXPECT_EQ(Tile(model, 1, 1).pixelColor(17, 17), scheme_colours::White);
  EXPECT_EQ(Tile(model, 2, 2).pixelColor(17, 17), scheme_colours::Silver);
  QImage image(kSchemeTileSize, kSchemeTileSize, QImage::Format_RGB32);
  QPainter painter(&image);
  DrawSchemeCell(painter, image.rect(), nullptr, 1, 1);
  EXPECT_EQ(image.pixelColor(17, 17), scheme_colours::Silver);
}

}  // namespace
}  // namespace wl
