#include "PreviewWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QVBoxLayout>

#include "QtText.h"

namespace wl {

QString MetafileMimeType(TOutputKind kind) {
  return kind == okWmf ? QStringLiteral("image/x-wmf") : QStringLiteral("image/x-emf");
}

// The print kinds' files go to the clipboard as themselves too.
QString DocumentMimeType(TOutputKind kind) {
  switch (kind) {
    case okPdf: return QStringLiteral("application/pdf");
    case okSvg: return QStringLiteral("image/svg+xml");
    default: return QStringLiteral("application/json");
  }
}

TfmView::TfmView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fmView"));
  setWindowTitle(tr("Preview"));
  image_ = new QLabel;
  image_->setObjectName(QStringLiteral("imPreview"));
  image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll_ = new QScrollArea(this);
  scroll_->setWidget(image_);
  scroll_->setWidgetResizable(false);
  scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Base);

  pmView_ = new QMenu(this);
  QAction* copy = pmView_->addAction(tr("Copy to clipboard"));
  copy->setObjectName(QStringLiteral("miCopy"));
  connect(copy, &QAction::triggered, this, [this] { CopyToClipboard(); });
  image_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(image_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& point) { pmView_->popup(image_->mapToGlobal(point)); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_);
}

void TfmView::ShowPicture(const TPicture& picture, const QImage& screen, const std::string& caption) {
  picture_ = &picture;
  screen_ = screen;
  image_->setPixmap(QPixmap::fromImage(screen_));
  image_->resize(screen_.size());
  // "Preview.emf": the word in the user's language, the kind as it is.
  QString title = FromCp1251(caption);
  const QString english = QStringLiteral("Preview");
  if (title.startsWith(english)) title.replace(0, english.size(), tr("Preview"));
  setWindowTitle(title);
}

QMimeData* TfmView::ClipboardData() const {
  if (!picture_ || screen_.isNull()) return nullptr;
  auto* data = new QMimeData;
  if (picture_->Kind != okBmp && !picture_->Metafile.empty())
    data->setData(MetafileMimeType(picture_->Kind),
                  QByteArray(picture_->Metafile.data(), static_cast<qsizetype>(picture_->Metafile.size())));
  if (!picture_->Document.empty())
    data->setData(DocumentMimeType(picture_->Kind),
                  QByteArray(picture_->Document.data(), static_cast<qsizetype>(picture_->Document.size())));
  // Every kind also goes as an image, for programs that take no metafile.
  data->setImageData(picture_->Kind == okBmp ? picture_->Bitmap : screen_);
  return data;
}

void TfmView::CopyToClipboard() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return;
  if (QMimeData* data = ClipboardData()) clipboard->setMimeData(data);
}

}  // namespace wl
