// The exchange kinds read by readers that we did not write (npm packages
// under node: @xwordly/xword-parser, xd-crossword-tools, and a plain XML
// parser for what of a JPZ they skip): each reader's grid, every clue's text,
// its clue cell and its answer cells are held against the grid the file was
// written from, for hand-made puzzles and a 20 x 20 magazine build; the
// pictures a picture block's cells show are decoded and held against the
// bitmap.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>

#include "Ipuz.h"
#include "Jpz.h"
#include "MagazinePuzzle.h"
#include "PictureExport.h"
#include "PngPictures.h"
#include "NodeRun.h"
#include "PrintDocuments.h"
#include "PuzzleFixture.h"
#include "QtTextMeasure.h"
#include "ReadBack.h"
#include "Text1251.h"
#include "WellFormed.h"

namespace wl {
namespace {

using testing::NearestColourOf;
using testing::UnlikePoints;
using testing::RunNodeScript;
using testing::TNodeRun;

// The bitmaps of every picture puzzle here: red over blue.
constexpr TColor kRed = testing::kPictureTop, kBlue = testing::kPictureBottom;

QString U(std::string_view cp1251) { return QString::fromStdString(Cp1251ToUtf8(cp1251)); }

// What a place must be in every reader.
struct TExpectedClue {
  bool Across = true;
  int StartX = 0, StartY = 0, ClueX = 0, ClueY = 0;
  QString Word, Riddle;
  QJsonArray Cells() const {
    QJsonArray cells;
    for (int i = 0; i < Word.size(); ++i)
      cells.append(QJsonArray{StartX + (Across ? i : 0), StartY + (Across ? 0 : i)});
    return cells;
  }
};

// The grid as the renderer draws it, straight from the place list.
struct TExpected {
  int Width = 0, Height = 0;
  std::vector<QString> Cells;  // row by row: a letter, "clue", "picture" (a picture block's cell), or "" outside
  std::vector<TExpectedClue> Clues;
};

TExpected ExpectedOf(const TRenderInput& input) {
  const TPlaceList& g = input.Places;
  TExpected e{g.XMax, g.YMax, {}, {}};
  e.Cells.assign(static_cast<std::size_t>(g.XMax * g.YMax), QString());
  auto at = [&](int x, int y) -> QString& { return e.Cells[static_cast<std::size_t>((y - 1) * g.XMax + x - 1)]; };
  for (int y = 1; y <= g.YMax; ++y)
    for (int x = 1; x <= g.XMax; ++x)
      if (g.Cell(x, y).Kind == ckLetter && static_cast<unsigned char>(g.Cell(x, y).Letter) > 32)
        at(x, y) = U(std::string(1, g.Cell(x, y).Letter));
  for (const TPictureBlock& block : g.Pictures)
    for (int y = block.Top; y <= block.Bottom(); ++y)
      for (int x = block.Left; x <= block.Right(); ++x) at(x, y) = "picture";
  for (const TPlace* a : FilledPlaces(g)) {
    // A picture clues its answer: the clue lists say where the clue is.
    const bool pictured = g.Cell(a->Clue.X, a->Clue.Y).Kind == ckPicture;
    if (!pictured) at(a->Clue.X, a->Clue.Y) = "clue";
    e.Clues.push_back({a->Across, a->Start.X, a->Start.Y, a->Clue.X, a->Clue.Y, U(std::string(a->Letters())),
                       pictured ? QString::fromUtf8("(рисунок)") : U(ExplanationOf(input, *a))});
  }
  return e;
}

// How a reader shows what it reads.
struct TReaderTraits {
  QString ClueCell;  // "#" read as a block, "?" as a cell without a solution
  // The riddle as the reader gives it back (xd's reader adds the length).
  std::function<QString(const TExpectedClue&)> Text = [](const TExpectedClue& c) { return c.Riddle; };
};

void CheckReader(const QJsonObject& reader, const TExpected& e, const TReaderTraits& traits) {
  const QString name = reader["name"].toString();
  SCOPED_TRACE(name.toStdString());
  for (const QJsonValue& error : reader["errors"].toArray()) ADD_FAILURE() << error.toString().toStdString();
  ASSERT_EQ(reader["width"].toInt(), e.Width);
  ASSERT_EQ(reader["height"].toInt(), e.Height);
  const QJsonArray cells = reader["cells"].toArray();
  ASSERT_EQ(cells.size(), static_cast<qsizetype>(e.Cells.size()));
  const QString outside = reader["blocksHoldOutside"].toBool() ? "#" : "";
  for (std::size_t i = 0; i < e.Cells.size(); ++i) {
    const QString& want = e.Cells[i];
    const QString expected = want == "clue"      ? traits.ClueCell
                             : want == "picture" ? QString("#")
                             : want.isEmpty()    ? outside
                                                 : want;
    EXPECT_EQ(cells[static_cast<qsizetype>(i)].toString().toStdString(), expected.toStdString())
        << "cell " << i % e.Width + 1 << "," << i / e.Width + 1;
  }

  const QJsonArray clues = reader["clues"].toArray();
  EXPECT_EQ(clues.size(), static_cast<qsizetype>(e.Clues.size()));
  for (const TExpectedClue& c : e.Clues) {
    SCOPED_TRACE(::testing::Message() << (c.Across ? "across" : "down") << " at " << c.StartX << "," << c.StartY);
    // A reader that gives the cells is matched by the first of them, one
    // that gives no cells by the text and the answer.
    const QJsonObject* found = nullptr;
    QJsonObject candidate;
    for (const QJsonValue& v : clues) {
      const QJsonObject r = v.toObject();
      if (r["across"].toBool() != c.Across) continue;
      const bool match = r["cells"].isArray()
                             ? r["cells"].toArray().first() == c.Cells().first()
                             : r["text"].toString() == traits.Text(c) &&
                                   (r["answer"].isNull() || r["answer"].toString() == c.Word);
      if (match) {
        candidate = r;
        found = &candidate;
        break;
      }
    }
    ASSERT_NE(found, nullptr) << "no clue of the reader for " << c.Riddle.toStdString();
    EXPECT_EQ((*found)["text"].toString().toStdString(), traits.Text(c).toStdString());
    if (!(*found)["answer"].isNull()) EXPECT_EQ((*found)["answer"].toString().toStdString(), c.Word.toStdString());
    if ((*found)["cells"].isArray()) EXPECT_EQ((*found)["cells"].toArray(), c.Cells());
    if ((*found)["location"].isArray()) EXPECT_EQ((*found)["location"].toArray(), (QJsonArray{c.ClueX, c.ClueY}));
  }
}

QJsonObject ReadWithReaders(const char* kind, const std::string& bytes, TNodeRun& run) {
  EXPECT_EQ(test::ReaderComplaint(bytes, kind), "");
  QTemporaryDir dir;
  const QString file = dir.filePath(QString("puzzle.") + kind);
  QFile out(file);
  out.open(QIODevice::WriteOnly);
  out.write(bytes.data(), static_cast<qint64>(bytes.size()));
  out.close();
  run = RunNodeScript("read-exchange.cjs", {kind, file});
  return QJsonDocument::fromJson(QByteArray::fromStdString(run.Output)).object();
}

// Riddles that are markup where they are not escaped.
fixture::TPuzzle HostileTextPuzzle() {
  return fixture::MakePuzzle(4, 2, {
      {2, 1, 1, 1, true, Utf8ToCp1251("КОТ"), Utf8ToCp1251("КОТ <b>Том</b> & \"Джерри\" 'кот'")},
      {2, 2, 1, 2, true, Utf8ToCp1251("ДОМ"), Utf8ToCp1251("ДОМ жильё ]]> </cell> &amp;")},
  });
}

struct TPuzzleCase {
  const char* name;
  std::function<fixture::TPuzzle()> make;
};

// A picture block (2 x 2) whose bitmap is red over blue.
fixture::TPuzzle PictureBlockPuzzle() {
  static const QTemporaryDir dir;
  const QString bitmap = dir.filePath("cat.bmp");
  QFile file(bitmap);
  file.open(QIODevice::WriteOnly);
  file.write(QByteArray::fromStdString(fixture::BitmapBytes(40, 40, kRed, kBlue)));
  file.close();
  return fixture::PicturePuzzle(bitmap.toStdString());
}

const TPuzzleCase kPuzzles[] = {
    {"small", [] { return fixture::SmallPuzzle(); }},
    {"double clue cells", [] { return fixture::DoubleCluePuzzle(); }},
    {"hostile riddles", [] { return HostileTextPuzzle(); }},
    {"picture block", [] { return PictureBlockPuzzle(); }},
};

const TAppearance kLook;

// An image as a file carries it: a PNG data URL.
QImage DecodedPng(const QString& src) {
  const QString prefix = "data:image/png;base64,";
  EXPECT_TRUE(src.startsWith(prefix)) << src.left(40).toStdString();
  return QImage::fromData(QByteArray::fromBase64(src.mid(prefix.size()).toLatin1()), "PNG");
}

// Exactly the picture blocks' cells show a picture, each the part of the
// block our bitmap shows there.
void CheckPictures(const QJsonArray& pictures, const TRenderInput& input) {
  const TQtTextMeasure measure;
  const QImage ours = *RenderPicture(input, TScriptHeader{}, measure, kNominalCellSize, okBmp).Raster;
  const auto palette = {clWhite, clBlack, kRed, kBlue};
  int blockCells = 0;
  for (const TPictureBlock& block : input.Places.Pictures) {
    blockCells += block.Shape().Cols * block.Shape().Rows;
    for (int y = block.Top; y <= block.Bottom(); ++y)
      for (int x = block.Left; x <= block.Right(); ++x) {
        SCOPED_TRACE(::testing::Message() << "picture cell " << x << "," << y);
        QImage shown;
        for (const QJsonValue& v : pictures)
          if (v["x"].toInt() == x && v["y"].toInt() == y) shown = DecodedPng(v["src"].toString());
        ASSERT_FALSE(shown.isNull());
        const QRect cell((x - 1) * kNominalCellSize, (y - 1) * kNominalCellSize, kNominalCellSize, kNominalCellSize);
        for (const std::string& point : UnlikePoints(ours, cell, shown, shown.rect(), palette)) ADD_FAILURE() << point;
      }
  }
  EXPECT_EQ(pictures.size(), blockCells);
}

void CheckIpuz(const TRenderInput& input, bool allClued) {
  TNodeRun run;
  const QJsonObject read = ReadWithReaders("ipuz", IpuzBytes(input, {"Title", "Author"}, PngPicturesOf(input)), run);
  WL_REQUIRE_NODE_RUN(run);
  const TExpected e = ExpectedOf(input);
  const QJsonArray readers = read["readers"].toArray();
  ASSERT_EQ(readers.size(), 2);
  CheckReader(readers[0].toObject(), e, {"#"});
  // xd's reader numbers the grid itself: every run of letters must be a
  // clued answer for its numbers to agree with the file's.
  if (allClued)
    CheckReader(readers[1].toObject(), e,
                {"#", [](const TExpectedClue& c) { return c.Riddle + QString(" (%1)").arg(c.Word.size()); }});
  CheckPictures(read["pictures"].toArray(), input);
  // The clue of a picture's answer carries the whole bitmap.
  const QJsonArray clueImages = read["clueImages"].toArray();
  EXPECT_EQ(clueImages.size(), static_cast<qsizetype>(input.Places.Pictures.size()));
  for (const QJsonValue& v : clueImages) {
    const QImage whole = DecodedPng(v["src"].toString());
    ASSERT_FALSE(whole.isNull());
    EXPECT_EQ(NearestColourOf(whole, QRect(0, 0, whole.width(), whole.height() / 2), {kRed, kBlue}), kRed);
    EXPECT_EQ(NearestColourOf(whole, QRect(0, whole.height() / 2, whole.width(), whole.height() / 2), {kRed, kBlue}),
              kBlue);
  }
}

void CheckJpz(const TRenderInput& input) {
  TNodeRun run;
  const QJsonObject read = ReadWithReaders("jpz", JpzBytes(input, "Title", "Author", PngPicturesOf(input)), run);
  WL_REQUIRE_NODE_RUN(run);
  const TExpected e = ExpectedOf(input);
  const QJsonArray readers = read["readers"].toArray();
  ASSERT_EQ(readers.size(), 3);
  for (const QJsonValue& reader : readers) CheckReader(reader.toObject(), e, {"?"});
  // Each clue cell holds the riddles of the clues it heads.
  const QJsonArray clueCells = read["clueCells"].toArray();
  for (const TExpectedClue& c : e.Clues) {
    if (e.Cells[static_cast<std::size_t>((c.ClueY - 1) * e.Width + c.ClueX - 1)] == "picture") continue;
    QJsonArray texts;
    for (const QJsonValue& v : clueCells) {
      const QJsonObject cell = v.toObject();
      if (cell["x"].toInt() == c.ClueX && cell["y"].toInt() == c.ClueY) texts = cell["texts"].toArray();
    }
    EXPECT_TRUE(texts.contains(QJsonValue(c.Riddle)))
        << "clue cell " << c.ClueX << "," << c.ClueY << " holds " << QJsonDocument(texts).toJson().toStdString()
        << " without " << c.Riddle.toStdString();
  }
  CheckPictures(read["pictures"].toArray(), input);
}

TEST(ExchangeReaders, IpuzOfHandMadePuzzles) {
  for (const TPuzzleCase& row : kPuzzles) {
    SCOPED_TRACE(row.name);
    const fixture::TPuzzle puzzle = row.make();
    CheckIpuz({puzzle.Places, kLook, puzzle.EntryText()}, false);
  }
}

TEST(ExchangeReaders, JpzOfHandMadePuzzles) {
  for (const TPuzzleCase& row : kPuzzles) {
    SCOPED_TRACE(row.name);
    const fixture::TPuzzle puzzle = row.make();
    CheckJpz({puzzle.Places, kLook, puzzle.EntryText()});
  }
}

// A 20 x 20 magazine puzzle: every run of letters an answer, many double
// clue cells.
class MagazinePuzzle : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(built.Outcome, TBuildOutcome::boComplete) << built.Fixture.Engine.ProgressText();
  }
  TRenderInput Input() const { return {built.Places(), kLook, built.EntryText()}; }
  const testing::TBuiltPuzzle& built = testing::MagazinePuzzle20();
};

TEST_F(MagazinePuzzle, IpuzReadsAsTheGrid) { CheckIpuz(Input(), true); }
TEST_F(MagazinePuzzle, JpzReadsAsTheGrid) { CheckJpz(Input()); }

// A 20 x 20 magazine puzzle with picture blocks: each block's cells show
// its picture.
class MagazinePicturePuzzle : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(built.Outcome, TBuildOutcome::boComplete) << built.Fixture.Engine.ProgressText();
    ASSERT_FALSE(built.Places().Pictures.empty()) << "no result placed a picture";
  }
  TRenderInput Input() const { return {built.Places(), kLook, built.EntryText()}; }
  const testing::TBuiltPuzzle& built = testing::MagazinePicturePuzzle20();
};

TEST_F(MagazinePicturePuzzle, IpuzReadsAsTheGrid) { CheckIpuz(Input(), true); }
TEST_F(MagazinePicturePuzzle, JpzReadsAsTheGrid) { CheckJpz(Input()); }

}  // namespace
}  // namespace wl
