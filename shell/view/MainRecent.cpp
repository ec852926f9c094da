// The File menu's recent projects, kept in the user's settings (QSettings)
// from one run to the next, and the files dropped on the main window.

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <memory>

#include "BatchWindow.h"
#include "MainWindow.h"
#include "Mnemonics.h"
#include "QtText.h"
#include "Shell.h"

namespace wl {
namespace {

const QString kRecentKey = QStringLiteral("RecentProjects");

std::string Native(const QString& name) { return QFile::encodeName(name).toStdString(); }
QString Shown(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }

// The first local file of a drag, if it is one the window takes.
std::optional<std::string> DroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return std::nullopt;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    const std::string file = Native(url.toLocalFile());
    if (DroppedFileKind(file) != TDroppedFile::dfOther) return file;
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<QSettings> TfmMain::UserSettings() const {
  if (!options_.SettingsFile.isEmpty())
    return std::make_unique<QSettings>(options_.SettingsFile, QSettings::IniFormat);
  return std::make_unique<QSettings>(QStringLiteral("Wordloom"), QStringLiteral("Wordloom"));
}

void TfmMain::LoadRecentProjects() {
  std::vector<std::string> files;
  for (const QString& name : UserSettings()->value(kRecentKey).toStringList()) files.push_back(Native(name));
  recent_ = TRecentProjects(std::move(files));
  UpdateRecentMenu();
}

void TfmMain::SaveRecentProjects() {
  QStringList names;
  for (const std::string& file : recent_.Files()) names << Shown(file);
  UserSettings()->setValue(kRecentKey, names);
}

void TfmMain::ProjectUsed(const std::string& file) {
  recent_.Add(file);
  SaveRecentProjects();
  UpdateRecentMenu();
}

void TfmMain::UpdateRecentMenu() {
  if (!recentMenu_) return;
  recentMenu_->clear();
  int number = 1;
  for (const std::string& file : recent_.Files()) {
    const QString name = Shown(file);
    QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(QFileInfo(name).fileName()));
    item->setStatusTip(name);
    item->setToolTip(name);
    connect(item, &QAction::triggered, this, [this, file] { OpenRecent(file); });
  }
  recentMenu_->menuAction()->setEnabled(!recent_.Files().empty());
}

void TfmMain::OpenRecent(const std::string& file) {
  if (shell_->OpenFile(file)) return;
  // A file that is gone leaves the list (the shell has said so).
  if (!QFileInfo(Shown(file)).isFile()) {
    recent_.Remove(file);
    SaveRecentProjects();
    UpdateRecentMenu();
  }
}

void TfmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedFile(event->mimeData())) event->acceptProposedAction();
}

void TfmMain::dropEvent(QDropEvent* event) {
  const auto file = DroppedFile(event->mimeData());
  if (!file) return;
  event->acceptProposedAction();
  // After the drop has ended: the commands may show dialogs.
  QTimer::singleShot(0, this, [this, name = *file] { OpenDropped(name); });
}

void TfmMain::OpenDropped(const std::string& file) {
  switch (DroppedFileKind(file)) {
    case TDroppedFile::dfProject: return OpenRecent(file);
    case TDroppedFile::dfBatch: return batch_.Window->OpenBatchFile(file);
    case TDroppedFile::dfVocabulary: return shell_->NewWithVocabulary(file);
    case TDroppedFile::dfOther: return;
  }
}

}  // namespace wl
