#include "PrintOptions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace wl {
namespace {

// The variant choices, in the combo box's order.
const TExportVariants kVariants[] = {{false, true}, {true, false}, {true, true}};
const TPdfPage kPages[] = {pgA4, pgA5, pgLetter, pgPicture, pgAuto};
const TClueShading kShadings[] = {shNone, shPrint, shEvery};
const TRiddleFace kRiddleFaces[] = {rfLook, rfNarrow};

template <typename T, std::size_t N>
T ChoiceOf(const QComboBox& box, const T (&choices)[N]) {
  return choices[std::clamp(box.currentIndex(), 0, static_cast<int>(N) - 1)];
}

}  // namespace

TPrintOptions::TPrintOptions(QWidget* parent) : QWidget(parent) {
  cbVariant_ = new QComboBox(this);
  cbVariant_->setObjectName(QStringLiteral("cbVariant"));
  cbVariant_->addItems({tr("Key (letters shown)"), tr("Puzzle (letter cells empty)"),
                        tr("Puzzle and key")});
  cbPage_ = new QComboBox(this);
  cbPage_->setObjectName(QStringLiteral("cbPage"));
  cbPage_->addItems({QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("Letter"),
                     tr("Picture size"), tr("Auto (A4, A3, A2)")});
  seMargin_ = new QSpinBox(this);
  seMargin_->setObjectName(QStringLiteral("seMargin"));
  seMargin_->setRange(0, kMaxPdfMargin);
  seMargin_->setSuffix(tr(" mm"));
  cbKeyLayout_ = new QComboBox(this);
  cbKeyLayout_->setObjectName(QStringLiteral("cbKeyLayout"));
  cbKeyLayout_->addItems({tr("Key on a page of its own"), tr("Key smaller, under the puzzle")});

  cbShading_ = new QComboBox(this);
  cbShading_->setObjectName(QStringLiteral("cbShading"));
  cbShading_->addItems({tr("None"), tr("In PDF, SVG and the web page"), tr("In every picture")});
  cbRiddleFace_ = new QComboBox(this);
  cbRiddleFace_->setObjectName(QStringLiteral("cbRiddleFace"));
  cbRiddleFace_->addItems({tr("As the look"), tr("Narrow")});
  cbRiddleFace_->setToolTip(tr("The face of the clues in PDF and SVG"));

  // Three rows, each control after its label: the variant and where the
  // key goes, then the PDF's page and margins, then the shading and the
  // riddle face.
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto label = [this](const QString& text, QWidget* buddy) {
    auto* caption = new QLabel(text, this);
    caption->setBuddy(buddy);
    return caption;
  };
  layout->addWidget(label(tr("Variant"), cbVariant_), 0, 0);
  layout->addWidget(cbVariant_, 0, 1);
  layout->addWidget(label(tr("Key"), cbKeyLayout_), 0, 2);
  layout->addWidget(cbKeyLayout_, 0, 3);
  layout->addWidget(label(tr("PDF page"), cbPage_), 1, 0);
  layout->addWidget(cbPage_, 1, 1);
  layout->addWidget(label(tr("Margins"), seMargin_), 1, 2);
  layout->addWidget(seMargin_, 1, 3, Qt::AlignLeft);
  layout->addWidget(label(tr("Shade clue cells"), cbShading_), 2, 0);
  layout->addWidget(cbShading_, 2, 1);
  layout->addWidget(label(tr("Clue face"), cbRiddleFace_), 2, 2);
  layout->addWidget(cbRiddleFace_, 2, 3);
  layout->setColumnStretch(4, 1);

  for (QComboBox* box : {cbVariant_, cbPage_, cbKeyLayout_, cbShading_, cbRiddleFace_})
    connect(box, &QComboBox::currentIndexChanged, this, &TPrintOptions::Changed);
  connect(seMargin_, &QSpinBox::valueChanged, this, &TPrintOptions::Changed);
  connect(cbVariant_, &QComboBox::currentIndexChanged, this, [this] { EnableKeyLayout(Choice().Variants); });
}

void TPrintOptions::EnableKeyLayout(const TExportVariants& variants) {
  // Where the key goes matters only to a PDF of both.
  cbKeyLayout_->setEnabled(cbPage_->isEnabled() && variants == TExportVariants{true, true});
}

void TPrintOptions::SetChoice(const TExportChoice& choice) {
  const QSignalBlocker a(cbVariant_), b(cbPage_), c(seMargin_), d(cbKeyLayout_), e(cbShading_), f(cbRiddleFace_);
  for (int i = 0; i < static_cast<int>(std::size(kVariants)); ++i)
    if (kVariants[i] == choice.Variants) cbVariant_->setCurrentIndex(i);
  for (int i = 0; i < static_cast<int>(std::size(kPages)); ++i)
    if (kPages[i] == choice.Page.Page) cbPage_->setCurrentIndex(i);
  seMargin_->setValue(choice.Page.MarginMm);
  cbKeyLayout_->setCurrentIndex(choice.Page.KeyLayout == klBelow ? 1 : 0);
  for (int i = 0; i < static_cast<int>(std::size(kShadings)); ++i)
    if (kShadings[i] == choice.Page.Shading) cbShading_->setCurrentIndex(i);
  for (int i = 0; i < static_cast<int>(std::size(kRiddleFaces)); ++i)
    if (kRiddleFaces[i] == choice.Page.RiddleFace) cbRiddleFace_->setCurrentIndex(i);
  EnableKeyLayout(choice.Variants);
}

TExportChoice TPrintOptions::Choice() const {
  TExportChoice choice;
  choice.Variants = ChoiceOf(*cbVariant_, kVariants);
  choice.Page.Page = ChoiceOf(*cbPage_, kPages);
  choice.Page.MarginMm = seMargin_->value();
  choice.Page.KeyLayout = cbKeyLayout_->currentIndex() == 1 ? klBelow : klOwnPage;
  choice.Page.Shading = ChoiceOf(*cbShading_, kShadings);
  choice.Page.RiddleFace = ChoiceOf(*cbRiddleFace_, kRiddleFaces);
  return choice;
}

void TPrintOptions::SetPdfEnabled(bool enabled) {
  cbPage_->setEnabled(enabled);
  seMargin_->setEnabled(enabled);
  cbKeyLayout_->setEnabled(enabled && Choice().Variants == TExportVariants{true, true});
}

}  // namespace wl
