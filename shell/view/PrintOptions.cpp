#include "PrintOptions.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace wl {
namespace {

// The variant choices, in the combo box's order.
const TExportVariants kVariants[] = {{false, true}, {true, false}, {true, true}};
const TPdfPage kPages[] = {pgA4, pgA5, pgLetter, pgPicture};

}  // namespace

TPrintOptions::TPrintOptions(QWidget* parent) : QWidget(parent) {
  cbVariant_ = new QComboBox(this);
  cbVariant_->setObjectName(QStringLiteral("cbVariant"));
  cbVariant_->addItems({tr("Key (letters shown)"), tr("Puzzle (letter cells empty)"),
                        tr("Puzzle and key")});
  cbPage_ = new QComboBox(this);
  cbPage_->setObjectName(QStringLiteral("cbPage"));
  cbPage_->addItems({QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("Letter"),
                     tr("Picture size")});
  seMargin_ = new QSpinBox(this);
  seMargin_->setObjectName(QStringLiteral("seMargin"));
  seMargin_->setRange(0, kMaxPdfMargin);
  seMargin_->setSuffix(tr(" mm"));
  cbKeyLayout_ = new QComboBox(this);
  cbKeyLayout_->setObjectName(QStringLiteral("cbKeyLayout"));
  cbKeyLayout_->addItems({tr("Key on a page of its own"), tr("Key smaller, under the puzzle")});

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(tr("Variant"), this));
  layout->addWidget(cbVariant_);
  layout->addSpacing(8);
  layout->addWidget(new QLabel(tr("PDF page"), this));
  layout->addWidget(cbPage_);
  layout->addWidget(new QLabel(tr("Margins"), this));
  layout->addWidget(seMargin_);
  layout->addWidget(cbKeyLayout_);
  layout->addStretch(1);

  for (QComboBox* box : {cbVariant_, cbPage_, cbKeyLayout_})
    connect(box, &QComboBox::currentIndexChanged, this, &TPrintOptions::Changed);
  connect(seMargin_, &QSpinBox::valueChanged, this, &TPrintOptions::Changed);
  connect(cbVariant_, &QComboBox::currentIndexChanged, this, [this] { EnableKeyLayout(Choice().Variants); });
}

void TPrintOptions::EnableKeyLayout(const TExportVariants& variants) {
  // Where the key goes matters only to a PDF of both.
  cbKeyLayout_->setEnabled(cbPage_->isEnabled() && variants == TExportVariants{true, true});
}

void TPrintOptions::SetChoice(const TExportChoice& choice) {
  const QSignalBlocker a(cbVariant_), b(cbPage_), c(seMargin_), d(cbKeyLayout_);
  for (int i = 0; i < static_cast<int>(std::size(kVariants)); ++i)
    if (kVariants[i] == choice.Variants) cbVariant_->setCurrentIndex(i);
  for (int i = 0; i < static_cast<int>(std::size(kPages)); ++i)
    if (kPages[i] == choice.Page.Page) cbPage_->setCurrentIndex(i);
  seMargin_->setValue(choice.Page.MarginMm);
  cbKeyLayout_->setCurrentIndex(choice.Page.KeyLayout == klBelow ? 1 : 0);
  EnableKeyLayout(choice.Variants);
}

TExportChoice TPrintOptions::Choice() const {
  TExportChoice choice;
  choice.Variants = kVariants[std::clamp(cbVariant_->currentIndex(), 0, static_cast<int>(std::size(kVariants)) - 1)];
  choice.Page.Page = kPages[std::clamp(cbPage_->currentIndex(), 0, static_cast<int>(std::size(kPages)) - 1)];
  choice.Page.MarginMm = seMargin_->value();
  choice.Page.KeyLayout = cbKeyLayout_->currentIndex() == 1 ? klBelow : klOwnPage;
  return choice;
}

void TPrintOptions::SetPdfEnabled(bool enabled) {
  cbPage_->setEnabled(enabled);
  seMargin_->setEnabled(enabled);
  cbKeyLayout_->setEnabled(enabled && Choice().Variants == TExportVariants{true, true});
}

}  // namespace wl
