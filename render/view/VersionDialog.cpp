/*
 * A modal dialog with one number field. The constructor builds it, and Execute sets the field,
 * waits for the dialog to close and reads the field back.
 */
#include "VersionDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "QtText.h"

namespace wl {

TfmCDRVer::TfmCDRVer(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmCDRVer"));
  setWindowTitle(tr("Choose version"));
  setModal(true);
  seVer_ = new QSpinBox(this);
  seVer_->setObjectName(QStringLiteral("seVer"));
  // The spin box keeps its value within these limits, so Execute(20) would show 15 and, left
  // alone, return 15.
  seVer_->setRange(6, 15);
  seVer_->setValue(10);
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("btOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(tr("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btCancel"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* field = new QHBoxLayout;
  field->addWidget(new QLabel(tr("CorelDraw version:"), this));
  field->addWidget(seVer_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(field);
  layout->addLayout(buttons);
  // Wide enough for its title in any language.
  setFixedSize(sizeHint().expandedTo(QSize(TitleWidth(*this), 0)));
}

// The result of exec() is not used, so the caller cannot tell Cancel from OK, and an edit made
// before Cancel is still returned.
int TfmCDRVer::Execute(int version) {
  seVer_->setValue(version);
  exec();
  return seVer_->value();
}

}  // namespace wl
