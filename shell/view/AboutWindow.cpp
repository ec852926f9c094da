/*
 * Builds the About dialog and draws the application's icon in code, without an image file.
 * ShowSplash() and an ordinary modal showing use the same dialog and differ only in the timer. The
 * timer and the OK button both call accept(), which leads to done(), and there the timer is
 * stopped.
 */
#include "AboutWindow.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <string_view>

#include "ProjectSettings.h"
#include "QtText.h"
#include "Version.h"

namespace wl {
namespace {

// The program's description as the build names it, marked for translation.
constexpr const char* kDescription = QT_TRANSLATE_NOOP("TfmAbout", "Wordloom scanword composer");
// The translation macro needs a literal, so the description is written out here a second time. The
// build stops if it differs from kFileDescription.
static_assert(std::string_view(kDescription) == kFileDescription, "the description the About window translates");

// The version text, its description in the user's language.
QString ShownVersionText() {
  return QStringLiteral("%1 %2").arg(QLatin1String(kFileVersion), TfmAbout::tr(kDescription));
}

}  // namespace

QIcon ApplicationIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) {
      const bool clue = (x + y) % 2 == 0;
      painter.setBrush(clue ? QColor(166, 202, 240) : QColor(255, 255, 0));
      // Cells of 9 pixels stand 10 apart, starting at 1, 11 and 21, so the last ends within the 32
      // pixels.
      painter.drawRoundedRect(QRect(1 + x * 10, 1 + y * 10, 9, 9), 2, 2);
    }
  return pixmap;
}

TfmAbout::TfmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmAbout"));
  setWindowTitle(tr("About"));
  setModal(true);
  auto* icon = new QLabel(this);
  icon->setPixmap(ApplicationIcon().pixmap(32, 32));
  auto* version = new QLabel(ShownVersionText(), this);
  version->setObjectName(QStringLiteral("lbVersion"));
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addWidget(version, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  splashTimer_ = new QTimer(this);
  splashTimer_->setSingleShot(true);
  splashTimer_->setInterval(900);
  splashTimer_->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire up to 5 % early
  connect(splashTimer_, &QTimer::timeout, this, &QDialog::accept);
}

void TfmAbout::ShowSplash() {
  // Started first, because exec() returns only when the dialog is closed.
  splashTimer_->start();
  exec();
}

void TfmAbout::done(int result) {
  splashTimer_->stop();  // a later showing waits for OK
  QDialog::done(result);
}

}  // namespace wl
