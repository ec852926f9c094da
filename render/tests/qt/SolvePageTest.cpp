// The web page played in a real browser: headless Chromium (Debian's
// chromium) opens an exported 20 x 20 magazine puzzle, a solver types
// answers on a Russian keyboard, moves with Tab, the arrow keys and
// Backspace, checks (exactly the wrong letters are marked), reloads (the
// letters are kept) and reveals (the key fills every cell); a screenshot
// shows clue cells, letter cells and the background where our bitmap has
// them. On a phone-sized screen the cells stay large enough to read.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <map>

#include "ExchangePuzzle.h"
#include "HtmlPage.h"
#include "MagazinePuzzle.h"
#include "NodeRun.h"
#include "PictureExport.h"
#include "PngPictures.h"
#include "PuzzleFixture.h"
#include "QtTextMeasure.h"
#include "ReadBack.h"
#include "Text1251.h"

namespace wl {
namespace {

using testing::NearestColourOf;
using testing::UnlikePoints;
using testing::RunNodeScript;
using testing::TNodeRun;

QString U(std::string_view cp1251) { return QString::fromStdString(Cp1251ToUtf8(cp1251)); }

// Colours no two kinds of cell share, so a picture tells them apart.
TAppearance DistinctLook() {
  TAppearance look;
  look.RiddleBrush = 0xB0F0FF;      // light yellow
  look.AnswerBrush = clWhite;
  look.BackgroundBrush = 0xC8C8C8;  // grey
  return look;
}

enum TCellShade { shClue, shLetter, shBackground };

// The colour most of a square's inner pixels are nearest to.
TCellShade ShadeOf(const QImage& image, const QRect& square, const TAppearance& look) {
  const TColor c = NearestColourOf(image, square, {look.RiddleBrush, look.AnswerBrush, look.BackgroundBrush});
  return c == look.RiddleBrush ? shClue : c == look.AnswerBrush ? shLetter : shBackground;
}

// A page written into a folder of its own and played in the browser.
class BrowserPage : public ::testing::Test {
protected:
  // False (the test skipped) where no browser is installed.
  bool FindBrowser() {
    browser = QStandardPaths::findExecutable("chromium");
    if (browser.isEmpty()) browser = QStandardPaths::findExecutable("chromium-browser");
    return !browser.isEmpty();
  }
  void WritePage(const std::string& bytes) {
    page = dir.filePath("puzzle.html");
    QFile out(page);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  // Runs the steps at a viewport; one result per "state" and "screenshot".
  QJsonArray Play(int width, int height, const QJsonArray& steps, TNodeRun& run) {
    const QString file = dir.filePath("steps.json");
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(QJsonDocument(QJsonObject{{"viewport", QJsonArray{width, height}}, {"steps", steps}}).toJson());
    out.close();
    run = RunNodeScript("play-page.cjs", {browser, page, file});
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.Output)).array();
  }
  // A click on the clue's part of its clue cell.
  static QJsonObject ClickClue(const TExchangeClue& c) {
    const double y = c.Half == chUpper ? 0.25 : c.Half == chLower ? 0.75 : 0.5;
    return {{"do", "click"}, {"x", c.ClueX}, {"y", c.ClueY}, {"at", QJsonArray{0.5, y}}};
  }
  static QJsonObject Click(int x, int y) { return {{"do", "click"}, {"x", x}, {"y", y}}; }
  static QJsonObject Type(const QString& text) { return {{"do", "type"}, {"text", text.toLower()}}; }
  static QJsonObject Key(const char* key) { return {{"do", "key"}, {"key", key}}; }
  static QJsonObject Do(const char* what) { return {{"do", what}}; }
  static QJsonObject Button(const char* id) { return {{"do", "button"}, {"id", id}}; }
  // The cells a state shows, by position.
  static std::map<std::pair<int, int>, QJsonObject> CellsOf(const QJsonValue& state) {
    std::map<std::pair<int, int>, QJsonObject> cells;
    for (const QJsonValue& v : state["cells"].toArray())
      cells[{v["x"].toInt(), v["y"].toInt()}] = v.toObject();
    return cells;
  }
  static QJsonObject At(const std::map<std::pair<int, int>, QJsonObject>& cells, int x, int y) {
    const auto found = cells.find({x, y});
    return found == cells.end() ? QJsonObject() : found->second;
  }

  QTemporaryDir dir{QDir::tempPath() + "/wl-solve-page-XXXXXX"};
  QString browser, page;
};

class SolvePage : public BrowserPage {
protected:
  void SetUp() override {
    ASSERT_EQ(built.Outcome, TBuildOutcome::boComplete) << built.Fixture.Engine.ProgressText();
    if (!FindBrowser()) GTEST_SKIP() << "no browser installed (Debian package chromium)";
    puzzle = ExchangePuzzleOf(Input());
    WritePage(HtmlPageBytes(Input(), Utf8ToCp1251("Сканворд"), "Wordloom", PngPicturesOf(Input())));
  }
  TRenderInput Input() const { return {built.Places(), look, built.EntryText()}; }
  // Two clues that share no letter cell.
  std::pair<const TExchangeClue*, const TExchangeClue*> TwoApart() const {
    const TExchangeClue& a = puzzle.Clues.front();
    for (const TExchangeClue& b : puzzle.Clues) {
      bool apart = &b != &a && !(b.ClueX == a.ClueX && b.ClueY == a.ClueY);
      for (int i = 0; i < a.Length && apart; ++i)
        for (int j = 0; j < b.Length && apart; ++j)
          apart = !(a.CellX(i) == b.CellX(j) && a.CellY(i) == b.CellY(j));
      if (apart) return {&a, &b};
    }
    return {&a, nullptr};
  }

  const testing::TBuiltPuzzle& built = testing::MagazinePuzzle20();
  TAppearance look = DistinctLook();
  TExchangePuzzle puzzle;
};

TEST_F(SolvePage, TypingCheckingKeepingAndRevealing) {
  const auto [a, b] = TwoApart();
  ASSERT_NE(b, nullptr);
  const QString answerA = U(a->Word), answerB = U(b->Word);
  // B typed with its second letter wrong, and its last letter typed
  // wrong, erased with Backspace and typed again.
  QString wrongB = answerB;
  wrongB[1] = answerB[1] == QChar(u'Ы') ? QChar(u'Ь') : QChar(u'Ы');
  const QString shot = dir.filePath("desktop.png"), printed = dir.filePath("printed.pdf");
  const std::size_t next = static_cast<std::size_t>(&*a - &puzzle.Clues.front()) + 1;
  TNodeRun run;
  const QJsonArray seen = Play(1280, 900,
                               {Do("load"), ClickClue(*a), Type(answerA), Key("Tab"), Do("state"), ClickClue(*b),
                                Type(wrongB.chopped(1) + "Ж"), Key("Backspace"), Type(wrongB.right(1)),
                                Button("check"), Do("state"), Do("load"), Do("state"),
                                Click(a->StartX, a->StartY),
                                Key(a->Across ? "ArrowRight" : "ArrowDown"), Do("state"), Button("reveal"),
                                Key("Escape"), Do("state"), QJsonObject{{"do", "screenshot"}, {"file", shot}},
                                QJsonObject{{"do", "print"}, {"file", printed}}},
                               run);
  WL_REQUIRE_NODE_RUN(run);
  if (std::getenv("WORDLOOM_KEEP_PAGE")) dir.setAutoRemove(false);
  ASSERT_EQ(seen.size(), 6);

  // Tab went on to the next answer.
  EXPECT_EQ(seen[0]["activeClue"].toArray(), (QJsonArray{U(puzzle.Clues[next].Text)}));
  // Check marks the one wrong letter, nothing else.
  auto cells = CellsOf(seen[1]);
  for (const auto& [at, cell] : cells) {
    const bool isWrong = at == std::pair{b->CellX(1), b->CellY(1)};
    EXPECT_EQ(cell["wrong"].toBool(), isWrong) << "cell " << at.first << "," << at.second;
  }
  for (int i = 0; i < a->Length; ++i)
    EXPECT_EQ(At(cells, a->CellX(i), a->CellY(i))["letter"].toString(), answerA.mid(i, 1)) << "letter " << i << " of A";
  for (int i = 0; i < b->Length; ++i)
    EXPECT_EQ(At(cells, b->CellX(i), b->CellY(i))["letter"].toString(), wrongB.mid(i, 1)) << "letter " << i << " of B";
  // A reload keeps the letters.
  const auto reloaded = CellsOf(seen[2]);
  for (const auto& [at, cell] : cells) EXPECT_EQ(reloaded.at(at)["letter"], cell["letter"]);
  // The arrow key moves along the answer.
  EXPECT_TRUE(At(CellsOf(seen[3]), a->CellX(1), a->CellY(1))["cur"].toBool());
  // Reveal fills the key.
  for (const auto& [at, cell] : CellsOf(seen[4]))
    EXPECT_EQ(cell["letter"].toString(), U(std::string(1, puzzle.At(at.first, at.second).Letter)))
        << "cell " << at.first << "," << at.second;

  // The screenshot shows each cell as our bitmap does.
  const QJsonArray board = seen[5]["board"].toArray();
  const QImage screen(shot);
  ASSERT_FALSE(screen.isNull());
  const double cell = board[2].toDouble() / puzzle.Width;
  EXPECT_GE(cell, 48) << "cells large enough to read their riddles";
  const TQtTextMeasure measure;
  TRenderInput empty = Input();
  empty.ShowLetters = false;
  const QImage bmp = *RenderPicture(empty, TScriptHeader{}, measure, kNominalCellSize, okBmp).Raster;
  for (int y = 1; y <= puzzle.Height; ++y)
    for (int x = 1; x <= puzzle.Width; ++x) {
      const QRect ours((x - 1) * kNominalCellSize, (y - 1) * kNominalCellSize, kNominalCellSize, kNominalCellSize);
      const QRect theirs(static_cast<int>(board[0].toDouble() + (x - 1) * cell),
                         static_cast<int>(board[1].toDouble() + (y - 1) * cell), static_cast<int>(cell),
                         static_cast<int>(cell));
      EXPECT_EQ(ShadeOf(screen, theirs, look), ShadeOf(bmp, ours, look)) << "cell " << x << "," << y;
    }

  // It prints as the puzzle: the grid with its riddles on one page, none
  // of the page's buttons.
  QProcess pdftotext;
  pdftotext.start("pdftotext", {printed, "-"});
  if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
    GTEST_SKIP() << "pdftotext is not installed (Debian package poppler-utils)";
  const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
  EXPECT_EQ(text.count('\f'), 1) << "one page";
  // (A riddle set in a tight cell may break a word, so most, not all.)
  const auto found = std::count_if(puzzle.Clues.begin(), puzzle.Clues.end(), [&](const TExchangeClue& c) {
    return text.contains(U(c.Text).section(' ', 0, 0));
  });
  EXPECT_GE(found * 10, static_cast<long>(puzzle.Clues.size()) * 9) << found << " of " << puzzle.Clues.size();
  EXPECT_FALSE(text.contains(QString::fromUtf8("Проверить")));
}

// A phone's keyboard sends text, not keys.
TEST_F(SolvePage, APhoneSizedScreenScrollsTheGridAndStillPlays) {
  const TExchangeClue& a = puzzle.Clues.front();
  const QString shot = dir.filePath("phone.png");
  TNodeRun run;
  const QJsonArray seen =
      Play(390, 844, {Do("load"), ClickClue(a), QJsonObject{{"do", "insert"}, {"text", U(a.Word).toLower()}},
                      Do("state"),
                      QJsonObject{{"do", "screenshot"}, {"file", shot}}}, run);
  WL_REQUIRE_NODE_RUN(run);
  ASSERT_EQ(seen.size(), 2);
  auto cells = CellsOf(seen[0]);
  for (int i = 0; i < a.Length; ++i)
    EXPECT_EQ(At(cells, a.CellX(i), a.CellY(i))["letter"].toString(), U(a.Word).mid(i, 1)) << "letter " << i;
  EXPECT_TRUE(seen[0]["current"].toString().contains(U(a.Text)));
  const QJsonArray board = seen[1]["board"].toArray();
  EXPECT_GE(board[2].toDouble() / puzzle.Width, 42) << "cells a finger can hit";
}

// A picture block as a reader sees it: the bitmap (red over blue) the right
// way up in one frame round the block's cells, the clue cells shaded as the
// print kinds shade them, and a click on the picture selecting its answer.
class PicturePage : public BrowserPage {
protected:
  void SetUp() override {
    if (!FindBrowser()) GTEST_SKIP() << "no browser installed (Debian package chromium)";
    const QString bitmap = dir.filePath("cat.bmp");
    QFile file(bitmap);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(fixture::BitmapBytes(40, 40, kRed, kBlue)));
    file.close();
    puzzle = fixture::PicturePuzzle(bitmap.toStdString());
    TScriptHeader header;
    header.Page.Shading = shPrint;
    const TQtTextMeasure measure;
    WritePage(RenderPicture(TRenderInput{puzzle.Places, TAppearance(), puzzle.EntryText()}, header, measure,
                            kNominalCellSize, okHtml)
                  .Bytes);
  }
  static constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000;
  fixture::TPuzzle puzzle;
};

TEST_F(PicturePage, ShowsTheBitmapInItsBlockAndSelectsItsAnswer) {
  const QString shot = dir.filePath("picture.png");
  TNodeRun run;
  const QJsonArray seen = Play(1280, 900,
                               {Do("load"), QJsonObject{{"do", "screenshot"}, {"file", shot}}, Click(1, 2),
                                Do("state")},
                               run);
  WL_REQUIRE_NODE_RUN(run);
  if (std::getenv("WORDLOOM_KEEP_PAGE")) dir.setAutoRemove(false);
  ASSERT_EQ(seen.size(), 2);
  const QJsonArray board = seen[0]["board"].toArray();
  const QImage screen(shot);
  ASSERT_FALSE(screen.isNull());
  const double cell = board[2].toDouble() / 5;
  auto square = [&](double x, double y, double w, double h) {
    return QRect(static_cast<int>(board[0].toDouble() + (x - 1) * cell),
                 static_cast<int>(board[1].toDouble() + (y - 1) * cell), static_cast<int>(w * cell),
                 static_cast<int>(h * cell));
  };
  // The block's upper half red, its lower half blue: one picture over its
  // four cells, the right way up.
  EXPECT_EQ(NearestColourOf(screen, square(1, 1, 2, 1), {kRed, kBlue, clWhite, kClueTint}), kRed);
  EXPECT_EQ(NearestColourOf(screen, square(1, 2, 2, 1), {kRed, kBlue, clWhite, kClueTint}), kBlue);
  // The plain clue cell is shaded, the letter cells are not.
  EXPECT_EQ(NearestColourOf(screen, square(2, 3, 1, 1), {clWhite, kClueTint}), kClueTint);
  EXPECT_EQ(NearestColourOf(screen, square(3, 3, 1, 1), {clWhite, kClueTint}), clWhite);

  // A click on the picture selects the answer it heads.
  EXPECT_TRUE(seen[1]["current"].toString().startsWith(QString::fromUtf8("Слово к рисунку")))
      << seen[1]["current"].toString().toStdString();
  const auto cells = CellsOf(seen[1]);
  for (int x = 3; x <= 5; ++x) EXPECT_TRUE(At(cells, x, 1)["word"].toBool()) << "letter " << x << " of КОТ";
  EXPECT_FALSE(At(cells, 3, 3)["word"].toBool());
}

// A magazine build with picture blocks: on the page each block shows its
// bitmap where our picture shows it.
class MagazinePicturePage : public BrowserPage {
protected:
  void SetUp() override {
    ASSERT_EQ(built.Outcome, TBuildOutcome::boComplete) << built.Fixture.Engine.ProgressText();
    ASSERT_FALSE(built.Places().Pictures.empty()) << "no result placed a picture";
    if (!FindBrowser()) GTEST_SKIP() << "no browser installed (Debian package chromium)";
    TScriptHeader header;
    header.Page.Shading = shPrint;
    WritePage(RenderPicture(Input(), header, measure, kNominalCellSize, okHtml).Bytes);
  }
  TRenderInput Input() const { return {built.Places(), look, built.EntryText()}; }
  const testing::TBuiltPuzzle& built = testing::MagazinePicturePuzzle20();
  TAppearance look;
  TQtTextMeasure measure;
};

TEST_F(MagazinePicturePage, EachBlockShowsItsBitmapAsThePictureDoes) {
  const QString shot = dir.filePath("magazine.png");
  TNodeRun run;
  const QJsonArray seen = Play(1280, 900, {Do("load"), QJsonObject{{"do", "screenshot"}, {"file", shot}}}, run);
  WL_REQUIRE_NODE_RUN(run);
  ASSERT_EQ(seen.size(), 1);
  const QJsonArray board = seen[0]["board"].toArray();
  const QImage screen(shot);
  ASSERT_FALSE(screen.isNull());
  const double cell = board[2].toDouble() / built.Places().XMax;
  TRenderInput empty = Input();
  empty.ShowLetters = false;
  const QImage ours = *RenderPicture(empty, TScriptHeader{}, measure, kNominalCellSize, okBmp).Raster;
  for (const TPictureBlock& block : built.Places().Pictures) {
    SCOPED_TRACE(::testing::Message() << "the block at " << block.Left << "," << block.Top);
    const TPictureShape shape = block.Shape();
    const QRect oursRect((block.Left - 1) * kNominalCellSize, (block.Top - 1) * kNominalCellSize,
                         shape.Cols * kNominalCellSize, shape.Rows * kNominalCellSize);
    const QRect theirsRect(static_cast<int>(board[0].toDouble() + (block.Left - 1) * cell),
                           static_cast<int>(board[1].toDouble() + (block.Top - 1) * cell),
                           static_cast<int>(shape.Cols * cell), static_cast<int>(shape.Rows * cell));
    const auto palette = {clWhite, clBlack, testing::kPictureTop, testing::kPictureBottom};
    for (const std::string& point : UnlikePoints(ours, oursRect, screen, theirsRect, palette)) ADD_FAILURE() << point;
  }
}

}  // namespace
}  // namespace wl
