/*
 * Shows the preparation's progress as one line that overwrites itself. Phase starts a count and
 * Step advances it; both end in Draw, which writes only when the whole percentage has changed.
 */
#include "ConsoleProgress.h"

#include <unistd.h>

#include <iostream>

#include "ConsoleUserInterface.h"

namespace wl::cli {

TConsoleProgress::TConsoleProgress(const TConsoleUserInterface* interrupts)
    : interrupts_(interrupts), enabled_(isatty(STDERR_FILENO) != 0) {}

bool TConsoleProgress::StopRequested() { return interrupts_ && interrupts_->Interrupted(); }

void TConsoleProgress::Phase(const std::string& caption, int maximum) {
  caption_ = caption;
  maximum_ = maximum;
  position_ = 0;
  // No real percentage is -1, so each phase draws its first figure.
  shownPercent_ = -1;
  Draw();
}

void TConsoleProgress::Step() {
  ++position_;
  Draw();
}

void TConsoleProgress::Draw() {
  if (!enabled_) return;
  // Rounds down: 2 steps of 3 give 66. A maximum of 0 shows 100.
  const int percent = maximum_ > 0 ? position_ * 100 / maximum_ : 100;
  if (percent == shownPercent_) return;  // redraw only when the figure changes
  shownPercent_ = percent;
  std::cerr << '\r' << caption_ << ' ' << percent << "%\x1b[K" << std::flush;
}

void TConsoleProgress::Hide() {
  if (enabled_) std::cerr << "\r\x1b[K" << std::flush;
}

}  // namespace wl::cli
