/*
 * Draws the tool bar's pictures in code, with no image files to load. CommandIcon picks a drawing
 * function by command and hands it to Draw, which prepares a transparent 24 by 24 canvas and a
 * dark round pen, runs the function and turns the result into a QIcon. Coordinates below are
 * pixels of that canvas. Where several pictures share a shape, it is painted first and the mark
 * that tells the commands apart goes over it. Pen and brush stay on the painter from one step to
 * the next, so the order of calls matters.
 */
#include "CommandIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace wl {
namespace {

using C = TCommandId;

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kGreen(30, 150, 50);
const QColor kRed(200, 40, 40);
const QColor kBlue(50, 100, 190);
const QColor kYellow(240, 200, 60);

// Needs a running QApplication, as QPixmap does. The pen set here is what a drawing function gets
// unless it sets its own; no brush is set, so closed shapes stay hollow until one is.
QIcon Draw(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  draw(painter);
  return pixmap;
}

// Draws with the caller's pen and leaves the paper brush set. The corner is cut from (14, 2.5) to
// (19, 7.5), and the two lines after the outline add the folded flap.
void Page(QPainter& p) {
  QPainterPath page;
  page.moveTo(5, 2.5);
  page.lineTo(14, 2.5);
  page.lineTo(19, 7.5);
  page.lineTo(19, 21.5);
  page.lineTo(5, 21.5);
  page.closeSubpath();
  p.setBrush(kPaper);
  p.drawPath(page);
  p.drawLine(QPointF(14, 2.5), QPointF(14, 7.5));
  p.drawLine(QPointF(14, 7.5), QPointF(19, 7.5));
}

void Magnifier(QPainter& p, bool plus) {
  p.setBrush(kPaper);
  p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
  // The rim crosses the diagonal at about 14.6 (10 + 6.5 * 0.707), so a handle starting at 15
  // joins it without showing inside the lens.
  p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(15, 15), QPointF(21, 21));
  p.setPen(QPen(kInk, 1.6));
  p.drawLine(QPointF(7, 10), QPointF(13, 10));
  if (plus) p.drawLine(QPointF(10, 7), QPointF(10, 13));
}

// Sets its own pen for the frame, so it can follow another mark. A ticked box leaves the tick's
// pen behind; an unticked one returns early and never uses `tick`.
void Box(QPainter& p, const QRectF& box, bool ticked, const QColor& tick) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(kPaper);
  p.drawRect(box);
  if (!ticked) return;
  p.setPen(QPen(tick, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The tick is placed relative to the box: for a 10 by 10 box at (2.5, 2.5) it runs (4.5, 7.5),
  // (6.5, 10.5), (11, 4).
  const QPointF points[] = {{box.left() + 2, box.center().y()},
                            {box.center().x() - 1, box.bottom() - 2},
                            {box.right() - 1.5, box.top() + 1.5}};
  p.drawPolyline(points, 3);
}

// Paints in list order, each filled window covering those before it, so the front window comes
// last.
void Windows(QPainter& p, std::initializer_list<QRectF> rects) {
  for (const QRectF& rect : rects) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawRect(rect);
    // The inset of 0.6 is half the pen's width, which keeps the title strip inside the outline.
    p.fillRect(QRectF(rect.left() + 0.6, rect.top() + 0.6, rect.width() - 1.2, 3), kBlue);
  }
}

// The lines end at x = 14, leaving the right side for the mark that the word commands add.
void TextLines(QPainter& p) {
  p.setPen(QPen(kInk, 1.4));
  for (int y : {6, 11, 16}) p.drawLine(QPointF(3, y), QPointF(14, y));
}

}  // namespace

QIcon CommandIcon(TCommandId id) {
  switch (id) {
    case C::FileNew1: return Draw(Page);
    case C::FileOpen1:
      return Draw([](QPainter& p) {
        p.setBrush(kYellow);
        QPainterPath folder;
        folder.moveTo(2.5, 6);
        folder.lineTo(9, 6);
        folder.lineTo(11, 8);
        folder.lineTo(21.5, 8);
        folder.lineTo(21.5, 19.5);
        folder.lineTo(2.5, 19.5);
        folder.closeSubpath();
        p.drawPath(folder);
      });
    case C::FileSave1:
      return Draw([](QPainter& p) {
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(7, 3, 10, 7));
        p.drawRect(QRectF(6, 13, 12, 8));
      });
    case C::FileExport:
      return Draw([](QPainter& p) {
        Page(p);
        p.setPen(QPen(kGreen, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The arrow starts on the page and passes its right edge at x = 19, so it reads as leaving
        // the page.
        p.drawLine(QPointF(9, 14), QPointF(22, 14));
        const QPointF head[] = {{18, 10}, {22, 14}, {18, 18}};
        p.drawPolyline(head, 3);
      });
    case C::ProjectOptionsAction:
      return Draw([](QPainter& p) {
        for (int i = 0; i < 3; ++i) {
          const double y = 6 + i * 6;
          p.drawLine(QPointF(3, y), QPointF(21, y));
          p.setBrush(kBlue);
          // The knobs sit at x = 8, 15 and 12 from top to bottom, so the three sliders look set
          // differently.
          p.drawEllipse(QPointF(i == 1 ? 15 : 8 + i * 2, y), 2.5, 2.5);
        }
      });
    case C::RunAction:
      return Draw([](QPainter& p) {
        p.setPen(QPen(kGreen.darker(130), 1.2));
        p.setBrush(kGreen);
        const QPointF play[] = {{7, 4}, {20, 12}, {7, 20}};
        p.drawPolygon(play, 3);
      });
    case C::StopAction:
      return Draw([](QPainter& p) {
        p.setPen(QPen(kRed.darker(130), 1.2));
        p.setBrush(kRed);
        p.drawRoundedRect(QRectF(5, 5, 14, 14), 2, 2);
      });
    case C::View:
      return Draw([](QPainter& p) {
        p.setBrush(kPaper);
        p.drawRect(QRectF(2.5, 4.5, 19, 15));
        p.setBrush(QColor(166, 202, 240));
        // Three columns at x = 4.5, 10 and 15.5 and two rows at y = 6.5 and 12.5, all inside the
        // frame.
        for (int x = 0; x < 3; ++x)
          for (int y = 0; y < 2; ++y) p.drawRoundedRect(QRectF(4.5 + x * 5.5, 6.5 + y * 6, 4.5, 4.5), 1, 1);
      });
    case C::WindowCascade1:
      return Draw([](QPainter& p) { Windows(p, {QRectF(2.5, 2.5, 12, 10), QRectF(6.5, 6.5, 12, 10), QRectF(10.5, 10.5, 11, 10)}); });
    // Horizontal means full-width windows one above the other, as in TfmMain::TileHorizontally;
    // the vertical picture puts them side by side.
    case C::WindowTileHorizontal1:
      return Draw([](QPainter& p) { Windows(p, {QRectF(2.5, 2.5, 19, 8.5), QRectF(2.5, 13, 19, 8.5)}); });
    case C::WindowTileVertical1:
      return Draw([](QPainter& p) { Windows(p, {QRectF(2.5, 2.5, 8.5, 19), QRectF(13, 2.5, 8.5, 19)}); });
    case C::ZoomIn: return Draw([](QPainter& p) { Magnifier(p, true); });
    case C::ZoomOut: return Draw([](QPainter& p) { Magnifier(p, false); });
    case C::RefreshView:
      return Draw([](QPainter& p) {
        p.setPen(QPen(kGreen, 2.2, Qt::SolidLine, Qt::RoundCap));
        // drawArc counts in sixteenths of a degree, counterclockwise from three o'clock: from 60
        // through 290 degrees to 350, which leaves a gap at the upper right. The arrow head sits
        // at the 60 degree end, near (16, 5).
        p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 290 * 16);
        const QPointF head[] = {{13, 2}, {17.5, 5}, {13, 8.5}};
        p.drawPolyline(head, 3);
      });
    case C::FormatAction:
      return Draw([](QPainter& p) {
        QFont font = p.font();
        // A pixel size keeps the letter the same on the fixed canvas whatever the screen's
        // resolution.
        font.setPixelSize(17);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, -1, 24, 20), Qt::AlignCenter, QStringLiteral("A"));
        p.fillRect(QRectF(4, 19, 16, 3.5), kRed);
      });
    case C::DeleteWord:
      return Draw([](QPainter& p) {
        TextLines(p);
        p.setPen(QPen(kRed, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13, 11), QPointF(21, 19));
        p.drawLine(QPointF(21, 11), QPointF(13, 19));
      });
    case C::EditWord:
      return Draw([](QPainter& p) {
        TextLines(p);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kYellow);
        const QPointF pencil[] = {{19, 7}, {22, 10}, {13, 19}, {9.5, 20}, {10, 16}};
        p.drawPolygon(pencil, 5);
      });
    case C::AddWord:
      return Draw([](QPainter& p) {
        TextLines(p);
        p.setPen(QPen(kGreen, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(17, 11), QPointF(17, 21));
        p.drawLine(QPointF(12, 16), QPointF(22, 16));
      });
    case C::CheckAll:
      return Draw([](QPainter& p) {
        Box(p, QRectF(2.5, 2.5, 10, 10), true, kGreen);
        Box(p, QRectF(11.5, 11.5, 10, 10), true, kGreen);
      });
    case C::UnCheckUsed:
      return Draw([](QPainter& p) {
        Box(p, QRectF(2.5, 2.5, 10, 10), true, QColor(140, 140, 140));
        Box(p, QRectF(11.5, 11.5, 10, 10), false, kGreen);
      });
    case C::UnCheckSome:
      return Draw([](QPainter& p) {
        Box(p, QRectF(2.5, 2.5, 10, 10), true, kGreen);
        Box(p, QRectF(11.5, 11.5, 10, 10), false, kGreen);
        p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
        // The minus lies on the middle of the empty second box: 11.5 + 10 / 2 = 16.5.
        p.drawLine(QPointF(14, 16.5), QPointF(19, 16.5));
      });
    // Any other command gets a null icon, which callers can test with isNull().
    default: return {};
  }
}

}  // namespace wl
