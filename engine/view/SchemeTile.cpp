#include "SchemeTile.h"

#include <QFontMetrics>
#include <QPainter>

#include "QtText.h"

namespace wl {
namespace {

using namespace scheme_colours;

// Text whose top left corner stands at (left, top), without background.
void WriteAt(QPainter& painter, int left, int top, const QString& text) {
  const QFontMetrics metrics(painter.font());
  painter.drawText(QPoint(left, top + metrics.ascent()), text);
}

// Text right-aligned three pixels from the cell's right edge.
void WriteRight(QPainter& painter, const QRect& rect, int top, const QString& text) {
  const QFontMetrics metrics(painter.font());
  WriteAt(painter, rect.left() + rect.width() - metrics.horizontalAdvance(text) - 3, top, text);
}

// Bold text: the bold face struck a second time one pixel to the right,
// so that it reads as bold at this small size whatever face the system
// gives (many draw their bold with one-pixel stems at 11 pixels).
void WriteBoldAt(QPainter& painter, int left, int top, const QString& text) {
  painter.setFont(SchemeFont(true));
  WriteAt(painter, left, top, text);
  WriteAt(painter, left + 1, top, text);
  painter.setFont(SchemeFont(false));
}

// The rounded tile: corners of a quarter of the cell, outline black.
void RoundTile(QPainter& painter, const QRect& rect, const QColor& fill) {
  painter.setPen(Black);
  painter.setBrush(fill);
  // The shape ends one pixel before the right and bottom edges.
  const QRect shape(rect.left(), rect.top(), rect.width() - 1, rect.height() - 1);
  painter.drawRoundedRect(shape, rect.width() / 4.0, rect.height() / 4.0);
  painter.setBrush(Qt::NoBrush);
}

void DrawClueCell(QPainter& painter, const QRect& rect, const TCell& cell) {
  RoundTile(painter, rect, SkyBlue);
  painter.setPen(Black);
  if (cell.HPlace > 0)
    WriteAt(painter, rect.left() + 3, rect.top() + 20, QString::number(cell.HPlace));
  else
    WriteRight(painter, rect, rect.top() + 3, QString::number(cell.VPlace));
  // A double clue cell's second place takes the corner the first leaves free.
  if (cell.Place2 > 0 && cell.HPlace > 0) WriteRight(painter, rect, rect.top() + 3, QString::number(cell.Place2));
  if (cell.Place2 > 0 && cell.HPlace <= 0) WriteAt(painter, rect.left() + 3, rect.top() + 20, QString::number(cell.Place2));
}

void DrawLetterCell(QPainter& painter, const QRect& rect, const TCell& cell) {
  RoundTile(painter, rect, cell.BadJoin ? Red : Yellow);
  if (cell.HPlace <= 0 && cell.VPlace <= 0) return;
  painter.setPen(Silver);
  if (cell.HPlace > 0) WriteAt(painter, rect.left() + 3, rect.top() + 20, QString::number(cell.HPlace));
  if (cell.VPlace > 0) WriteRight(painter, rect, rect.top() + 3, QString::number(cell.VPlace));
  if (cell.Letter == 0) return;
  painter.setPen(Grey);
  WriteBoldAt(painter, rect.left() + 13, rect.top() + 11, FromCp1251(std::string(1, cell.Letter)));
}

void DrawFrameCell(QPainter& painter, const QRect& rect, const TGridModel& model, int x, int y) {
  painter.fillRect(rect, White);
  int number = 0;
  if ((y == 0 || y == model.YMax + 1) && x >= 1 && x <= model.XMax) number = x;
  if ((x == 0 || x == model.XMax + 1) && y >= 1 && y <= model.YMax) number = y;
  if (number == 0) return;
  painter.setPen(Grey);
  WriteBoldAt(painter, rect.left() + 13, rect.top() + 11, QString::number(number));
}

}  // namespace

QFont SchemeFont(bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("Sans Serif")});
  font.setPixelSize(11);
  font.setBold(bold);
  // Plain pixels in the named colours, as the cell's drawing gives them.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

void DrawSchemeCell(QPainter& painter, const QRect& rect, const TGridModel* model, int x, int y) {
  painter.save();
  painter.setClipRect(rect);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(SchemeFont(false));
  painter.fillRect(rect, Silver);
  if (model && model->Exists() && x >= 0 && y >= 0 && x <= model->XMax + 1 && y <= model->YMax + 1) {
    const TCell& cell = model->Cell(x, y);
    const bool inner = x >= 1 && x <= model->XMax && y >= 1 && y <= model->YMax;
    if (!inner) {
      DrawFrameCell(painter, rect, *model, x, y);
    } else {
      switch (cell.Kind) {
        case ckClue: DrawClueCell(painter, rect, cell); break;
        case ckLetter: DrawLetterCell(painter, rect, cell); break;
        case ckBlocked: painter.fillRect(rect, White); break;
        default: break;  // a free cell keeps the background
      }
    }
  }
  painter.restore();
}

}  // namespace wl
