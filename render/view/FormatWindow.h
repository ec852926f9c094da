#pragma once
// The Format window: the appearance settings of the rendered puzzle, edited
// live. Every change goes into TAppearanceSettings at once, whose change
// notification re-renders the preview.

#include <QCoreApplication>
#include <QDockWidget>

#include "Appearance.h"

class QComboBox;
class QMenu;
class QSpinBox;
class QToolButton;

namespace wl {

class TfmFormat : public QDockWidget {
  Q_DECLARE_TR_FUNCTIONS(TfmFormat)

public:
  explicit TfmFormat(TAppearanceSettings& appearance, QWidget* parent = nullptr);

  // The controls show the settings' current values.
  void LoadControls();

private:
  QWidget* MakeControls();
  QComboBox* MakeFontChooser(const char* name);
  QComboBox* MakeColourChooser(const char* name);
  QSpinBox* MakeSizeField(const char* name, int minimum, int maximum);
  // The one change handler of the twelve font, size and colour controls.
  void cbRFontChange();
  void UpdateStyleButtons();

  TAppearanceSettings& appearance_;
  bool loading_ = false;

  QComboBox* cbRFont_;
  QSpinBox* seR_;
  QComboBox* cbRFontColor_;
  QComboBox* cbAFont_;
  QSpinBox* seA_;
  QComboBox* cbAFontColor_;
  QComboBox* cbRBrush_;
  QComboBox* cbABrush_;
  QComboBox* cbBBrush_;
  QComboBox* cbRPen_;
  QComboBox* cbAPen_;
  QComboBox* cbArrows_;
  QComboBox* cbLayout_;  // typeset riddles or the classic wrap
  QToolButton* tbArr_;
  QToolButton* tbRect_;
};

// The pictures of the style buttons and menu items.
QIcon ArrowStyleIcon(TArrowStyle style);
QIcon CellStyleIcon(TCellStyle style);

}  // namespace wl
