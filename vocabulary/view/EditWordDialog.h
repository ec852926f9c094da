#pragma once
// The word dialog: a word and its explanation, to add, edit or delete an
// entry. The text comes in and goes out as Windows-1251; a character that
// Windows-1251 cannot hold keeps the dialog open with a message.

#include <QCoreApplication>
#include <QDialog>

#include <string>

#include "WordDialogMode.h"

class QLineEdit;

namespace wl {


class TfmEditWord : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TfmEditWord)

public:
  explicit TfmEditWord(QWidget* parent = nullptr);

  // Shows the dialog modally; on OK, word and explanation hold the fields.
  bool Execute(TWordDialogMode mode, std::string& word, std::string& explanation);
  // Prepares the fields and the caption for a mode (Execute does it).
  void SetMode(TWordDialogMode mode, const std::string& word, const std::string& explanation);

  void accept() override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  QLineEdit* edWord_;
  QLineEdit* edExp_;
  std::string word_, explanation_;  // the accepted fields
};

}  // namespace wl
