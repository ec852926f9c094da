#include "SourceWindow.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "QtText.h"

namespace wl {

TfmSource::TfmSource(QWidget* parent) : QDialog(parent, Qt::Tool) {
  setWindowTitle(tr("Project source"));
  setModal(true);
  meSource_ = new QPlainTextEdit(this);
  meSource_->setObjectName(QStringLiteral("meSource"));
  meSource_->setReadOnly(true);
  meSource_->setLineWrapMode(QPlainTextEdit::NoWrap);
  meSource_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(meSource_);
  resize(636, 374);
}

void TfmSource::SetLines(const std::vector<std::string>& lines) {
  QStringList text;
  text.reserve(static_cast<qsizetype>(lines.size()));
  for (const auto& line : lines) text << FromCp1251(line);
  meSource_->setPlainText(text.join(QLatin1Char('\n')));
}

void TfmSource::ShowLines(const std::vector<std::string>& lines) {
  SetLines(lines);
  exec();
}

QString TfmSource::Text() const { return meSource_->toPlainText(); }

}  // namespace wl
