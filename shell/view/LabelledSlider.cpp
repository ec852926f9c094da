/*
 * Adds a row of numbers under a standard QSlider: the size hints reserve a strip of text height,
 * and paintEvent lets the base class draw first and then writes the numbers along the bottom edge.
 */
#include "LabelledSlider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace wl {

TLabelledSlider::TLabelledSlider(int minimum, int maximum, int labelStep, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), labelStep_(labelStep) {
  setRange(minimum, maximum);
  setTickPosition(QSlider::TicksBelow);
  setTickInterval(labelStep);
  setPageStep(1);
  // Only the user's moves count, not the values the wizard loads.
  connect(this, &QSlider::actionTriggered, this, [this] { moved_ = true; });
  // actionTriggered is emitted before the value changes, so moved_ is already set here on the
  // user's first move.
  connect(this, &QSlider::valueChanged, this, [this](int value) {
    if (moved_) setToolTip(QString::number(value));
  });
}

int TLabelledSlider::SliderHeight() const { return QSlider::sizeHint().height(); }

QSize TLabelledSlider::sizeHint() const {
  QSize size = QSlider::sizeHint();
  size.rheight() += fontMetrics().height();
  return size;
}

QSize TLabelledSlider::minimumSizeHint() const {
  QSize size = QSlider::minimumSizeHint();
  size.rheight() += fontMetrics().height();
  return size;
}

void TLabelledSlider::paintEvent(QPaintEvent* event) {
  QSlider::paintEvent(event);
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
  const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  // The handle's centre travels the groove less one handle width, starting half a handle in; the
  // numbers use the same track to sit under it.
  const int span = groove.width() - handle.width();
  const int left = groove.left() + handle.width() / 2;
  QPainter painter(this);
  QFont small = font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  painter.setFont(small);
  const QFontMetrics metrics(small);
  const int top = height() - metrics.height();
  // Counts from the minimum: 1 to 10 in steps of 4 labels 1, 5 and 9. labelStep must be positive
  // or the loop would not end.
  for (int value = minimum(); value <= maximum(); value += labelStep_) {
    const int x = left + QStyle::sliderPositionFromValue(minimum(), maximum(), value, span);
    const QString text = QString::number(value);
    const int width = metrics.horizontalAdvance(text);
    painter.drawText(QRect(x - width, top, 2 * width, metrics.height()), Qt::AlignHCenter | Qt::AlignTop, text);
  }
}

}  // namespace wl
