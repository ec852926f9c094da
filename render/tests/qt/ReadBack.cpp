#include "ReadBack.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <map>

#include "WellFormed.h"

namespace wl::testing {
namespace {

QImage OnWhite(const QImage& image, QSize size) {
  QImage out(size, QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter p(&out);
  p.drawImage(QRect(QPoint(0, 0), size), image);
  return out;
}

bool WriteBytes(const QString& path, const std::string& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  return f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// Runs a tool; an empty text when it worked, else what went wrong.
// msecs: how long it may take before it counts as hanging (-1: no limit).
std::string Run(const QString& program, const QStringList& args, int msecs = 60000) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(msecs)) return program.toStdString() + " did not finish";
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return program.toStdString() + " failed: " + process.readAllStandardError().left(500).toStdString();
  return {};
}

QString Tool(const char* name) { return QStandardPaths::findExecutable(name); }

}  // namespace

TReadResult ReadBmp(const std::string& bytes) {
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP"))
    return {std::nullopt, "Qt's BMP reader rejected the file"};
  return {image.convertToFormat(QImage::Format_RGB32), {}};
}

TReadResult ReadWmf(const std::string& bytes, QSize size) {
  const QString wmf2gd = Tool("wmf2gd");
  if (wmf2gd.isEmpty()) return {std::nullopt, "wmf2gd is not installed (Debian package libwmf-bin)"};
  QTemporaryDir dir;
  const QString in = dir.filePath("picture.wmf"), out = dir.filePath("picture.png");
  if (!WriteBytes(in, bytes)) return {std::nullopt, "cannot write a temporary file"};
  const std::string error = Run(wmf2gd, {QString("--maxwidth=%1").arg(size.width()),
                                         QString("--maxheight=%1").arg(size.height()), "--maxsize", "-o", out, in});
  if (!error.empty()) return {std::nullopt, error};
  QImage png(out);
  if (png.isNull()) return {std::nullopt, "wmf2gd wrote no image"};
  return {OnWhite(png, size), {}};
}

TReadResult ReadEmf(const std::string& bytes, QSize size) {
  const QString emf2svg = Tool("emf2svg-conv"), rsvg = Tool("rsvg-convert");
  if (emf2svg.isEmpty()) return {std::nullopt, "emf2svg-conv is not installed (Debian package emf2svg)"};
  if (rsvg.isEmpty()) return {std::nullopt, "rsvg-convert is not installed (Debian package librsvg2-bin)"};
  QTemporaryDir dir;
  const QString in = dir.filePath("picture.emf"), svg = dir.filePath("picture.svg"),
                out = dir.filePath("picture.png");
  if (!WriteBytes(in, bytes)) return {std::nullopt, "cannot write a temporary file"};
  std::string error = Run(emf2svg, {"-i", in, "-o", svg});
  if (error.empty())
    error = Run(rsvg, {"-w", QString::number(size.width()), "-h", QString::number(size.height()), "-b", "white",
                       "-o", out, svg});
  if (!error.empty()) return {std::nullopt, error};
  QImage png(out);
  if (png.isNull()) return {std::nullopt, "rsvg-convert wrote no image"};
  return {OnWhite(png, size), {}};
}

TReadResult ReadWithLibreOffice(const std::string& bytes, const char* extension, QSize size) {
  const QString soffice = Tool("soffice");
  if (soffice.isEmpty()) return {std::nullopt, "soffice is not installed (Debian package libreoffice-draw-nogui)"};
  QTemporaryDir dir;
  const QString in = dir.filePath(QString("picture.") + extension), out = dir.filePath("picture.png");
  if (!WriteBytes(in, bytes)) return {std::nullopt, "cannot write a temporary file"};
  // One private profile for the test process: made by the first run (the
  // slow one), reused by the others, removed at exit.
  static const QTemporaryDir profileDir;
  const QString profile = QUrl::fromLocalFile(profileDir.path()).toString();
  const std::string error = Run(soffice, {"-env:UserInstallation=" + profile, "--headless", "--norestore",
                                          "--convert-to", "png", "--outdir", dir.path(), in},
                                 -1);  // its first start sets up the profile, which takes long on a busy machine
  if (!error.empty()) return {std::nullopt, error};
  QImage png(out);
  if (png.isNull()) return {std::nullopt, "soffice wrote no image"};
  // Draw sets the picture at its own size in the middle of a page.
  if (png.width() < size.width() || png.height() < size.height()) return {OnWhite(png, size), {}};
  const QRect picture(QPoint((png.width() - size.width()) / 2, (png.height() - size.height()) / 2), size);
  return {OnWhite(png.copy(picture), size), {}};
}

TReadResult ReadPdf(const std::string& bytes, int resolution) {
  // A file the reader draws in spite of its faults is still at fault.
  EXPECT_EQ(test::ReaderComplaint(bytes, "pdf"), "");
  const QString pdftoppm = Tool("pdftoppm");
  if (pdftoppm.isEmpty()) return {std::nullopt, "pdftoppm is not installed (Debian package poppler-utils)"};
  QTemporaryDir dir;
  const QString in = dir.filePath("picture.pdf"), out = dir.filePath("page");
  if (!WriteBytes(in, bytes)) return {std::nullopt, "cannot write a temporary file"};
  const std::string error =
      Run(pdftoppm, {"-r", QString::number(resolution), "-png", "-singlefile", "-f", "1", "-l", "1", in, out});
  if (!error.empty()) return {std::nullopt, error};
  QImage png(out + ".png");
  if (png.isNull()) return {std::nullopt, "pdftoppm wrote no image"};
  return {OnWhite(png, png.size()), {}};
}

TReadResult ReadSvg(const std::string& bytes, QSize size) {
  EXPECT_EQ(test::ReaderComplaint(bytes, "svg"), "");
  const QString rsvg = Tool("rsvg-convert");
  if (rsvg.isEmpty()) return {std::nullopt, "rsvg-convert is not installed (Debian package librsvg2-bin)"};
  QTemporaryDir dir;
  const QString in = dir.filePath("picture.svg"), out = dir.filePath("picture.png");
  if (!WriteBytes(in, bytes)) return {std::nullopt, "cannot write a temporary file"};
  const std::string error = Run(rsvg, {"-w", QString::number(size.width()), "-h", QString::number(size.height()),
                                       "-b", "white", "-o", out, in});
  if (!error.empty()) return {std::nullopt, error};
  QImage png(out);
  if (png.isNull()) return {std::nullopt, "rsvg-convert wrote no image"};
  return {OnWhite(png, size), {}};
}

TToolOutput RunOnFile(const char* tool, const QStringList& argsBeforeFile, const std::string& bytes,
                      const char* extension, const char* package) {
  const QString program = Tool(tool);
  if (program.isEmpty()) return {{}, std::string(tool) + " is not installed (Debian package " + package + ")"};
  QTemporaryDir dir;
  const QString in = dir.filePath(QString("file.") + extension);
  if (!WriteBytes(in, bytes)) return {{}, "cannot write a temporary file"};
  QProcess process;
  process.start(program, QStringList(argsBeforeFile) << in);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {{}, std::string(tool) + " failed"};
  return {process.readAllStandardOutput().toStdString(), {}};
}

namespace {

// "CHR(97)+CHR(98)+\"\"" -> "ab".
std::string Unspell(const std::string& spelled) {
  std::string out;
  std::size_t at = 0;
  while ((at = spelled.find("CHR(", at)) != std::string::npos) {
    out += static_cast<char>(std::stoi(spelled.substr(at + 4)));
    at += 4;
  }
  return out;
}

QColor ColourOf(int r, int g, int b) { return QColor(r, g, b); }

}  // namespace

TScriptPicture ReadScript(const std::vector<std::string>& lines, QSize size) {
  enum TKind { okRect, okCurve, okText };
  struct TObject {
    TKind Kind = okRect;
    QRectF Box;
    int Radius = 0;
    QPointF From{}, To{};
    QColor Outline = Qt::black, Fill = Qt::transparent;
    std::string Chars;
  };
  std::vector<TObject> objects;
  QColor stored = Qt::black;
  TScriptPicture picture;
  for (const std::string& line : lines) {
    int t, l, b, r, radius, x, y, red, green, blue;
    if (std::sscanf(line.c_str(), ".CreateRectangle -(%d),%d,-(%d),%d, %d", &t, &l, &b, &r, &radius) == 5) {
      TObject rect;
      rect.Box = QRectF(QPointF(l / 1000.0, t / 1000.0), QPointF(r / 1000.0, b / 1000.0));
      rect.Radius = radius / 1000;
      objects.push_back(rect);
    } else if (std::sscanf(line.c_str(), ".BeginDrawCurve %d, -(%d)", &x, &y) == 2) {
      TObject curve;
      curve.Kind = okCurve;
      curve.From = QPointF(x / 1000.0, y / 1000.0);
      objects.push_back(curve);
    } else if (std::sscanf(line.c_str(), ".DrawCurveLineTo %d,-(%d)", &x, &y) == 2) {
      objects.back().To = QPointF(x / 1000.0, y / 1000.0);
    } else if (std::sscanf(line.c_str(), ".CreateTextString -(%d),%d,-(%d),%d,", &t, &l, &b, &r) == 4) {
      TObject text;
      text.Kind = okText;
      text.Box = QRectF(QPointF(l / 1000.0, t / 1000.0), QPointF(r / 1000.0, b / 1000.0));
      text.Chars = Unspell(line.substr(line.find(",CHR(") == std::string::npos ? line.size() : line.find(",CHR(")));
      objects.push_back(text);
    } else if (std::sscanf(line.c_str(), ".StoreColor 5, %d, %d, %d", &red, &green, &blue) == 3) {
      stored = ColourOf(red, green, blue);
    } else if (line == ".SetOutlineColor" && !objects.empty()) {
      objects.back().Outline = stored;
    } else if (line == ".ApplyUniformFillColor" && !objects.empty()) {
      objects.back().Fill = stored;
    }
  }

  picture.Image = QImage(size, QImage::Format_RGB32);
  picture.Image.fill(Qt::white);
  QPainter p(&picture.Image);
  for (const TObject& o : objects) {
    switch (o.Kind) {
      case okRect:
        p.setPen(o.Outline);
        p.setBrush(o.Fill);
        p.drawRoundedRect(o.Box, o.Radius, o.Radius);
        break;
      case okCurve:
        p.setPen(o.Outline);
        p.drawLine(o.From, o.To);
        break;
      case okText:
        picture.Texts.push_back(TScriptText{o.Box.toRect(), o.Chars});
        break;
    }
  }
  return picture;
}

TColor NearestColourOf(const QImage& image, const QRect& region, std::initializer_list<TColor> colours) {
  std::map<TColor, int> votes;
  const QRect inner = region.adjusted(region.width() / 6, region.height() / 6, -region.width() / 6,
                                      -region.height() / 6);
  for (int y = inner.top(); y <= inner.bottom(); ++y)
    for (int x = inner.left(); x <= inner.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      auto distance = [&](TColor c) {
        const int dr = qRed(p) - RedOf(c), dg = qGreen(p) - GreenOf(c), db = qBlue(p) - BlueOf(c);
        return dr * dr + dg * dg + db * db;
      };
      ++votes[*std::min_element(colours.begin(), colours.end(),
                                [&](TColor l, TColor r) { return distance(l) < distance(r); })];
    }
  assert(!votes.empty() && "a region of some pixels");
  return std::max_element(votes.begin(), votes.end(), [](auto& l, auto& r) { return l.second < r.second; })->first;
}

std::vector<std::string> UnlikePoints(const QImage& ours, const QRect& oursRect, const QImage& theirs,
                                      const QRect& theirsRect, std::initializer_list<TColor> palette) {
  auto colourAt = [&](const QImage& image, QPoint at) { return NearestColourOf(image, {at, QSize(1, 1)}, palette); };
  auto point = [](const QRect& r, int i, int j) {
    return QPoint(r.left() + r.width() * i / 8, r.top() + r.height() * j / 8);
  };
  std::vector<std::string> unlike;
  for (int i = 1; i < 8; ++i)
    for (int j = 1; j < 8; ++j) {
      const QPoint at = point(oursRect, i, j);
      const TColor colour = colourAt(ours, at);
      bool even = true;
      for (const QPoint d : {QPoint(-4, -4), QPoint(4, -4), QPoint(-4, 4), QPoint(4, 4)})
        even = even && colourAt(ours, at + d) == colour;
      if (!even) continue;
      const TColor shown = colourAt(theirs, point(theirsRect, i, j));
      if (shown != colour) {
        char text[96];
        std::snprintf(text, sizeof text, "at %d/8, %d/8: %06X where ours has %06X", i, j, static_cast<unsigned>(shown),
                      static_cast<unsigned>(colour));
        unlike.emplace_back(text);
      }
    }
  return unlike;
}

// Anti-aliased 1-pixel lines between pixel centres show as two greys near
// half intensity: they count.
bool IsInk(QRgb pixel) { return qGray(pixel) < 192; }

bool InkNear(const QImage& image, QPoint at, int radius) {
  for (int y = at.y() - radius; y <= at.y() + radius; ++y)
    for (int x = at.x() - radius; x <= at.x() + radius; ++x)
      if (image.valid(x, y) && IsInk(image.pixel(x, y))) return true;
  return false;
}

QRect InkBox(const QImage& image, const QRect& region) {
  QRect box;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (image.valid(x, y) && IsInk(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace wl::testing
