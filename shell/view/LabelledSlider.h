#pragma once
// A horizontal slider with a tick and a small number under every
// `labelStep`-th value. Once it has been moved, its tool tip shows the
// current value.

#include <QSlider>

namespace wl {

class TLabelledSlider : public QSlider {
public:
  TLabelledSlider(int minimum, int maximum, int labelStep, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int SliderHeight() const;
  int labelStep_;
  bool moved_ = false;
};

}  // namespace wl
