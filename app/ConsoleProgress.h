#pragma once
// The preparation's progress on a terminal: "Caption NN%" redrawn in place
// on the standard error stream, and nothing at all when it is not a terminal.
// The preparation stops when the user interface given heard Ctrl-C.

#include "PreparationProgress.h"

namespace wl::cli {

class TConsoleUserInterface;

class TConsoleProgress : public TPreparationProgress {
public:
  explicit TConsoleProgress(const TConsoleUserInterface* interrupts = nullptr);
  void Show() override {}
  void Hide() override;
  void Phase(const std::string& caption, int maximum) override;
  void Step() override;
  void StatusText(const std::string&) override {}
  void ListVisible(bool) override {}
  void ProcessEvents() override {}
  bool StopRequested() override;

private:
  void Draw();

  const TConsoleUserInterface* interrupts_;
  bool enabled_;
  std::string caption_;
  int maximum_ = 0;
  int position_ = 0;
  int shownPercent_ = -1;
};

}  // namespace wl::cli
