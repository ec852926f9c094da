#include "PrintDocuments.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <exception>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "CellGeometry.h"
#include "QtTextMeasure.h"
#include "RasterSurface.h"
#include "VectorSurface.h"

namespace wl {
namespace {

constexpr int kPdfResolution = 1200;  // dots per inch of the page's coordinates

// Draws what it can: a failure while drawing still completes the page.
void DrawPicture(QPainter& painter, const TRenderInput& input, const TTextMeasure& measure, int a) {
  TVectorSurface surface(measure, painter);
  try {
    DrawPreview(surface, input, a, TDrawing::drPaper);
  } catch (const std::exception&) {
  }
}

// Characters XML 1.0 cannot hold, not even escaped: the control
// characters but tab and the line ends. In UTF-8 each is a byte of its own,
// never part of another character.
bool IsNonXmlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

// UTF-8 text without the characters XML cannot hold (a control character a
// clue brought along is drawn as nothing in any case).
std::string XmlCharactersOnly(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::copy_if(utf8.begin(), utf8.end(), std::back_inserter(out), [](char c) { return !IsNonXmlByte(c); });
  return out;
}

// Windows-1251 text as the character data of an XML element, in UTF-8.
std::string XmlEscaped(std::string_view text) {
  return XmlCharactersOnly(QtText(text).toHtmlEscaped().toStdString());
}

QSizeF PictureSize(const TRenderInput& input, int a) {
  const TPictureSize size = PictureSizeOf(input.Places, a);
  return QSizeF(size.Width, size.Height);
}

// One page's content in picture pixels, and where each picture goes on it.
struct TPageContent {
  QSizeF Size;
  struct TPlaced {
    const TRenderInput* Input;
    QPointF At;
    double Scale;
  };
  std::vector<TPlaced> Pictures;
};

std::vector<TPageContent> PagesOf(std::span<const TRenderInput> pictures, int a, TKeyLayout layout) {
  std::vector<TPageContent> pages;
  if (pictures.size() == 2 && layout == klBelow) {
    const QSizeF puzzle = PictureSize(pictures[0], a), key = PictureSize(pictures[1], a) * kKeyBelowScale;
    const double gap = a / 2.0;
    TPageContent page;
    page.Size = QSizeF(std::max(puzzle.width(), key.width()), puzzle.height() + gap + key.height());
    page.Pictures.push_back({&pictures[0], QPointF((page.Size.width() - puzzle.width()) / 2, 0), 1.0});
    page.Pictures.push_back(
        {&pictures[1], QPointF((page.Size.width() - key.width()) / 2, puzzle.height() + gap), kKeyBelowScale});
    pages.push_back(page);
    return pages;
  }
  for (const TRenderInput& input : pictures) pages.push_back({PictureSize(input, a), {{&input, QPointF(0, 0), 1.0}}});
  return pages;
}

struct TPaper {
  QPageSize::PageSizeId Id;
  const char* Name;
};

// The papers a page setting may take, smallest first; none for a page of
// the picture's own size.
std::vector<TPaper> PapersOf(TPdfPage page) {
  switch (page) {
    case pgA5: return {{QPageSize::A5, "A5"}};
    case pgLetter: return {{QPageSize::Letter, "Letter"}};
    case pgAuto: return {{QPageSize::A4, "A4"}, {QPageSize::A3, "A3"}, {QPageSize::A2, "A2"}};
    case pgPicture: return {};
    case pgA4: break;
  }
  return {{QPageSize::A4, "A4"}};
}

// The page layout of a content: a picture page (no paper) is the content
// plus its margins; a paper turns to landscape where that shows it larger.
QPageLayout LayoutOf(const std::optional<TPaper>& paper, int marginMm, QSizeF content) {
  const QMarginsF margins(marginMm, marginMm, marginMm, marginMm);
  if (!paper) {
    const double mmPerPixel = 25.4 / 96.0;
    const QSizeF mm(content.width() * mmPerPixel + 2 * marginMm, content.height() * mmPerPixel + 2 * marginMm);
    return QPageLayout(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                       margins, QPageLayout::Millimeter);
  }
  const QPageLayout portrait(QPageSize(paper->Id), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
  const QPageLayout landscape(QPageSize(paper->Id), QPageLayout::Landscape, margins, QPageLayout::Millimeter);
  auto scale = [&](const QPageLayout& l) {
    const QRectF r = l.paintRect(QPageLayout::Millimeter);
    return std::min(r.width() / content.width(), r.height() / content.height());
  };
  return scale(landscape) > scale(portrait) ? landscape : portrait;
}

// Device pixels per picture pixel of a content on a layout.
double ScaleOn(const QPageLayout& layout, QSizeF content) {
  const QSizeF area = layout.paintRectPixels(kPdfResolution).size();
  return std::min(area.width() / content.width(), area.height() / content.height());
}

TRenderReport MeasureClues(const TRenderInput& input, const TTextMeasure& measure, int a) {
  TRasterSurface measuring(measure, 1, 1);
  return MeasurePuzzle(measuring, input, a);
}

// The rendering's size that prints floor points at a magnification
// (printed points per rendering point).
double AimFor(double floor, double magnification) { return floor / magnification; }

// The paper of a setup for a page, the riddle sizes aimed at there for
// each of its pictures, and how its clues print: the first of the setup's
// papers on which every picture's clues keep their floors, or its largest.
struct TPaperChoice {
  std::optional<TPaper> Paper;
  std::vector<TRiddleAims> Aims;  // of the page's pictures, in order
  TPrintedClues Clues;
};

// The smaller of two printed sizes; 0: none.
double SmallerPrinted(double a, double b) { return a == 0 ? b : b == 0 ? a : std::min(a, b); }

TPaperChoice ChoosePaper(const TPageSetup& setup, const TPageContent& page, const TTextMeasure& measure, int a) {
  // A font of s points at the picture's 96 pixels per inch prints at s
  // times the page's magnification, times the picture's own scale on it
  // (the key under its puzzle is half as large).
  auto choiceOn = [&](const std::optional<TPaper>& paper) {
    const double pageMagnification =
        ScaleOn(LayoutOf(paper, setup.MarginMm, page.Size), page.Size) * 96.0 / kPdfResolution;
    TPaperChoice choice{paper, {}, {paper ? paper->Name : "picture", 0, 0}};
    for (const TPageContent::TPlaced& placed : page.Pictures) {
      const double magnification = pageMagnification * placed.Scale;
      TRenderInput aimed = *placed.Input;
      aimed.Aims = {AimFor(kFullCellPrintFloor, magnification), AimFor(kHalfCellPrintFloor, magnification)};
      const TRenderReport report = MeasureClues(aimed, measure, a);
      choice.Aims.push_back(aimed.Aims);
      choice.Clues.FullPoints = SmallerPrinted(choice.Clues.FullPoints, report.SmallestFullSize * magnification);
      choice.Clues.HalfPoints = SmallerPrinted(choice.Clues.HalfPoints, report.SmallestHalfSize * magnification);
    }
    return choice;
  };
  const std::vector<TPaper> papers = PapersOf(setup.Page);
  if (papers.empty()) return choiceOn(std::nullopt);
  TPaperChoice choice;
  for (const TPaper& paper : papers) {
    choice = choiceOn(paper);
    if (choice.Clues.Readable()) break;
  }
  return choice;
}

// The pictures with the riddle sizes the paper asks for: the first page's
// each its own; a picture on a later page (a page each, all of one grid)
// those of the first.
std::vector<TRenderInput> Aimed(std::span<const TRenderInput> pictures, const std::vector<TRiddleAims>& aims) {
  std::vector<TRenderInput> aimed(pictures.begin(), pictures.end());
  for (std::size_t i = 0; i < aimed.size(); ++i) aimed[i].Aims = aims[std::min(i, aims.size() - 1)];
  return aimed;
}

}  // namespace

bool TPrintedClues::Readable() const {
  // A hair under the floor is the floor: the magnification is a quotient.
  constexpr double kSlack = 1e-6;
  return (FullPoints == 0 || FullPoints + kSlack >= kFullCellPrintFloor) &&
         (HalfPoints == 0 || HalfPoints + kSlack >= kHalfCellPrintFloor);
}

TPrintDocument PdfDocument(std::span<const TRenderInput> pictures, const TTextMeasure& measure, int a,
                           const TPageSetup& setup, const TDocumentInfo& info) {
  assert(!pictures.empty());
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The first page's clues (the puzzle's, and the key's under it) choose the
  // paper.
  const TPaperChoice choice = ChoosePaper(setup, PagesOf(pictures, a, setup.KeyLayout).front(), measure, a);
  const std::vector<TRenderInput> aimed = Aimed(pictures, choice.Aims);
  const std::vector<TPageContent> pages = PagesOf(aimed, a, setup.KeyLayout);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setTitle(QtText(info.Title));
    writer.setCreator(QStringLiteral("Wordloom"));
    writer.setPageLayout(LayoutOf(choice.Paper, setup.MarginMm, pages.front().Size));
    QPainter painter;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const TPageContent& page = pages[i];
      if (i > 0) {
        writer.setPageLayout(LayoutOf(choice.Paper, setup.MarginMm, page.Size));
        writer.newPage();
      }
      if (i == 0) painter.begin(&writer);
      // The painter's origin is the top left corner inside the margins.
      const QRectF area(QPointF(0, 0), QSizeF(writer.pageLayout().paintRectPixels(kPdfResolution).size()));
      const double scale = std::min(area.width() / page.Size.width(), area.height() / page.Size.height());
      const QPointF origin((area.width() - page.Size.width() * scale) / 2,
                           (area.height() - page.Size.height() * scale) / 2);
      for (const TPageContent::TPlaced& placed : page.Pictures) {
        painter.save();
        painter.translate(origin + placed.At * scale);
        painter.scale(scale * placed.Scale, scale * placed.Scale);
        DrawPicture(painter, *placed.Input, measure, a);
        painter.restore();
      }
    }
    painter.end();
  }
  return {std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), choice.Clues};
}

TPrintDocument SvgDocument(const TRenderInput& picture, const TTextMeasure& measure, int a, const TPageSetup& setup,
                           const TDocumentInfo& info) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const TPictureSize size = PictureSizeOf(picture.Places, a);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(size.Width, size.Height));
  generator.setViewBox(QRect(0, 0, size.Width, size.Height));
  generator.setResolution(96);
  // No title through the generator, which writes it as it is ("Tom & Jerry"
  // is no XML): ours goes in below, escaped.
  generator.setDescription(QStringLiteral("Wordloom scanword"));
  const TPaperChoice choice = ChoosePaper(setup, PagesOf({&picture, 1}, a, klOwnPage).front(), measure, a);
  QPainter painter(&generator);
  DrawPicture(painter, Aimed({&picture, 1}, choice.Aims).front(), measure, a);
  painter.end();
  std::string svg = XmlCharactersOnly(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  const std::size_t root = svg.find("<svg");
  const std::size_t afterRoot = root == std::string::npos ? root : svg.find('>', root);
  assert(afterRoot != std::string::npos && "the generator writes an svg element");
  svg.insert(afterRoot + 1, "\n<title>" + XmlEscaped(info.Title) + "</title>");
  return {svg, choice.Clues};
}

}  // namespace wl
