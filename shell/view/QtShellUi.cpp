#include "QtShellUi.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QStandardPaths>

#include <iostream>

#include "AboutWindow.h"
#include "EditWordDialog.h"
#include "MainWindow.h"
#include "Messages.h"
#include "PictureWindow.h"
#include "PrintOptions.h"
#include "QtText.h"
#include "SourceWindow.h"
#include "Text1251.h"
#include "VersionDialog.h"
#include "Wizard.h"

namespace wl {
namespace {

void Report(const char* kind, const std::string& text) { std::cerr << kind << ": " << TerminalText(text) << "\n"; }

// "Caption|*.ext|..." as the dialog's name filters and their extensions.
struct TFilters {
  QStringList Names;
  QStringList Extensions;
};
TFilters ParseFilter(const std::string& filter) {
  const QStringList parts = FromCp1251(filter).split(QLatin1Char('|'));
  TFilters result;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // The captions in the user's language, the patterns as they are.
    const QString name = QCoreApplication::translate("Dialogs", parts[i].toUtf8().constData());
    result.Names << QStringLiteral("%1 (%2)").arg(name, parts[i + 1]);
    QString extension = parts[i + 1].section(QLatin1Char(';'), 0, 0);
    extension.remove(QStringLiteral("*."));
    result.Extensions << extension;
  }
  return result;
}

// Qt's own file dialog that refuses, while it stays open, a name whose
// folder does not exist, or a file that does not exist (when the caller
// requires them).
class TCheckingFileDialog : public QFileDialog {
public:
  TCheckingFileDialog(QWidget* parent, const QString& title, const TFileDialog& dialog)
      : QFileDialog(parent, title), folderMustExist_(dialog.FolderMustExist), fileMustExist_(dialog.FileMustExist) {}

protected:
  void accept() override {
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
      const QFileInfo file(files.first());
      const QString folder = QDir::toNativeSeparators(file.absolutePath());
      if (folderMustExist_ && !QFileInfo(folder).isDir()) return Refuse(msgFolderMissing, folder);
      if (fileMustExist_ && !file.isFile()) return Refuse(msgFileMissing, QDir::toNativeSeparators(files.first()));
    }
    QFileDialog::accept();
  }

private:
  void Refuse(int message, const QString& name) {
    QString text = FromCp1251(Message(message));
    if (const qsizetype at = text.indexOf(QStringLiteral("%s")); at >= 0) text.replace(at, 2, name);
    QMessageBox::warning(this, TQtShellUi::tr("Warning"), text);
  }

  bool folderMustExist_;
  bool fileMustExist_;
};

}  // namespace

void TQtShellUi::Warn(const std::string& text) {
  if (Unattended) return Report("warning", text);
  QMessageBox::warning(&main_, tr("Warning"), FromCp1251(text));
}

void TQtShellUi::WarnUtf8(const std::string& utf8) {
  if (Unattended) {
    std::cerr << "warning: " << TerminalUtf8(utf8) << "\n";
    return;
  }
  QMessageBox::warning(&main_, tr("Warning"), QString::fromStdString(utf8));
}

bool TQtShellUi::WarnOkCancel(const std::string& text) {
  if (Unattended) return true;
  return QMessageBox::warning(&main_, tr("Warning"), FromCp1251(text), QMessageBox::Ok | QMessageBox::Cancel,
                              QMessageBox::Ok) == QMessageBox::Ok;
}

void TQtShellUi::Inform(const std::string& text) {
  if (Unattended) return Report("information", text);
  QMessageBox::information(&main_, tr("Information"), FromCp1251(text));
}

TAnswer TQtShellUi::AskYesNoCancel(const std::string& text) {
  if (Unattended) return TAnswer::No;
  switch (QMessageBox::question(&main_, tr("Confirm"), FromCp1251(text),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes: return TAnswer::Yes;
    case QMessageBox::No: return TAnswer::No;
    default: return TAnswer::Cancel;
  }
}

void TQtShellUi::ShowError(const std::string& text) {
  if (Unattended) return Report("error", text);
  QMessageBox::critical(&main_, tr("Error"), FromCp1251(text));
}

bool TQtShellUi::ChooseFile(TFileDialog& dialog, bool save) {
  if (Unattended) return false;
  const TFilters filters = ParseFilter(dialog.Filter);
  // Qt's own dialog: it reports a change of file type, which sets the
  // default extension.
  TCheckingFileDialog box(&main_, TranslatedText("Dialogs", dialog.Title), dialog);
  box.setOption(QFileDialog::DontUseNativeDialog);
  box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // An open dialog accepts a name that does not exist: it opens a new
  // project under that name.
  box.setFileMode(QFileDialog::AnyFile);
  box.setNameFilters(filters.Names);
  const int index = std::clamp(dialog.FilterIndex, 1, std::max<int>(1, static_cast<int>(filters.Names.size()))) - 1;
  if (index < filters.Names.size()) box.selectNameFilter(filters.Names[index]);
  box.setDefaultSuffix(FromCp1251(dialog.DefaultExt));
  QObject::connect(&box, &QFileDialog::filterSelected, &box, [&box, &filters](const QString& name) {
    const qsizetype i = filters.Names.indexOf(name);
    if (i >= 0) box.setDefaultSuffix(filters.Extensions[i]);
  });
  // Where the user chose a file last, else the project's folder, else the
  // user's documents.
  QString folder = lastFolder_;
  if (folder.isEmpty()) folder = QFile::decodeName(QByteArray::fromStdString(dialog.Folder));
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
  box.setDirectory(folder);
  if (!dialog.FileName.empty()) box.selectFile(QFile::decodeName(QByteArray::fromStdString(dialog.FileName)));
  // An export's print choices stand under the file names, in the dialog.
  TPrintOptions* print = nullptr;
  if (dialog.Print) {
    print = new TPrintOptions(&box);
    print->SetChoice(*dialog.Print);
    // The export dialog's filters are the kinds, in table order.
    auto pdfChosen = [&box, &filters] {
      const qsizetype i = filters.Names.indexOf(box.selectedNameFilter());
      return i >= 0 && i < static_cast<qsizetype>(kExportFormatCount) &&
             KindRow(static_cast<TOutputKind>(i + 1)).Pages;
    };
    print->SetPdfEnabled(pdfChosen());
    QObject::connect(&box, &QFileDialog::filterSelected, print, [print, pdfChosen] { print->SetPdfEnabled(pdfChosen()); });
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
      grid->addWidget(print, grid->rowCount(), 0, 1, grid->columnCount());
    else
      box.layout()->addWidget(print);
  }
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
  // The system's own name: any character a file name may hold is kept.
  dialog.FileName = QFile::encodeName(QDir::toNativeSeparators(box.selectedFiles().first())).toStdString();
  lastFolder_ = QFileInfo(box.selectedFiles().first()).absolutePath();
  const qsizetype chosen = filters.Names.indexOf(box.selectedNameFilter());
  if (chosen >= 0) dialog.FilterIndex = static_cast<int>(chosen) + 1;
  if (print) *dialog.Print = print->Choice();
  return true;
}

bool TQtShellUi::ChooseOpenFile(TFileDialog& dialog) { return ChooseFile(dialog, false); }

bool TQtShellUi::ChooseSaveFile(TFileDialog& dialog) { return ChooseFile(dialog, true); }

bool TQtShellUi::EditWord(TWordDialogMode mode, std::string& word, std::string& explanation) {
  if (Unattended) return false;
  return main_.EditWordDialog().Execute(mode, word, explanation);
}

TWizardResult TQtShellUi::ShowWizard(TWizardForm form) {
  if (Unattended) return TWizardResult::wrCreate;
  return main_.Wizard().Execute(form);
}

void TQtShellUi::ShowAbout() {
  if (Unattended) return;
  main_.AboutWindow().exec();
}

void TQtShellUi::ShowSource(const std::vector<std::string>& lines) {
  if (Unattended) return;
  main_.SourceWindow().ShowLines(lines);
}

void TQtShellUi::ChooseCDRVersion(int& version) {
  if (Unattended) return;
  version = main_.VersionDialog().Execute(version);
}

bool TQtShellUi::ShowWordPicture(const std::string& path, const std::string& word) {
  return main_.PictureWindow().ShowPicture(FsPath(path), FromCp1251(word), main_.WordPictureAnchor());
}

void TQtShellUi::HideWordPicture() { main_.PictureWindow().hide(); }

void TQtShellUi::ProcessEvents() { QCoreApplication::processEvents(); }

void TQtShellUi::TileVertically() { main_.TileVertically(); }

void TQtShellUi::OpenExternally(const std::string& file) {
  if (Unattended) return;
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(file))));
}

}  // namespace wl
