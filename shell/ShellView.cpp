// The preview's side of the shell: its activation, rendering, zoom, the
// View and Export commands and the batch's automatic export.

#include <algorithm>

#include "GuiApplication.h"
#include "Messages.h"
#include "QtTextMeasure.h"
#include "Shell.h"
#include "Text1251.h"

namespace wl {
namespace {

constexpr int kMaxZoomInCellSize = 100;
constexpr int kMinZoomOutCellSize = 30;

std::string KindText(TOutputKind kind) { return std::string(".") + KindExtension(kind); }

}  // namespace

void TShell::CreatePreview() {
  if (outputKind_.empty()) outputKind_ = ".emf";
  preview_ = std::make_unique<TPreviewDocument>();
  creationOrder_.push_back(TDocumentKind::dkPreview);
  if (events_.DocumentCreated) events_.DocumentCreated(TDocumentKind::dkPreview);
  cellSize_ = kNominalCellSize;
  RenderPreview();
  SetActiveDocument(TDocumentKind::dkPreview);
}

void TShell::ActivatePreview() {
  if (!scheme_ || building_ || buildCommand_) return;
  commands_.SetEnabled({TCommandId::ZoomIn, TCommandId::ZoomOut, TCommandId::FileExport}, true);
  commands_.SetVisible({TCommandId::ZoomIn, TCommandId::ZoomOut, TCommandId::FormatAction}, true);
  commands_.SetViewMenuEnabled(true);
}

void TShell::DeactivatePreview() {
  commands_.SetVisible({TCommandId::ZoomIn, TCommandId::ZoomOut, TCommandId::RefreshView, TCommandId::FormatAction},
                       false);
  commands_.SetViewMenuEnabled(false);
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
  preview_->Caption = "Preview" + outputKind_;
  if (scheme_) {
    if (!measure_) {
      EnsureGuiApplication();
      measure_ = std::make_unique<TQtTextMeasure>();
    }
    static const TWordList kNoWords;
    const TGridModel& grid = scheme_->Engine.Model();
    const TWordList& words = vocabulary_ ? vocabulary_->Vocabulary.List() : kNoWords;
    const TRenderInput input{grid, appearance_.Values(), WordListEntryText(grid, words)};
    const TScriptHeader header{settings_.ProjectName(), cdrVersion_};
    if (auto picture = RenderPicture(input, header, *measure_, cellSize_, outputKind_)) {
      preview_->Picture = std::move(*picture);
      // A window shows a metafile through a raster drawing of the same
      // picture (made only when a window follows the preview).
      if (events_.PreviewChanged)
        preview_->Screen = preview_->Picture.Kind == okBmp
                               ? preview_->Picture.Bitmap
                               : RenderPicture(input, header, *measure_, cellSize_, okBmp).Bitmap;
    }
  }
  if (events_.PreviewChanged) events_.PreviewChanged();
}

void TShell::ViewCommand() {
  if (outputKind_.empty()) outputKind_ = ".emf";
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
  exportDialog_.FileName.clear();
  exportDialog_.Title = "Save as";
  if (!ui_.ChooseSaveFile(exportDialog_)) return;
  const auto kind = static_cast<TOutputKind>(std::clamp(exportDialog_.FilterIndex, 1, 4));
  exportDialog_.DefaultExt = KindExtension(kind);
  const std::string kindText = KindText(kind);
  if (!SameTextLatin(outputKind_, kindText)) {
    if (preview_) DestroyDocument(TDocumentKind::dkPreview);
    outputKind_ = kindText;
  }
  if (kind == okCsc) {
    ui_.ChooseCDRVersion(cdrVersion_);
    if (preview_) RenderPreview();  // the script names the version just chosen
  }
  if (!preview_) ViewCommand();
  SavePicture(preview_->Picture, FsPath(exportDialog_.FileName));
  WarnUnfittedClues(preview_->Picture.UnfittedRiddles);
}

void TShell::BatchExport() {
  exportDialog_.FileName.clear();
  std::vector<std::string> unfitted;  // every kind draws the same riddles
  for (TOutputKind kind : kOutputKinds) {
    if (!settings_.ExportFormat(static_cast<TExportFormat>(kind - 1))) continue;
    exportDialog_.FilterIndex = kind;
    if (preview_) DestroyDocument(TDocumentKind::dkPreview);
    outputKind_ = KindText(kind);
    ViewCommand();
    if (BatchCellSize != cellSize_) {
      cellSize_ = BatchCellSize;
      RenderPreview();
    }
    const std::string& exportDir = BatchExportDir.empty() ? settings_.ExportDir() : BatchExportDir;
    exportDialog_.FileName = AutoExportFileText(exportDir, settings_.GridCols(), settings_.GridRows(), ExportPosition,
                                                ExportResultNumber, kind);
    SavePicture(preview_->Picture, FsPath(exportDialog_.FileName));
    // Listed once written: a file that could not be saved is no result.
    if (events_.Exported) events_.Exported(exportDialog_.FileName);
    if (unfitted.empty()) unfitted = preview_->Picture.UnfittedRiddles;
  }
  WarnUnfittedClues(unfitted);
}

void TShell::WarnUnfittedClues(const std::vector<std::string>& riddles) {
  if (riddles.empty()) return;
  std::string text;
  for (const std::string& riddle : riddles) {
    const std::string warning = FormatMessage(Message(msgClueDoesNotFit), {riddle});
    if (BatchRunning && events_.BatchWarning) events_.BatchWarning(warning);
    text += (text.empty() ? "" : "\n") + warning;
  }
  if (!BatchRunning) ui_.Warn(text);
}

}  // namespace wl
