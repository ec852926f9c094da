#include "EditWordDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "QtText.h"

namespace wl {

TfmEditWord::TfmEditWord(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmEditWord"));
  setModal(true);
  auto* group = new QGroupBox(this);
  edWord_ = new QLineEdit(group);
  edWord_->setObjectName(QStringLiteral("edWord"));
  edWord_->setMaxLength(20);
  edExp_ = new QLineEdit(group);
  edExp_->setObjectName(QStringLiteral("edExp"));
  edExp_->setMaxLength(120);
  // The word is upper case as it is typed.
  connect(edWord_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString upper = text.toUpper();
    if (upper == text) return;
    const int cursor = edWord_->cursorPosition();
    edWord_->setText(upper);
    edWord_->setCursorPosition(cursor);
  });
  auto* fields = new QVBoxLayout(group);
  fields->setSpacing(1);
  fields->addWidget(new QLabel(tr("Word:"), group));
  fields->addWidget(edWord_);
  fields->addWidget(new QLabel(tr("Explanation:"), group));
  fields->addWidget(edExp_);

  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("btOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(tr("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btCancel"));
  connect(ok, &QPushButton::clicked, this, &TfmEditWord::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->addWidget(group, 1);
  layout->addLayout(buttons);
  resize(365, 98);
}

void TfmEditWord::SetMode(TWordDialogMode mode, const std::string& word, const std::string& explanation) {
  static const char* const kCaptions[] = {QT_TRANSLATE_NOOP("TfmEditWord", "Add word"),
                                          QT_TRANSLATE_NOOP("TfmEditWord", "Edit word"),
                                          QT_TRANSLATE_NOOP("TfmEditWord", "Delete word")};
  setWindowTitle(tr(kCaptions[static_cast<int>(mode)]));
  const bool readOnly = mode == TWordDialogMode::wdDelete;
  for (QLineEdit* edit : {edWord_, edExp_}) {
    edit->setReadOnly(readOnly);
    // A read-only field takes the dialog's colour.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, readOnly ? palette.color(QPalette::Window) : QPalette().color(QPalette::Base));
    edit->setPalette(palette);
  }
  edWord_->setText(mode == TWordDialogMode::wdAdd ? QString() : FromCp1251(word));
  edExp_->setText(mode == TWordDialogMode::wdAdd ? QString() : FromCp1251(explanation));
  edWord_->setFocus();
}

void TfmEditWord::accept() {
  auto word = ToCp1251OrRefuse(this, edWord_->text());
  if (!word) return edWord_->setFocus();
  auto explanation = ToCp1251OrRefuse(this, edExp_->text());
  if (!explanation) return edExp_->setFocus();
  word_ = *word;
  explanation_ = *explanation;
  QDialog::accept();
}

void TfmEditWord::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred on the screen.
  if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

bool TfmEditWord::Execute(TWordDialogMode mode, std::string& word, std::string& explanation) {
  SetMode(mode, word, explanation);
  if (exec() != QDialog::Accepted) return false;
  word = word_;
  explanation = explanation_;
  return true;
}

}  // namespace wl
