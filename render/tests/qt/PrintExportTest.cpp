// The print kinds read back by readers that are not ours: the PDF's pages
// (their size, the picture centred and scaled to fit, fonts embedded, text
// that can be found), the SVG's text, the puzzle without its letters and
// the key with them, and the ipuz file through our own reader.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QXmlStreamReader>

#include "CellGeometry.h"
#include "Ipuz.h"
#include "PictureExport.h"
#include "PuzzleFixture.h"
#include "QtTextMeasure.h"
#include "ReadBack.h"
#include "Text1251.h"
#include "WellFormed.h"

namespace wl {
namespace {

using namespace wl::testing;

class PrintExport : public ::testing::Test {
protected:
  TRenderInput Input(bool letters = true) const {
    TRenderInput input{puzzle.Places, look, puzzle.EntryText()};
    input.ShowLetters = letters;
    return input;
  }
  TScriptHeader Header(TPdfPage page, int margin = 10, TKeyLayout layout = klOwnPage) const {
    TScriptHeader header;
    header.ProjectName = Utf8ToCp1251("Сканворд");
    header.AuthorName = Utf8ToCp1251("Автор");
    header.Page = TPageSetup{page, margin, layout};
    return header;
  }
  // The file of a kind, which its independent reader takes without a complaint.
  static std::string Readable(const std::string& bytes, TOutputKind kind) {
    EXPECT_EQ(test::ReaderComplaint(bytes, KindExtension(kind)), "") << KindExtension(kind);
    return bytes;
  }
  std::string Document(TOutputKind kind, const TRenderInput& input, const TScriptHeader& header, int a = 69) const {
    return Readable(RenderPicture(input, header, measure, a, kind).Bytes, kind);
  }
  std::string Pdf(TPdfPage page, int margin = 10) const {
    return Document(okPdf, Input(), Header(page, margin), kNominalCellSize);
  }
  std::string Variants(TOutputKind kind, TExportVariants variants, TKeyLayout layout, int index = 0) const {
    const auto files =
        RenderVariants(Input(), Header(pgA4, 10, layout), measure, kNominalCellSize, kind, variants);
    return Readable(PictureFileBytes(files.at(static_cast<std::size_t>(index)).Picture), kind);
  }
  // "Pages: N" and "Page size: W x H pts" of pdfinfo.
  static std::string Info(const std::string& pdf, const char* field) {
    const TToolOutput out = RunOnFile("pdfinfo", {}, pdf, "pdf", "poppler-utils");
    if (!out.Missing.empty()) return {};
    const std::size_t at = out.Output.find(field);
    if (at == std::string::npos) return {};
    const std::size_t from = out.Output.find_first_not_of(' ', at + std::strlen(field));
    return out.Output.substr(from, out.Output.find('\n', from) - from);
  }

  TQtTextMeasure measure;
  fixture::TPuzzle puzzle = fixture::SmallPuzzle();
  TAppearance look;
};

#define SKIP_WITHOUT(result) \
  if (!(result).Missing.empty()) GTEST_SKIP() << "reader not available: " << (result).Missing

TEST_F(PrintExport, PdfPagesTakeTheChosenSize) {
  struct Row {
    TPdfPage page;
    const char* size;
  };
  // A wide picture turns a paper page to landscape; a picture page is the
  // picture (6 x 5 cells of 69 pixels at 96 per inch) plus its margins.
  const Row rows[] = {{pgA4, "842 x 595 pts"},
                      {pgA5, "595 x 420 pts"},
                      {pgLetter, "792 x 612 pts"},
                      {pgPicture, "322 x 270 pts"}};  // 310.5 x 258.75 and 2 mm each side
  for (const Row& row : rows) {
    const std::string pdf = Pdf(row.page, row.page == pgPicture ? 2 : 10);
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
    const std::string size = Info(pdf, "Page size:");
    if (size.empty()) GTEST_SKIP() << "pdfinfo is not installed (Debian package poppler-utils)";
    EXPECT_EQ(size.substr(0, size.find(" pts") + 4), row.size);
    EXPECT_EQ(Info(pdf, "Pages:"), "1");
  }
}

TEST_F(PrintExport, ThePdfPictureIsCentredAndScaledToFitInsideTheMargins) {
  // A4 landscape at 96 dots per inch: 1123 x 794 pixels, margins of 10 mm
  // (38 pixels): the picture's height fills the 718 pixels between them.
  // A grey background makes the whole picture ink.
  look.BackgroundBrush = 0x808080;
  const TReadResult page = ReadPdf(Pdf(pgA4, 10), 96);
  SKIP_WITHOUT(page);
  ASSERT_NEAR(page.Image->width(), 1123, 1);
  ASSERT_NEAR(page.Image->height(), 794, 1);
  const QRect ink = InkBox(*page.Image, page.Image->rect());
  const double scale = (794 - 2 * 37.8) / (5 * 69);
  EXPECT_NEAR(ink.height(), 5 * 69 * scale, 6);
  EXPECT_NEAR(ink.top(), 38, 4);
  EXPECT_NEAR(ink.center().x(), 1123 / 2.0, 4);
  EXPECT_NEAR(ink.width(), 6 * 69 * scale, 8);
}

TEST_F(PrintExport, ThePdfEmbedsItsFontsAndItsTextCanBeFound) {
  const std::string pdf = Pdf(pgA4);
  const TToolOutput fonts = RunOnFile("pdffonts", {}, pdf, "pdf", "poppler-utils");
  SKIP_WITHOUT(fonts);
  // A header of two lines, then one line per font, "emb" the fourth column
  // from the end ("yes yes yes" with "sub uni").
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = fonts.Output.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(fonts.Output.substr(at, end - at));
  ASSERT_GT(lines.size(), 2u) << fonts.Output;
  for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_NE(lines[i].find(" yes "), std::string::npos) << lines[i];
}

TEST_F(PrintExport, PdfTextIsRealText) {
  // pdftotext writes the text to the standard output when its output file is "-".
  const TToolOutput text = RunOnFile("sh", {"-c", "pdftotext -enc UTF-8 \"$0\" -"}, Pdf(pgA4), "pdf", "poppler-utils");
  SKIP_WITHOUT(text);
  EXPECT_NE(text.Output.find("животное"), std::string::npos) << text.Output;
  EXPECT_NE(text.Output.find("Колючий"), std::string::npos);
  EXPECT_NE(text.Output.find("В"), std::string::npos);  // a letter of the key
}

TEST_F(PrintExport, SvgTextIsRealText) {
  const std::string svg = Document(okSvg, Input(), Header(pgA4), kNominalCellSize);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find(">животное<"), std::string::npos);
  EXPECT_NE(svg.find("<title>Сканворд</title>"), std::string::npos);
  EXPECT_NE(svg.find("width=\"414\""), std::string::npos);  // 6 cells of 69 pixels
}

// The text of the first element named name, as an XML reader reads it.
std::string XmlElementText(const std::string& xml, const char* name) {
  QXmlStreamReader reader(QByteArray::fromStdString(xml));
  while (reader.readNextStartElement() || !reader.atEnd())
    if (reader.isStartElement() && reader.name() == QLatin1String(name)) return reader.readElementText().toStdString();
  return {};
}

TEST_F(PrintExport, EveryDocumentReadsWhateverItsTitleAndCluesHold) {
  struct Row {
    const char* Name;
    const char* Title;  // UTF-8 here
    std::string Clue;   // of КОТ
    const char* TitleRead;
  };
  const Row rows[] = {
      {"markup in the title", "Tom & Jerry <b>\"1\"</b> 'x'", "Домашнее животное", "Tom & Jerry <b>\"1\"</b> 'x'"},
      {"control characters in the title", "Tom\x01 \x0B&\x1B Jerry", "Домашнее животное", "Tom & Jerry"},
      // Text controls a project file or the word dialog may still bring in.
      {"control characters in a clue", "Сканворд", "Домашнее\x0B живот\x0Cное\x1A & <кот>\x01",
       "Сканворд"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    puzzle.Entries[0] = Utf8ToCp1251("КОТ " + row.Clue);
    TScriptHeader header = Header(pgA4);
    header.ProjectName = Utf8ToCp1251(row.Title);
    for (TOutputKind kind : {okSvg, okPdf, okIpuz}) Document(kind, Input(), header);
    EXPECT_EQ(XmlElementText(Document(okSvg, Input(), header), "title"), row.TitleRead);
  }
}

TEST_F(PrintExport, ThePuzzleLeavesTheLetterCellsEmptyAndTheKeyShowsThem) {
  const TCellGeometry g = CellGeometryOf(kNominalCellSize);
  const QSize size(6 * 69, 5 * 69);
  look.AnswerColor = clBlack;  // ink that the reader shows clearly
  for (const bool letters : {false, true}) {
    SCOPED_TRACE(letters ? "key" : "puzzle");
    const TReadResult svg = ReadSvg(RenderPicture(Input(letters), {}, measure, 69, okSvg).Bytes, size);
    SKIP_WITHOUT(svg);
    // The К of ВЕКО at (4,3), a cell no arrow enters: ink only with letters.
    const TRect box = g.CellTextBox(4, 3);
    const QRect inside(box.Left + 6, box.Top + 6, box.Width() - 12, box.Height() - 12);
    EXPECT_EQ(!InkBox(*svg.Image, inside).isEmpty(), letters);
  }
}

TEST_F(PrintExport, BothVariantsMakeTwoFilesOrOnePdf) {
  const TExportVariants both{true, true};
  struct Row {
    TOutputKind kind;
    std::vector<std::string> suffixes;
  };
  const Row rows[] = {{okBmp, {"", kKeySuffix}}, {okSvg, {"", kKeySuffix}}, {okCsc, {"", kKeySuffix}},
                      {okPdf, {""}},             {okIpuz, {""}}};
  for (const Row& row : rows) {
    const auto files = RenderVariants(Input(), Header(pgA4), measure, 69, row.kind, both);
    std::vector<std::string> suffixes;
    for (const TVariantFile& f : files) suffixes.push_back(f.Suffix);
    EXPECT_EQ(suffixes, row.suffixes) << KindExtension(row.kind);
  }
  // One variant alone keeps the plain name; the key alone is the seed's picture.
  const auto key = RenderVariants(Input(), {}, measure, 69, okEmf, TExportVariants{});
  ASSERT_EQ(key.size(), 1u);
  EXPECT_EQ(key[0].Suffix, "");
  EXPECT_EQ(key[0].Picture.Bytes, RenderPicture(Input(), {}, measure, 69, okEmf).Bytes);
  const auto puzzleOnly = RenderVariants(Input(), {}, measure, 69, okCsc, TExportVariants{true, false});
  ASSERT_EQ(puzzleOnly.size(), 1u);
  EXPECT_EQ(puzzleOnly[0].Suffix, "");
  // The puzzle's script has the clues' text objects, not the letters'.
  auto texts = [](const std::vector<std::string>& lines) {
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with(".CreateTextString"); });
  };
  EXPECT_EQ(texts(SplitLines(puzzleOnly[0].Picture.Bytes)), 5);
  EXPECT_EQ(texts(SplitLines(RenderPicture(Input(), {}, measure, 69, okCsc).Bytes)), 5 + 13);
}

TEST_F(PrintExport, APdfOfBothHasTheKeyOnItsOwnPageOrUnderThePuzzle) {
  look.BackgroundBrush = 0x808080;  // the whole of each picture is ink
  const std::string ownPage = Variants(okPdf, {true, true}, klOwnPage);
  const std::string below = Variants(okPdf, {true, true}, klBelow);
  const std::string pages = Info(ownPage, "Pages:");
  if (pages.empty()) GTEST_SKIP() << "pdfinfo is not installed (Debian package poppler-utils)";
  EXPECT_EQ(pages, "2");
  EXPECT_EQ(Info(below, "Pages:"), "1");
  const TReadResult page = ReadPdf(below, 48);
  SKIP_WITHOUT(page);
  // The puzzle above, the key half its width below it, both centred.
  const QImage& image = *page.Image;
  const QRect all = InkBox(image, image.rect());
  const int middle = all.top() + all.height() * 2 / 3;
  const QRect upper = InkBox(image, QRect(0, 0, image.width(), middle));
  const QRect lower = InkBox(image, QRect(0, middle + 1, image.width(), image.height() - middle - 1));
  ASSERT_FALSE(lower.isEmpty());
  EXPECT_NEAR(lower.width(), upper.width() * kKeyBelowScale, 4);
  EXPECT_NEAR(lower.center().x(), upper.center().x(), 3);
  EXPECT_GT(lower.top(), upper.bottom());
}

TEST_F(PrintExport, IpuzReadsBackAsTheGridTheCluesAndTheWords) {
  const std::string file = Document(okIpuz, Input(), Header(pgA4));
  const TIpuzPuzzle read = ReadIpuz(file);
  EXPECT_EQ(read.Title, Utf8ToCp1251("Сканворд"));
  EXPECT_EQ(read.Author, Utf8ToCp1251("Автор"));
  ASSERT_EQ(read.Width, 6);
  ASSERT_EQ(read.Height, 5);
  const TGridModel& g = puzzle.Grid;
  const std::vector<const TPlace*> places = FilledPlaces(puzzle.Places);
  for (int y = 1; y <= 5; ++y)
    for (int x = 1; x <= 6; ++x) {
      SCOPED_TRACE(::testing::Message() << "cell " << x << "," << y);
      const TCell& c = g.Cell(x, y);
      const bool clue = std::any_of(places.begin(), places.end(),
                                    [&](const TPlace* p) { return p->Clue == TCellPos{x, y}; });
      const char expected = clue ? '#' : c.Kind == ckLetter && static_cast<unsigned char>(c.Letter) > 32 ? c.Letter : ' ';
      EXPECT_EQ(read.Solution[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)], expected);
    }
  ASSERT_EQ(read.Clues.size(), places.size());
  for (const TPlace* p : places) {
    SCOPED_TRACE(::testing::Message() << "place at " << p->Start.X << "," << p->Start.Y);
    const auto found = std::find_if(read.Clues.begin(), read.Clues.end(), [&](const TIpuzClue& c) {
      return c.StartX == p->Start.X && c.StartY == p->Start.Y && c.Across == p->Across;
    });
    ASSERT_NE(found, read.Clues.end());
    EXPECT_EQ(found->ClueX, p->Clue.X);
    EXPECT_EQ(found->ClueY, p->Clue.Y);
    EXPECT_EQ(found->Word, p->Letters());
    EXPECT_EQ(found->Clue, RiddleOf(puzzle.EntryText()(*p)));
  }
  // The file is JSON of ipuz version 2 in UTF-8: a crossword, then an
  // arrowword, its clues in the blocks, each clue only with the keys the
  // specification gives a clue.
  EXPECT_NE(file.find("\"version\": \"http://ipuz.org/v2\""), std::string::npos);
  EXPECT_NE(file.find("Домашнее животное"), std::string::npos);
  const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(file)).object();
  EXPECT_EQ(root["kind"].toArray(), (QJsonArray{kIpuzCrosswordKind, kIpuzArrowwordKind}));
  EXPECT_EQ(root["clueplacement"].toString(), "blocks");
  // QJsonObject lists its keys sorted.
  const QStringList clueKeys{"answer", "cells", "clue", "enumeration", "location", "number"};
  for (const char* direction : {"Across", "Down"})
    for (const QJsonValue& clue : root["clues"][direction].toArray()) {
      EXPECT_EQ(clue.toObject().keys(), clueKeys) << direction;
      EXPECT_EQ(clue["enumeration"].toString().toInt(), clue["cells"].toArray().size()) << direction;
      // The number is the one its first letter shows.
      const QJsonArray first = clue["cells"].toArray().first().toArray();
      EXPECT_EQ(root["puzzle"][first[1].toInt() - 1][first[0].toInt() - 1].toInt(), clue["number"].toInt());
    }
}

TEST_F(PrintExport, OurIpuzReaderReadsTheFirstVersionsFiles) {
  // The first version named only the arrowword and kept the clue cell in a
  // key of its own.
  const char* file = R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword/arrowword#1"],
      "dimensions": {"width": 3, "height": 1}, "puzzle": [["#", 0, 0]], "solution": [["#", "Я", "К"]],
      "clues": {"Across": [{"number": 1, "clue": "Бык", "answer": "ЯК", "enumeration": 2, "cells": [[2, 1], [3, 1]],
                            "net.wordloom.cluecell": [1, 1], "net.wordloom.arrow": "straight"}], "Down": []}})";
  const TIpuzPuzzle read = ReadIpuz(file);
  ASSERT_EQ(read.Clues.size(), 1u);
  EXPECT_EQ(read.Clues[0].ClueX, 1);
  EXPECT_EQ(read.Clues[0].StartX, 2);
  EXPECT_EQ(read.Clues[0].Word, Utf8ToCp1251("ЯК"));
  EXPECT_EQ(read.Solution[0], Utf8ToCp1251("#ЯК"));
}

TEST_F(PrintExport, OurIpuzReaderRefusesWhatIsNotOurs) {
  const char* files[] = {"", "not json", "{}", R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/sudoku#1"]})",
                         R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword/arrowword#1"],
                             "dimensions": {"width": 2, "height": 1}, "solution": [["A"]]})"};
  for (const char* file : files) EXPECT_THROW(ReadIpuz(file), TIpuzError) << file;
}

}  // namespace
}  // namespace wl
