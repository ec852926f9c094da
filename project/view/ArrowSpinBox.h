#pragma once
// A spin box whose value changes only through its arrows (and the arrow
// keys or the mouse wheel): its text cannot be typed.

#include <QSpinBox>

namespace wl {

class TArrowSpinBox : public QSpinBox {
public:
  explicit TArrowSpinBox(QWidget* parent = nullptr);
};

}  // namespace wl
