#pragma once
// The print choices of an export, as one row of controls that the export
// dialog and the wizard's Batch page both show: the variants (the key, the
// puzzle, or both), which kinds tint their clue cells, and for a PDF its
// page, margins and where the key of both goes.

#include <QWidget>

#include "ShellUi.h"

class QComboBox;
class QSpinBox;

namespace wl {

class TPrintOptions : public QWidget {
  Q_OBJECT

public:
  explicit TPrintOptions(QWidget* parent = nullptr);

  void SetChoice(const TExportChoice& choice);
  TExportChoice Choice() const;
  // The PDF's own controls take input only while a PDF is chosen.
  void SetPdfEnabled(bool enabled);

signals:
  void Changed();

private:
  void EnableKeyLayout(const TExportVariants& variants);
  QComboBox* cbVariant_ = nullptr;
  QComboBox* cbPage_ = nullptr;
  QSpinBox* seMargin_ = nullptr;
  QComboBox* cbKeyLayout_ = nullptr;
  QComboBox* cbShading_ = nullptr;
  QComboBox* cbRiddleFace_ = nullptr;
};

}  // namespace wl
