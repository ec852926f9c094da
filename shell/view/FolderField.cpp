/*
 * Keeps a typed folder name, the warning under it and the button that makes the folder in step.
 * Typing, browsing, SetText and MakeFolder all end in Check, which resolves the text afresh and
 * sets missing_ and the marks from the disk. edited_ records whether the user or the program set
 * the text last, and ConfirmExists asks only in the first case.
 */
#include "FolderField.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <system_error>

#include "Messages.h"
#include "QtText.h"

namespace wl {
namespace {

QString PathText(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path.string())));
}

// "The folder "..." does not exist." with the folder as the system names it.
QString MissingText(const std::filesystem::path& folder) {
  QString text = FromCp1251(Message(msgFolderMissing));
  // The placeholder is "%s", which QString::arg does not know, so it is replaced by hand; a
  // message without it is shown unchanged.
  if (const qsizetype at = text.indexOf(QStringLiteral("%s")); at >= 0) text.replace(at, 2, PathText(folder));
  return text;
}

}  // namespace

TFolderField::TFolderField(const QString& name, QWidget* parent) : QWidget(parent) {
  edit_ = new QLineEdit(this);
  edit_->setObjectName(name);
  auto* browse = new QToolButton(this);
  browse->setText(QStringLiteral("..."));
  browse->setObjectName(QStringLiteral("bt") + name);
  browse->setToolTip(tr("Choose a folder"));
  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("lbMissing") + name);
  problem_->setWordWrap(true);
  QPalette warning = problem_->palette();
  warning.setColor(QPalette::WindowText, QColor(160, 0, 0));
  problem_->setPalette(warning);
  create_ = new QPushButton(tr("Create folder"), this);
  create_->setObjectName(QStringLiteral("btCreate") + name);
  // In a dialog a push button is auto-default, and Enter in the field could otherwise press this
  // one.
  create_->setAutoDefault(false);
  // Taken before any marking, so that Check can return to these colours.
  normal_ = edit_->palette();

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(edit_, 0, 0);
  layout->addWidget(browse, 0, 1);
  layout->addWidget(problem_, 1, 0);
  layout->addWidget(create_, 1, 1, Qt::AlignTop);
  layout->setColumnStretch(0, 1);
  problem_->hide();
  create_->hide();

  // What is typed stays as typed; only the mark follows it.
  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    edited_ = true;
    emit Edited(text);
    Check();
  });
  connect(browse, &QToolButton::clicked, this, [this] {
    const QString chosen = QFileDialog::getExistingDirectory(this, QString(), edit_->text());
    if (chosen.isEmpty()) return;
    // setText does not emit textEdited, so the steps of the typing handler are repeated here. A
    // cancelled dialog returns an empty name and changes nothing.
    edit_->setText(QDir::toNativeSeparators(chosen));
    edited_ = true;
    emit Edited(edit_->text());
    Check();
  });
  connect(create_, &QPushButton::clicked, this, [this] { MakeFolder(); });
}

QString TFolderField::Text() const { return edit_->text(); }

void TFolderField::SetText(const QString& text) {
  edit_->setText(text);
  edited_ = false;
  Check();
}

// Without a Resolve function the path is empty, and Check then marks nothing.
std::filesystem::path TFolderField::Folder() const {
  return Resolve ? Resolve(edit_->text()) : std::filesystem::path();
}

void TFolderField::Check() {
  const std::filesystem::path folder = Folder();
  std::error_code ec;
  // The error_code overload does not throw: a path that cannot be examined counts as missing, and
  // so does a file of that name.
  missing_ = !folder.empty() && !std::filesystem::is_directory(folder, ec);
  problem_->setText(missing_ ? MissingText(folder) : QString());
  problem_->setVisible(missing_);
  create_->setVisible(missing_);
  QPalette palette = normal_;
  if (missing_) palette.setColor(QPalette::Base, QColor(255, 224, 224));
  edit_->setPalette(palette);
  edit_->setToolTip(problem_->text());
}

bool TFolderField::MakeFolder() {
  const std::filesystem::path folder = Folder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Success is judged by looking again, because create_directories also returns false when the
  // folder is already there.
  Check();
  if (!missing_) return true;
  QMessageBox::warning(this, tr("Warning"),
                       tr("Cannot create the folder \"%1\": %2")
                           .arg(PathText(folder), QString::fromLocal8Bit(ec ? ec.message() : std::string())));
  return false;
}

bool TFolderField::ConfirmExists() {
  Check();
  if (!missing_ || !edited_) return true;
  const auto answer = QMessageBox::question(this, tr("Confirm"), MissingText(Folder()) + QStringLiteral("\n\n") + tr("Create it?"),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
  // A "No" and a failed creation end alike: the focus returns to the field and the caller gets
  // false.
  if (answer == QMessageBox::Yes && MakeFolder()) return true;
  edit_->setFocus();
  return false;
}

}  // namespace wl
