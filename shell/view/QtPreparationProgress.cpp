#include "QtPreparationProgress.h"

#include <QCoreApplication>
#include <QProgressBar>

#include "ProgressWindow.h"

namespace wl {

void TQtPreparationProgress::Show() {
  busy_ = true;
  window_.show();
}

void TQtPreparationProgress::Hide() {
  window_.hide();
  busy_ = false;
}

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

// Repaints and timers run; the user's clicks and keys wait until the
// preparation ends, for the commands that would change the word list (New,
// Open, Close, the word commands, Build, ...) are still enabled meanwhile.
void TQtPreparationProgress::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace wl
