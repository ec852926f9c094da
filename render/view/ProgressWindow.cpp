/*
 * Shows a progress bar in a small tool window that stays on top. The constructor's range of 0 to
 * 100 holds until SetProgress replaces range, position and caption together.
 */
#include "ProgressWindow.h"

#include <QProgressBar>
#include <QVBoxLayout>

#include "QtText.h"

namespace wl {

TfmPB::TfmPB(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("fmPB"));
  setWindowTitle(tr("Progress"));
  pbProgress_ = new QProgressBar(this);
  pbProgress_->setObjectName(QStringLiteral("pbProgress"));
  pbProgress_->setRange(0, 100);
  pbProgress_->setValue(0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(pbProgress_);
  resize(320, 48);
}

void TfmPB::SetProgress(int position, int minimum, int maximum, const std::string& caption) {
  // The range first: a bar ignores a position outside its current range.
  pbProgress_->setRange(minimum, maximum);
  // At 150 of 0 to 300, the position would be refused under the initial maximum of 100.
  pbProgress_->setValue(position);
  setWindowTitle(TranslatedText("TfmPB", caption));
}

}  // namespace wl
