// The preview's side of the shell: its activation, rendering, zoom, the
// View and Export commands and the batch's automatic export.

#include <algorithm>
#include <cstdio>

#include "Messages.h"
#include "Shell.h"
#include "Text1251.h"
#include "Translatable.h"

namespace wl {
namespace {

constexpr int kMaxZoomInCellSize = 100;
constexpr int kMinZoomOutCellSize = 30;

std::string KindText(TOutputKind kind) { return std::string(".") + KindExtension(kind); }

}  // namespace

std::string TShell::OutputKind() const { return outputKind_ ? KindText(*outputKind_) : std::string(); }

void TShell::CreatePreview() {
  if (!outputKind_) outputKind_ = okEmf;
  preview_ = std::make_unique<TPreviewDocument>();
  creationOrder_.push_back(TDocumentKind::dkPreview);
  if (events_.DocumentCreated) events_.DocumentCreated(TDocumentKind::dkPreview);
  cellSize_ = kNominalCellSize;
  RenderPreview();
  SetActiveDocument(TDocumentKind::dkPreview);
}

void TShell::ActivatePreview() {
  if (!scheme_ || building_ || buildCommand_) return;
  exportAvailable_ = true;
  previewCommands_ = true;
  UpdateCommandStates();
}

void TShell::DeactivatePreview() {
  previewCommands_ = false;
  UpdateCommandStates();
}

void TShell::ClosePreviewWindow() {
  if (!preview_) return;
  DeactivatePreview();
  preview_->Minimized = true;
  if (events_.PreviewChanged) events_.PreviewChanged();
}

void TShell::FormatWindowLeft() {
  if (preview_ && active_ != TDocumentKind::dkPreview) DeactivatePreview();
}

void TShell::RenderPreview() {
  if (!preview_) return;
  preview_->Caption = WL_TR("TfmView", "Preview") + OutputKind();
  preview_->PictureStale = true;
  if (events_.PreviewChanged) events_.PreviewChanged();
}

const TPicture& TShell::PreviewPicture() {
  static const TPicture kNone;
  if (!preview_) return kNone;
  TPreviewDocument& preview = *preview_;
  if (preview.PictureStale && project_ && outputKind_) {
    if (auto picture = project_->Render(*outputKind_, cellSize_, cdrVersion_)) {
      preview.Picture = std::move(*picture);
      preview.Screen.reset();
    }
  }
  preview.PictureStale = false;
  return preview.Picture;
}

std::shared_ptr<const QImage> TShell::PreviewScreen() {
  if (!preview_) return nullptr;
  TPreviewDocument& preview = *preview_;
  const TPicture& picture = PreviewPicture();  // a new picture drops the old screen
  if (preview.Screen) return preview.Screen;
  if (picture.Raster) {
    preview.Screen = picture.Raster;
  } else if (project_) {
    // Any other kind is shown through a bitmap of the same picture.
    if (auto raster = project_->Render(okBmp, cellSize_, cdrVersion_)) preview.Screen = std::move(raster->Raster);
  }
  return preview.Screen;
}

void TShell::ViewCommand() {
  if (!outputKind_) outputKind_ = okEmf;
  if (!preview_) return CreatePreview();
  preview_->Minimized = false;
  if (events_.ShowDocument) events_.ShowDocument(TDocumentKind::dkPreview);
  SetActiveDocument(TDocumentKind::dkPreview);
  ResetView();
}

void TShell::ResetView() {
  cellSize_ = kNominalCellSize;
  RenderPreview();
}

void TShell::RefreshView() { RenderPreview(); }

void TShell::Zoom(bool in) {
  if (!preview_) return;
  if (in && cellSize_ < kMaxZoomInCellSize) {
    cellSize_ += cellSize_ / 4;
  } else if (!in && cellSize_ > kMinZoomOutCellSize) {
    cellSize_ -= cellSize_ / 4;
  } else {
    return;
  }
  RenderPreview();
}

void TShell::Export() {
  exportDialog_.Title = WL_TR("Dialogs", "Export");
  exportDialog_.FileName = ProposedName();
  exportDialog_.Folder = ProjectFolder();
  TExportChoice choice{settings_.ExportVariants(), PageSetupOf(settings_)};
  exportDialog_.Print = &choice;
  const bool chosen = ui_.ChooseSaveFile(exportDialog_);
  exportDialog_.Print = nullptr;
  if (!chosen) return;
  const auto kind = static_cast<TOutputKind>(
      std::clamp(exportDialog_.FilterIndex, 1, static_cast<int>(std::size(kOutputKinds))));
  exportDialog_.DefaultExt = KindExtension(kind);
  if (KindRow(kind).FinishedOnly && !project_->HasResult())
    throw TFileError(FormatMessage(Message(msgNoFinishedPuzzle), {exportDialog_.FileName}));
  if (outputKind_ != kind) {
    if (preview_) DestroyDocument(TDocumentKind::dkPreview);
    outputKind_ = kind;
  }
  if (kind == okCsc) {
    ui_.ChooseCDRVersion(cdrVersion_);
    if (preview_) RenderPreview();  // the script names the version just chosen
  }
  if (!preview_) ViewCommand();
  std::vector<std::string> written;
  if (!KindRow(kind).Pages && choice.Variants == TExportVariants() &&
      choice.Page.Shading == settings_.ClueShading() &&
      choice.Page.RiddleFace == settings_.RiddleFace()) {
    // The file gets the picture exactly as shown, at the preview's zoom (a
    // page the dialog chose may differ from the preview's).
    project_->Export(PreviewPicture(), NativePath(exportDialog_.FileName));
    written.push_back(exportDialog_.FileName);
  } else {
    // Each variant drawn afresh at the preview's zoom.
    for (const TVariantFile& file : project_->RenderVariants(kind, cellSize_, cdrVersion_, choice.Variants, choice.Page)) {
      written.push_back(WithSuffix(exportDialog_.FileName, file.Suffix));
      project_->Export(file.Picture, NativePath(written.back()));
      WarnSmallPrint(file.Picture, written.back());
    }
  }
  TellExported(written);
  WarnUnfittedClues(PreviewPicture().UnfittedRiddles);
}

void TShell::TellExported(const std::vector<std::string>& files) {
  if (files.empty() || !events_.StatusMessage) return;
  const std::filesystem::path first = NativePath(files.front());
  events_.StatusMessage(files.size() == 1
                            ? FormatMessage(Message(msgExportedOne), {StoredPath(first)})
                            : FormatMessage(Message(msgExportedMany),
                                            {std::to_string(files.size()), StoredPath(first.parent_path())}));
}

std::filesystem::path TShell::BatchExportFolder() const {
  if (batch_ && !batch_->Export.Folder.empty()) return batch_->Export.Folder;
  return ExportFolder(settings_.ExportDir(), NativePath(fileName_));
}

void TShell::BatchExport() {
  exportDialog_.FileName.clear();
  TAutoExportTarget target = batch_->Export;
  target.Folder = BatchExportFolder();
  bool exported = false;
  std::vector<std::string> unfitted;  // every kind draws the same riddles
  std::exception_ptr error;
  try {
    project_->AutoExport(target, cdrVersion_, [&](const TPicture& picture, const std::string& file) {
      exported = true;
      exportDialog_.FilterIndex = picture.Kind;
      exportDialog_.FileName = file;
      outputKind_ = picture.Kind;
      // Listed once written: a file that could not be saved is no result.
      if (events_.Exported) events_.Exported(file);
      if (unfitted.empty()) unfitted = picture.UnfittedRiddles;
      WarnSmallPrint(picture, file);
    });
  } catch (...) {
    error = std::current_exception();
  }
  if (exported) ShowExportedPreview();
  if (error) std::rethrow_exception(error);
  WarnUnfittedClues(unfitted);
}

void TShell::ShowExportedPreview() {
  if (!preview_) {
    CreatePreview();
  } else {
    preview_->Minimized = false;
    if (events_.ShowDocument) events_.ShowDocument(TDocumentKind::dkPreview);
    if (active_ == TDocumentKind::dkPreview) ActivatePreview();  // as a new preview window would be
    SetActiveDocument(TDocumentKind::dkPreview);
  }
  cellSize_ = batch_->Export.CellSize;
  RenderPreview();
}

void TShell::WarnSmallPrint(const TPicture& picture, const std::string& file) {
  if (!picture.SmallPrint) return;
  const TPrintedClues& clues = *picture.SmallPrint;
  auto points = [](double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    return std::string(text);
  };
  const std::string warning = FormatMessage(
      Message(msgSmallPrint), {file, points(clues.FullPoints), points(clues.HalfPoints), clues.Paper});
  if (BatchRunning() && events_.BatchWarning)
    events_.BatchWarning(warning);
  else
    ui_.Warn(warning);
}

void TShell::WarnUnfittedClues(const std::vector<std::string>& riddles) {
  if (riddles.empty()) return;
  std::string text;
  for (const std::string& riddle : riddles) {
    const std::string warning = FormatMessage(Message(msgClueDoesNotFit), {riddle});
    if (BatchRunning() && events_.BatchWarning) events_.BatchWarning(warning);
    text += (text.empty() ? "" : "\n") + warning;
  }
  if (!BatchRunning()) ui_.Warn(text);
}

void TShell::Notice(const std::string& text) {
  if (!BatchRunning())
    ui_.Warn(text);
  else if (events_.BatchWarning)
    events_.BatchWarning(text);
}

}  // namespace wl
