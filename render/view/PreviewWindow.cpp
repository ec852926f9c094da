/*
 * Shows a rendered picture in a scrolling label and offers it to the clipboard. ShowPicture sets
 * the state that ClipboardData later reads, and CopyToClipboard, run from the pop-up menu, passes
 * the result on.
 */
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
  // Only the address is kept, so the caller must keep the picture alive until the next ShowPicture
  // or for as long as copying is possible. The screen image is held by value.
  picture_ = &picture;
  screen_ = screen;
  image_->setPixmap(QPixmap::fromImage(screen_));
  // The scroll area does not resize its widget, so the label must take the new size itself for the
  // scroll bars to fit.
  image_->resize(screen_.size());
  // "Preview.emf": the word in the user's language, the kind as it is.
  QString title = FromCp1251(caption);
  const QString english = QStringLiteral("Preview");
  if (title.startsWith(english)) title.replace(0, english.size(), tr("Preview"));
  setWindowTitle(title);
}

// The caller owns the returned object.
QMimeData* TfmView::ClipboardData() const {
  if (!picture_ || screen_.isNull()) return nullptr;
  auto* data = new QMimeData;
  // The file itself in its own form (a script: the metafile drawn beside it).
  const std::string& bytes = picture_->Drawing.empty() ? picture_->Bytes : picture_->Drawing;
  const char* type = KindRow(picture_->Kind).ClipboardType;
  // A kind without a clipboard type, or a picture without bytes, goes as an image only.
  if (*type != '\0' && !bytes.empty())
    data->setData(QString::fromLatin1(type), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // Every kind also goes as an image, for programs that take no metafile.
  data->setImageData(picture_->Raster ? *picture_->Raster : screen_);
  return data;
}

void TfmView::CopyToClipboard() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return;
  // The clipboard takes ownership of the data; when there is no picture its contents stay
  // untouched.
  if (QMimeData* data = ClipboardData()) clipboard->setMimeData(data);
}

}  // namespace wl
