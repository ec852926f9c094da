// The wizard's print settings on the Batch page: which of the print kinds
// (PDF, SVG, ipuz) a batch run exports besides the four picture formats,
// the variants every kind is made in, and the PDF's page.

#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "PrintOptions.h"
#include "Project.h"
#include "Wizard.h"

namespace wl {
namespace {

constexpr TOutputKind kPrintFormats[] = {okPdf, okSvg, okIpuz};
constexpr const char* kPrintFormatNames[] = {"pdf", "svg", "ipuz"};

}  // namespace

QWidget* TfmWizard::MakePrintGroup(QWidget* parent) {
  auto* group = new QGroupBox(tr(" Print "), parent);
  group->setObjectName(QStringLiteral("gbPrint"));
  cbPrintFMT_ = new QListWidget(group);
  cbPrintFMT_->setObjectName(QStringLiteral("cbPrintFMT"));
  cbPrintFMT_->setFlow(QListView::LeftToRight);
  cbPrintFMT_->setSpacing(6);
  cbPrintFMT_->setFixedHeight(28);
  cbPrintFMT_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (const char* name : kPrintFormatNames) {
    auto* item = new QListWidgetItem(QString::fromLatin1(name), cbPrintFMT_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  connect(cbPrintFMT_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (loading_) return;
    settings_.SetExportFormat(kPrintFormats[cbPrintFMT_->row(item)], item->checkState() == Qt::Checked);
  });
  print_ = new TPrintOptions(group);
  print_->SetPdfEnabled(true);
  connect(print_, &TPrintOptions::Changed, this, [this] {
    if (loading_) return;
    const TExportChoice choice = print_->Choice();
    settings_.SetExportVariants(choice.Variants);
    settings_.SetPdfPage(choice.Page.Page);
    settings_.SetPdfMargin(choice.Page.MarginMm);
    settings_.SetKeyLayout(choice.Page.KeyLayout);
  });
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(cbPrintFMT_);
  layout->addWidget(print_);
  return group;
}

void TfmWizard::LoadPrintControls() {
  for (int i = 0; i < cbPrintFMT_->count(); ++i)
    cbPrintFMT_->item(i)->setCheckState(settings_.ExportFormat(kPrintFormats[i]) ? Qt::Checked : Qt::Unchecked);
  print_->SetChoice({settings_.ExportVariants(), PageSetupOf(settings_)});
}

}  // namespace wl
