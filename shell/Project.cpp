#include "Project.h"

#include <cassert>

#include "GuiApplication.h"
#include "ProjectFile.h"
#include "QtTextMeasure.h"
#include "Text1251.h"

namespace wl {

TProject::TProject(TProjectSettings& settings, const TAppearanceSettings& appearance)
    : settings_(settings), appearance_(appearance) {}

TProject::~TProject() = default;

// ---- 1. Settings and word list -------------------------------------------------

TVocabulary& TProject::LoadVocabulary(TUserInterface& ui) {
  vocabulary_ = std::make_unique<TVocabulary>(branchCounter_, settings_, ui);
  return *vocabulary_;
}

void TProject::ReadFile(const std::filesystem::path& file, TUserInterface& ui, bool quiet) {
  // The file's words replace the vocabulary's; its own choice of vocabulary
  // is only a setting from now on.
  settings_.SetVocabularyKind(0);
  ReadProject(file, settings_, vocabulary_ ? &vocabulary_->List() : nullptr, ui, quiet);
}

void TProject::SaveFile(const std::filesystem::path& file) const {
  SaveProject(file, settings_, vocabulary_ ? &vocabulary_->List() : nullptr);
}

std::vector<std::string> TProject::FileLines() const {
  std::vector<std::string> lines;
  WriteProject(lines, settings_, vocabulary_ ? &vocabulary_->List() : nullptr);
  return lines;
}

// ---- 2. Vocabulary ------------------------------------------------------------------

const TVocabulary& TProject::PrepareVocabulary(TPreparationProgress& progress) {
  assert(vocabulary_ && "a vocabulary is loaded before it is prepared");
  vocabulary_->FormDestroy();
  vocabulary_->PrepareVocabulary(settings_, progress);
  return *vocabulary_;
}

// ---- 3. Grid and build ------------------------------------------------------------

TEngine& TProject::PrepareGrid() {
  lastBuild_.reset();
  engine_ = std::make_unique<TEngine>();
  engine_->TakeOptions(settings_, vocabulary_ ? vocabulary_->Pack() : false);
  if (vocabulary_) {
    const TVocabulary& v = *vocabulary_;
    engine_->Init(settings_, {&v.List(), &v.Words(), &v.WordCountByLength(), v.Tree(), v.Index()});
  }
  return *engine_;
}

TBuildOutcome TProject::Build(TBuildHost& host) {
  assert(engine_ && "the grid is prepared before it is built");
  lastBuild_.reset();  // a run that ends with an error has no outcome
  lastBuild_ = engine_->StepIt(settings_.WordsFill(), host);
  return *lastBuild_;
}

// ---- 4. Rendering -------------------------------------------------------------------

std::optional<TPicture> TProject::Render(TOutputKind kind, int a, int corelVersion) const {
  if (!engine_ || !engine_->Model().Exists()) return std::nullopt;
  if (!measure_) {
    EnsureGuiApplication();
    measure_ = std::make_unique<TQtTextMeasure>();
  }
  static const TWordList kNoWords;
  const TGridModel& grid = engine_->Model();
  const TWordList& words = vocabulary_ ? vocabulary_->List() : kNoWords;
  const TRenderInput input{grid, appearance_.Values(), WordListEntryText(grid, words)};
  const TScriptHeader header{settings_.ProjectName(), corelVersion};
  return RenderPicture(input, header, *measure_, a, kind);
}

// ---- 5. Export ------------------------------------------------------------------------

void TProject::Export(const TPicture& picture, const std::filesystem::path& file) const {
  SavePicture(picture, file);
}

void TProject::AutoExport(const TAutoExportTarget& target, int corelVersion,
                          const std::function<void(const TPicture&, const std::string&)>& written) const {
  for (TOutputKind kind : kOutputKinds) {
    if (!settings_.ExportFormat(static_cast<TExportFormat>(kind - 1))) continue;
    const std::string file =
        AutoExportFileText(target.ExportDir, settings_.GridCols(), settings_.GridRows(), target.Position,
                           target.Result, kind);
    const std::optional<TPicture> picture = Render(kind, target.CellSize, corelVersion);
    if (!picture) return;  // no grid: nothing to export
    Export(*picture, FsPath(file));
    if (written) written(*picture, file);
  }
}

}  // namespace wl
