// The wizard's Batch page: the auto-export options that a batch run reads
// from each project (how many results, how different, where, in which
// formats, and the CorelDraw version of the scripts).

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <filesystem>

#include "Messages.h"
#include "QtText.h"
#include "Text1251.h"
#include "Wizard.h"

namespace wl {
namespace {

bool FolderExists(const std::string& storedPath) {
  std::error_code ec;
  return std::filesystem::is_directory(FsPath(storedPath), ec);
}

}  // namespace

QWidget* TfmWizard::MakeBatchPage() {
  auto* page = new QWidget;
  AddStepLabel(page, 5);
  auto* note = new QLabel(tr("Attention! These options work only in a batch mode of processing of the "
                                         "projects.\nIf you do not use a batch mode, do not pay attention to "
                                         "parameters mentioned below."),
                          page);
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(note);
  layout->addWidget(MakeAutoExportGroup(page));
  layout->addWidget(MakePrintGroup(page));
  layout->addStretch(1);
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

  deExp_ = new QLineEdit(group);
  deExp_->setObjectName(QStringLiteral("deExp"));
  connect(deExp_, &QLineEdit::editingFinished, this, [this] { TakeExportDir(); });
  auto* browse = new QPushButton(QStringLiteral("..."), group);
  browse->setObjectName(QStringLiteral("btExportDir"));
  browse->setAutoDefault(false);
  browse->setFixedWidth(28);
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString name = QFileDialog::getExistingDirectory(this, QString(), deExp_->text());
    if (name.isEmpty()) return;
    deExp_->setText(QDir::toNativeSeparators(name));
    TakeExportDir();
  });
  auto* dirRow = new QHBoxLayout;
  dirRow->addWidget(deExp_, 1);
  dirRow->addWidget(browse);

  // The first programs' four formats side by side, each with its check box.
  cbFMT_ = new QListWidget(group);
  cbFMT_->setObjectName(QStringLiteral("cbFMT"));
  cbFMT_->setFlow(QListView::LeftToRight);
  cbFMT_->setSpacing(6);
  cbFMT_->setFixedHeight(28);
  cbFMT_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AddKindItems(cbFMT_, ksFormats);

  seVer_ = new QSpinBox(group);
  seVer_->setObjectName(QStringLiteral("seVer"));
  seVer_->setRange(6, 15);
  // The CorelDraw version dialog follows the setting.
  connect(seVer_, &QSpinBox::valueChanged, this, [this](int value) {
    if (!loading_) settings_.SetExportCDRVersionText(std::to_string(value));
  });

  // The numbers under their long captions; the folder and the formats
  // under short ones, so that they get the group's width.
  auto* numbers = new QFormLayout;
  numbers->addRow(tr("Results count for the project"), seCount_);
  numbers->addRow(tr("Results difference for the project (%)"), seDif_);
  numbers->addRow(tr("CorelDraw vesion for Corel Script format (.csc)"), seVer_);
  auto* places = new QFormLayout;
  places->addRow(tr("Directory"), dirRow);
  places->addRow(tr("Formats"), cbFMT_);
  auto* layout = new QVBoxLayout(group);
  layout->addLayout(numbers);
  layout->addLayout(places);
  return group;
}

void TfmWizard::LoadBatchControls() {
  seCount_->setValue(settings_.ExportCount());
  seDif_->setValue(settings_.ExportDif());
  deExp_->setText(FromCp1251(settings_.ExportDir()));
  LoadKindItems(cbFMT_);
  seVer_->setValue(settings_.ExportCDRVersion());
  LoadPrintControls();
}

void TfmWizard::TakeExportDir() {
  const QString shown = FromCp1251(settings_.ExportDir());
  if (deExp_->text() == shown) return;
  auto value = ToCp1251OrRefuse(this, deExp_->text());
  if (value && !FolderExists(*value)) {
    // A batch run writes into this folder and does not make it. The field
    // losing the focus to the message must not ask a second time.
    const QSignalBlocker quiet(deExp_);
    QMessageBox::warning(this, tr("Warning"),
                         FromCp1251(FormatMessage(Message(msgFolderMissing), {*value})));
    value.reset();
  }
  if (value)
    settings_.SetExportDir(std::move(*value));
  else
    deExp_->setText(shown);
}

}  // namespace wl
