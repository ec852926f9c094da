#pragma once
// What the vocabulary preparation shows while it runs: a progress display
// with a caption and a bar, the status text of the vocabulary window, the
// visibility of the word list, and a hook that lets pending window events
// run so the display is repainted and the program stays responsive, after
// which the preparation may be asked to stop.
// The desktop windows and the command line implement it.

#include <string>

namespace wl {

class TPreparationProgress {
public:
  virtual ~TPreparationProgress() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Starts a phase: position 0 of maximum, with the given caption.
  virtual void Phase(const std::string& caption, int maximum) = 0;
  // Advances the bar by one unit of work.
  virtual void Step() = 0;
  // The first panel of the vocabulary window's status bar.
  virtual void StatusText(const std::string& text) = 0;
  // The word list is hidden while its texts are rewritten.
  virtual void ListVisible(bool visible) = 0;
  // Lets the user interface handle its pending events.
  virtual void ProcessEvents() = 0;
  // Asked after ProcessEvents: true ends the preparation (TPreparationStopped).
  virtual bool StopRequested() { return false; }
};

// Shows nothing.
class TSilentPreparationProgress : public TPreparationProgress {
public:
  void Show() override {}
  void Hide() override {}
  void Phase(const std::string&, int) override {}
  void Step() override {}
  void StatusText(const std::string&) override {}
  void ListVisible(bool) override {}
  void ProcessEvents() override {}
};

}  // namespace wl
