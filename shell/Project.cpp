#include "Project.h"

#include <cassert>
#include <mutex>

#include "PictureMaker.h"
#include "Files.h"
#include "MarkBadJoins.h"
#include "ProjectFile.h"
#include "Text1251.h"

namespace wl {

TProject::TProject(TProjectSettings& settings, const TAppearanceSettings& appearance)
    : settings_(settings), appearance_(appearance) {}

TProject::~TProject() = default;

// ---- 1. Settings and word list -------------------------------------------------

const TLoadReport& TProject::LoadVocabulary() {
  vocabulary_ = std::make_unique<TVocabulary>(branchCounter_);
  loadReport_ = vocabulary_->Load(settings_);
  return loadReport_;
}

void TProject::ReadFile(const std::filesystem::path& file, std::vector<std::string>& warnings,
                        const std::string* bytes) {
  // The file's words replace the vocabulary's; its own choice of vocabulary
  // is only a setting from now on.
  settings_.SetVocabularyKind(vsBuiltin);
  TWordList* words = vocabulary_ ? &vocabulary_->List() : nullptr;
  if (bytes) return ReadProject(file, *bytes, settings_, words, warnings);
  ReadProject(file, settings_, words, warnings);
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
  // A magazine build after a reset tries a new puzzle: the run count goes on.
  const unsigned magazineRuns = engine_ ? engine_->MagazineRuns() : 0;
  engine_ = std::make_unique<TEngine>();
  engine_->SetMagazineRuns(magazineRuns);
  engine_->TakeOptions(settings_, vocabulary_ ? vocabulary_->Pack() : false);
  if (vocabulary_) {
    TPreparedVocabulary prepared = PreparedVocabularyOf(*vocabulary_);
    prepared.LeftOutWords = &leftOut_;
    prepared.ThemeWords = &themeWords_;
    engine_->Init(settings_, prepared);
  }
  return *engine_;
}

std::vector<std::string> TProject::ResultWords() const {
  std::vector<std::string> words;
  if (!HasResult() || !vocabulary_) return words;
  const auto& flags = engine_->Model().WordFlags;
  const TWordList& list = vocabulary_->List();
  for (std::size_t i = 0; i < flags.size() && i < list.Count(); ++i)
    if (flags[i].Used && !flags[i].Withheld && list[i].Checked) words.emplace_back(vocabulary_->Words()[i].Word());
  return words;
}

TBuildOutcome TProject::Build(TBuildHost& host) {
  assert(engine_ && "the grid is prepared before it is built");
  lastBuild_.reset();  // a run that ends with an error has no outcome
  lastBuild_ = engine_->StepIt(settings_.FillMode(), host);
  return *lastBuild_;
}

void TProject::ClearUsedMarks() {
  if (vocabulary_ && engine_) engine_->EnableUsedMarks(vocabulary_->List());
}

void TProject::MarkUsedWords() {
  if (vocabulary_ && engine_) engine_->DisableUsedMarks(vocabulary_->List());
}

void TProject::MarkBadJoins() {
  assert(engine_ && "the grid is prepared before its joins are marked");
  wl::MarkBadJoins(engine_->PlaceList(), engine_->Model());
}

// ---- 4. Rendering -------------------------------------------------------------------

TRenderInput TProject::RenderInput() const {
  if (!measure_) measure_ = ProgramPictureMaker().MakeMeasure();
  static const TWordList kNoWords;
  const TWordList& words = vocabulary_ ? vocabulary_->List() : kNoWords;
  return TRenderInput{engine_->PlaceList(), appearance_.Values(), WordListEntryText(words)};
}

TScriptHeader TProject::HeaderOf(int cdrVersion, const TPageSetup& page) const {
  return TScriptHeader{settings_.ProjectName(), cdrVersion, settings_.AuthorName(), page};
}

TPageSetup PageSetupOf(const TProjectSettings& settings) {
  return TPageSetup{settings.PdfPage(), settings.PdfMargin(), settings.KeyLayout(), settings.ClueShading(),
                    settings.RiddleFace()};
}

std::optional<TPicture> TProject::Render(TOutputKind kind, int a, int cdrVersion) const {
  if (!engine_ || !engine_->PlaceList().Exists()) return std::nullopt;
  const TRenderInput input = RenderInput();  // makes the measurement first
  return ProgramPictureMaker().Render(input, HeaderOf(cdrVersion, PageSetupOf(settings_)), *measure_, a, kind);
}

std::vector<TVariantFile> TProject::RenderVariants(TOutputKind kind, int a, int cdrVersion,
                                                   TExportVariants variants, const TPageSetup& page) const {
  if (!engine_ || !engine_->PlaceList().Exists()) return {};
  const TRenderInput input = RenderInput();  // makes the measurement first
  return ProgramPictureMaker().RenderVariants(input, HeaderOf(cdrVersion, page), *measure_, a, kind, variants);
}

// ---- 5. Export ------------------------------------------------------------------------

void TProject::Export(const TPicture& picture, const std::filesystem::path& file) const {
  ProgramPictureMaker().Save(picture, file);
}

void TProject::AutoExport(const TAutoExportTarget& target, int cdrVersion,
                          const std::function<void(const TPicture&, const std::string&)>& written) const {
  for (TOutputKind kind : kOutputKinds) {
    if (!settings_.ExportFormat(kind)) continue;
    if (KindRow(kind).FinishedOnly && !HasResult()) continue;
    const std::vector<TVariantFile> files =
        RenderVariants(kind, target.CellSize, cdrVersion, settings_.ExportVariants(), PageSetupOf(settings_));
    if (files.empty()) return;  // no grid: nothing to export
    for (const TVariantFile& variant : files) {
      const std::string file = NativeName(target.Folder / AutoExportName(settings_.GridCols(), settings_.GridRows(),
                                                                         target.Position, target.Result, kind,
                                                                         variant.Suffix));
      // A stop waits until the file is written and told of (a batch
      // worker's list must hold every file it wrote).
      const std::lock_guard<std::recursive_mutex> reporting(FileReplacementLock());
      Export(variant.Picture, NativePath(file));
      if (written) written(variant.Picture, file);
    }
  }
}

}  // namespace wl
