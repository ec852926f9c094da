#pragma once
// The "Project source" window: the text that saving the project would write,
// read-only, in a modal tool window.

#include <QCoreApplication>
#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;

namespace wl {

class TfmSource : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TfmSource)

public:
  explicit TfmSource(QWidget* parent = nullptr);
  // Shows the lines (Windows-1251) modally.
  void ShowLines(const std::vector<std::string>& lines);
  void SetLines(const std::vector<std::string>& lines);
  QString Text() const;

private:
  QPlainTextEdit* meSource_;
};

}  // namespace wl
