#include "QtPreparationProgress.h"

#include <QCoreApplication>
#include <QProgressBar>

#include "ProgressWindow.h"

namespace wl {

void TQtPreparationProgress::Show() { window_.show(); }

void TQtPreparationProgress::Hide() { window_.hide(); }

void TQtPreparationProgress::Phase(const std::string& caption, int maximum) {
  caption_ = caption;
  position_ = 0;
  maximum_ = maximum;
  window_.SetProgress(position_, 0, maximum_, caption_);
}

void TQtPreparationProgress::Step() {
  ++position_;
  window_.Bar()->setValue(position_);
}

void TQtPreparationProgress::StatusText(const std::string& text) {
  if (OnStatusText) OnStatusText(text);
}

void TQtPreparationProgress::ListVisible(bool visible) {
  if (OnListVisible) OnListVisible(visible);
}

void TQtPreparationProgress::ProcessEvents() { QCoreApplication::processEvents(); }

}  // namespace wl
