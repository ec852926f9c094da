// The wizard's print settings on the Batch page: which of the later kinds
// (PDF, SVG, ipuz, ...) a batch run exports besides the four picture formats,
// the variants every kind is made in, and the PDF's page.

#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "PrintOptions.h"
#include "Project.h"
#include "Wizard.h"

namespace wl {

void TfmWizard::AddKindItems(QListWidget* list, TKindSection section) {
  for (TOutputKind kind : KindsStoredIn(section)) {
    auto* item = new QListWidgetItem(QString::fromLatin1(KindExtension(kind)), list);
    item->setData(Qt::UserRole, static_cast<int>(kind));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(KindRow(kind).StartOn ? Qt::Checked : Qt::Unchecked);
  }
  connect(list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (loading_) return;
    settings_.SetExportFormat(static_cast<TOutputKind>(item->data(Qt::UserRole).toInt()),
                              item->checkState() == Qt::Checked);
  });
}

void TfmWizard::LoadKindItems(QListWidget* list) {
  for (int i = 0; i < list->count(); ++i) {
    QListWidgetItem* item = list->item(i);
    const auto kind = static_cast<TOutputKind>(item->data(Qt::UserRole).toInt());
    item->setCheckState(settings_.ExportFormat(kind) ? Qt::Checked : Qt::Unchecked);
  }
}

QWidget* TfmWizard::MakePrintGroup(QWidget* parent) {
  auto* group = new QGroupBox(tr(" Print "), parent);
  group->setObjectName(QStringLiteral("gbPrint"));
  cbPrintFMT_ = new QListWidget(group);
  cbPrintFMT_->setObjectName(QStringLiteral("cbPrintFMT"));
  cbPrintFMT_->setFlow(QListView::LeftToRight);
  cbPrintFMT_->setSpacing(6);
  cbPrintFMT_->setFixedHeight(OneRowHeight(*cbPrintFMT_));
  cbPrintFMT_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AddKindItems(cbPrintFMT_, ksKinds);
  print_ = new TPrintOptions(group);
  print_->SetPdfEnabled(true);
  connect(print_, &TPrintOptions::Changed, this, [this] {
    if (loading_) return;
    const TExportChoice choice = print_->Choice();
    settings_.SetExportVariants(choice.Variants);
    settings_.SetPdfPage(choice.Page.Page);
    settings_.SetPdfMargin(choice.Page.MarginMm);
    settings_.SetKeyLayout(choice.Page.KeyLayout);
    settings_.SetClueShading(choice.Page.Shading);
    settings_.SetRiddleFace(choice.Page.RiddleFace);
  });
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(cbPrintFMT_);
  layout->addWidget(print_);
  return group;
}

void TfmWizard::LoadPrintControls() {
  LoadKindItems(cbPrintFMT_);
  print_->SetChoice({settings_.ExportVariants(), PageSetupOf(settings_)});
}

void TfmWizard::ReloadPrintControls() {
  loading_ = true;
  LoadPrintControls();
  loading_ = false;
}

}  // namespace wl
