#pragma once
// Reading exported pictures back as images, each through a reader that
// is not ours: Qt's BMP decoder, libwmf (wmf2gd) for WMF, emf2svg with
// librsvg for EMF, LibreOffice (headless) for both metafiles, poppler
// (pdftoppm) for PDF and librsvg for SVG. A CorelDraw script is read by a
// small interpreter of its rectangle, curve and text commands. A PDF or SVG
// read back must also satisfy the readers of WellFormed.h (a test failure
// otherwise).

#include <QImage>
#include <QRect>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "Appearance.h"

namespace wl::testing {

// The image, or why there is none (a reader that is not installed).
struct TReadResult {
  std::optional<QImage> Image;
  std::string Missing;
};

TReadResult ReadBmp(const std::string& bytes);
// Both scaled to size, composed on white.
TReadResult ReadWmf(const std::string& bytes, QSize size);
TReadResult ReadEmf(const std::string& bytes, QSize size);
// LibreOffice's drawing of a metafile ("wmf" or "emf"), scaled to size.
// It runs with a profile of its own, so it neither needs nor touches the
// user's.
TReadResult ReadWithLibreOffice(const std::string& bytes, const char* extension, QSize size);
// The first page of a PDF at resolution dots per inch, and an SVG scaled
// to size.
TReadResult ReadPdf(const std::string& bytes, int resolution);
TReadResult ReadSvg(const std::string& bytes, QSize size);
// What a tool prints on its standard output for a file of bytes (named
// with extension), or why it could not run.
struct TToolOutput {
  std::string Output;
  std::string Missing;
};
TToolOutput RunOnFile(const char* tool, const QStringList& argsBeforeFile, const std::string& bytes,
                      const char* extension, const char* package);

struct TScriptText {
  QRect Frame;  // pixels at the nominal cell size
  std::string Text;
};

struct TScriptPicture {
  QImage Image;  // rectangles and curves in their outline colours
  std::vector<TScriptText> Texts;
};

TScriptPicture ReadScript(const std::vector<std::string>& lines, QSize size);

// Among colours, the one nearest to most pixels of region's inner part
// (its middle two thirds each way, clear of its borders).
TColor NearestColourOf(const QImage& image, const QRect& region, std::initializer_list<TColor> colours);

// Where theirs shows region theirsRect unlike ours shows oursRect: of 7 x 7
// points spread over the regions, those whose nearest colour differs
// (points where ours changes colour within 4 pixels are not compared: an
// edge may fall a pixel apart in two drawings), each named.
std::vector<std::string> UnlikePoints(const QImage& ours, const QRect& oursRect, const QImage& theirs,
                                      const QRect& theirsRect, std::initializer_list<TColor> palette);

bool IsInk(QRgb pixel);
// Some ink within radius pixels of (x, y).
bool InkNear(const QImage& image, QPoint at, int radius);
// The bounding box of the ink inside region; empty when there is none.
QRect InkBox(const QImage& image, const QRect& region);

}  // namespace wl::testing
