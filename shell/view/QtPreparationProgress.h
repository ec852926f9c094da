#pragma once
// The vocabulary preparation's progress on the desktop: the progress
// window's bar and caption, and the vocabulary window's status text and
// list.

#include <functional>
#include <string>

#include "PreparationProgress.h"

namespace wl {

class TfmPB;

class TQtPreparationProgress : public TPreparationProgress {
public:
  explicit TQtPreparationProgress(TfmPB& window) : window_(window) {}

  void Show() override;
  void Hide() override;
  void Phase(const std::string& caption, int maximum) override;
  void Step() override;
  void StatusText(const std::string& text) override;
  void ListVisible(bool visible) override;
  void ProcessEvents() override;

  // Between Show and Hide: the preparation runs, and the word list it
  // works on must not change or go away.
  bool Busy() const { return busy_; }

  // Where the status text and the list's visibility go (the vocabulary
  // window, while one exists).
  std::function<void(const std::string&)> OnStatusText;
  std::function<void(bool)> OnListVisible;

private:
  TfmPB& window_;
  std::string caption_;
  int position_ = 0;
  int maximum_ = 100;
  bool busy_ = false;
};

}  // namespace wl
