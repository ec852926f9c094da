// The wizard's Batch page: the auto-export options that a batch run reads
// from each project (how many results, how different, where, in which
// formats, and the CorelDraw version of the scripts).

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

#include <filesystem>

#include "ExportNames.h"
#include "Files.h"
#include "FolderField.h"
#include "QtText.h"
#include "Text1251.h"
#include "Wizard.h"

namespace wl {

QWidget* TfmWizard::MakeBatchPage() {
  auto* page = new QWidget;
  batchPage_ = page;
  auto* note = new QLabel(tr("Attention! These options work only in a batch mode of processing of the "
                                         "projects.\nIf you do not use a batch mode, do not pay attention to "
                                         "parameters mentioned below."),
                          page);
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto* layout = new QVBoxLayout;
  layout->addWidget(note);
  layout->addWidget(MakeAutoExportGroup(page));
  layout->addWidget(MakePrintGroup(page));
  layout->addStretch(1);
  SetPageLayout(page, layout, 5);
  return page;
}

QWidget* TfmWizard::MakeAutoExportGroup(QWidget* parent) {
  auto* group = new QGroupBox(tr(" Auto Export "), parent);
  group->setObjectName(QStringLiteral("gbAutoExport"));

  seCount_ = new QSpinBox(group);
  seCount_->setObjectName(QStringLiteral("seCount"));
  seCount_->setRange(1, 100);
  connect(seCount_, &QSpinBox::valueChanged, this, [this](int value) {
    if (!loading_) settings_.SetExportCountText(std::to_string(value));
  });
  seDif_ = new QSpinBox(group);
  seDif_->setObjectName(QStringLiteral("seDif"));
  seDif_->setRange(5, 100);
  seDif_->setSingleStep(5);
  connect(seDif_, &QSpinBox::valueChanged, this, [this](int value) {
    if (!loading_) settings_.SetExportDifText(std::to_string(value));
  });

  // The folder stays as typed: one that does not exist is marked, and
  // Create (or closing the options) asks to make it.
  deExp_ = new TFolderField(QStringLiteral("deExp"), group);
  deExp_->Resolve = [this](const QString& text) -> std::filesystem::path {
    const auto stored = ToCp1251(text);
    if (!stored || stored->empty()) return {};
    const std::filesystem::path folder = FsPath(*stored);
    const std::string project = ProjectFileName ? ProjectFileName() : std::string();
    if (folder.is_relative() && project.empty()) return {};  // taken beside a file not yet saved
    return ExportFolder(*stored, NativePath(project));
  };
  connect(deExp_, &TFolderField::Edited, this, [this](const QString& text) {
    if (auto value = ToCp1251OrRefuse(this, text))
      settings_.SetExportDir(std::move(*value));
    else
      deExp_->SetText(FromCp1251(settings_.ExportDir()));  // the refused character is taken back
  });

  // The first programs' four formats side by side, each with its check box.
  cbFMT_ = new QListWidget(group);
  cbFMT_->setObjectName(QStringLiteral("cbFMT"));
  cbFMT_->setFlow(QListView::LeftToRight);
  cbFMT_->setSpacing(6);
  cbFMT_->setFixedHeight(OneRowHeight(*cbFMT_));
  cbFMT_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AddKindItems(cbFMT_, ksFormats);

  seVer_ = new QSpinBox(group);
  seVer_->setObjectName(QStringLiteral("seVer"));
  seVer_->setRange(6, 15);
  // The CorelDraw version dialog follows the setting.
  connect(seVer_, &QSpinBox::valueChanged, this, [this](int value) {
    if (!loading_) settings_.SetExportCDRVersionText(std::to_string(value));
  });

  // The numbers beside their long captions; the folder and the formats
  // beside short ones, so that they get the group's width.
  auto* numbers = new QFormLayout;
  numbers->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  numbers->addRow(tr("Results count for the project"), seCount_);
  numbers->addRow(tr("Results difference for the project (%)"), seDif_);
  numbers->addRow(tr("CorelDraw version for Corel Script format (.csc)"), seVer_);
  auto* places = new QFormLayout;
  places->addRow(tr("Directory"), deExp_);
  places->addRow(tr("Formats"), cbFMT_);
  auto* layout = new QVBoxLayout(group);
  layout->addLayout(numbers);
  layout->addLayout(places);
  return group;
}

void TfmWizard::LoadBatchControls() {
  seCount_->setValue(settings_.ExportCount());
  seDif_->setValue(settings_.ExportDif());
  deExp_->SetText(FromCp1251(settings_.ExportDir()));
  LoadKindItems(cbFMT_);
  seVer_->setValue(settings_.ExportCDRVersion());
  LoadPrintControls();
}

void TfmWizard::done(int result) {
  // The options form ends by its close box, which rejects.
  const bool ending = result == QDialog::Accepted || !buttonRow_->isVisible();
  if (ending && !deExp_->ConfirmExists()) {
    pages_->setCurrentIndex(pages_->indexOf(batchPage_));
    UpdateButtons();
    return;
  }
  QDialog::done(result);
}

}  // namespace wl
