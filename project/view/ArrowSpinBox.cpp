#include "ArrowSpinBox.h"

#include <QLineEdit>

namespace wl {

TArrowSpinBox::TArrowSpinBox(QWidget* parent) : QSpinBox(parent) {
  lineEdit()->setReadOnly(true);
  setKeyboardTracking(false);
}

}  // namespace wl
