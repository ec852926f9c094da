#pragma once
// The progress window: one bar with a caption, shown while the vocabulary
// is prepared.

#include <QCoreApplication>
#include <QWidget>

#include <string>

class QProgressBar;

namespace wl {

class TfmPB : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfmPB)

public:
  explicit TfmPB(QWidget* parent = nullptr);
  // Sets the bar's position, its range and the window's caption
  // (Windows-1251).
  void SetProgress(int position, int minimum, int maximum, const std::string& caption);
  QProgressBar* Bar() const { return pbProgress_; }

private:
  QProgressBar* pbProgress_;
};

}  // namespace wl
