#pragma once
// The open project without its windows, in the order it is processed:
//
//   1. the settings and the word list: the vocabulary the settings name,
//      then, for a project file, what the file holds;
//   2. the prepared vocabulary: normalised words, word records and the
//      word index the engine looks words up in;
//   3. the prepared grid and its build, whose outcome is the one answer to
//      "is there a finished scanword";
//   4. the rendering of that result in an output kind at a cell size;
//   5. the export of a rendering to a file, for one file or for a batch's
//      auto-export names.
//
// Errors of the input leave as exceptions that carry the file name and the
// reason (TFileError, TProjectFileError); the shell turns each into one
// message at the command's edge. The project never asks the user anything.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Appearance.h"
#include "Engine.h"
#include "Picture.h"
#include "PreparationProgress.h"
#include "ProjectSettings.h"
#include "Vocabulary.h"

namespace wl {

class TTextMeasure;

// The settings' PDF page.
TPageSetup PageSetupOf(const TProjectSettings& settings);

class TProject {
public:
  TProject(TProjectSettings& settings, const TAppearanceSettings& appearance);
  ~TProject();
  TProject(const TProject&) = delete;
  TProject& operator=(const TProject&) = delete;

  // ---- 1. Settings and word list ---------------------------------------------
  TProjectSettings& Settings() { return settings_; }
  // The vocabulary the settings name, every entry checked; a file that
  // cannot be read leaves the built-in words and says so in the report.
  const TLoadReport& LoadVocabulary();
  // What the last LoadVocabulary had to say.
  const TLoadReport& LoadReport() const { return loadReport_; }
  // Null until LoadVocabulary.
  TVocabulary* Vocabulary() { return vocabulary_.get(); }
  const TVocabulary* Vocabulary() const { return vocabulary_.get(); }
  // A project file into the settings and the word list, as Open reads it;
  // its warnings are appended to warnings. Throws TFileError or
  // TProjectFileError; what was read (and warned of) before an error stays.
  // bytes: the file's, when they were read before; null reads the file.
  void ReadFile(const std::filesystem::path& file, std::vector<std::string>& warnings,
                const std::string* bytes = nullptr);
  void SaveFile(const std::filesystem::path& file) const;
  // The lines saving would write.
  std::vector<std::string> FileLines() const;

  // ---- 2. Vocabulary -----------------------------------------------------------
  // Discards what the vocabulary had prepared and prepares it again for the
  // current settings; this is where the replacements, the longest word and
  // the grid size reach the word index.
  const TVocabulary& PrepareVocabulary(TPreparationProgress& progress);

  // ---- 3. Grid and build ---------------------------------------------------------
  // Words, as the index spells them, that the next PrepareGrid leaves out
  // of the fill (the word history's).
  void SetLeftOutWords(std::set<std::string> words) { leftOut_ = std::move(words); }
  // The theme words the next PrepareGrid takes for magazine mode to place.
  void SetThemeWords(std::vector<TThemeWord> words) { themeWords_ = std::move(words); }
  // The words of the finished scanword, as the index spells them, in entry
  // order; none without a result.
  std::vector<std::string> ResultWords() const;
  // A new engine that takes the grid size and the limits from the settings
  // and prepares its grid on the vocabulary as last prepared. The previous
  // build's outcome is forgotten.
  TEngine& PrepareGrid();
  // Null until PrepareGrid.
  TEngine* Engine() { return engine_.get(); }
  const TEngine* Engine() const { return engine_.get(); }
  // One build run in the settings' fill mode: a prepared grid goes on from
  // where the last run left it.
  TBuildOutcome Build(TBuildHost& host);
  // The grid's checked words in the word list: free again before a build
  // or a reset, used once a build is over. Either does nothing without a
  // vocabulary and a grid.
  void ClearUsedMarks();
  void MarkUsedWords();
  // Marks the letters of the grid that touch without forming a word.
  void MarkBadJoins();
  // How the last build since PrepareGrid ended; none before the first.
  std::optional<TBuildOutcome> LastBuild() const { return lastBuild_; }
  // There is a finished scanword: the last build completed.
  bool HasResult() const { return lastBuild_ == TBuildOutcome::boComplete; }

  // ---- 4. Rendering ----------------------------------------------------------------
  // The grid drawn in kind at cell size a (the script names cdrVersion);
  // none while there is no grid. A PDF takes the settings' page.
  std::optional<TPicture> Render(TOutputKind kind, int a, int cdrVersion) const;
  // The files of kind for the variants (RenderVariants), a PDF on page;
  // none while there is no grid.
  std::vector<TVariantFile> RenderVariants(TOutputKind kind, int a, int cdrVersion, TExportVariants variants,
                                           const TPageSetup& page) const;

  // ---- 5. Export ---------------------------------------------------------------------
  // Writes a rendering to its file. Throws TFileError.
  void Export(const TPicture& picture, const std::filesystem::path& file) const;
  // Renders each kind the settings' ExportFormats enable, in the order bmp,
  // wmf, emf, csc, pdf, svg, ipuz, in the settings' variants (the key's
  // file with kKeySuffix when both are made), and exports it under its
  // auto-export name in target.Folder (the exchange files only of a
  // finished scanword); written gets
  // each rendering and its file (a native name) once it is written. A file that cannot be
  // written ends it with TFileError (the kinds after it are not written).
  void AutoExport(const TAutoExportTarget& target, int cdrVersion,
                  const std::function<void(const TPicture&, const std::string&)>& written) const;

private:
  // What a rendering reads; the grid exists.
  TRenderInput RenderInput() const;
  TScriptHeader HeaderOf(int cdrVersion, const TPageSetup& page) const;

  TProjectSettings& settings_;
  const TAppearanceSettings& appearance_;
  // Counts the pattern branches of every letter tree of this project (the
  // index kind that only the comparison with the word index chooses).
  TBranchCounter branchCounter_;
  std::unique_ptr<TVocabulary> vocabulary_;
  TLoadReport loadReport_;
  std::set<std::string> leftOut_;
  std::vector<TThemeWord> themeWords_;
  std::unique_ptr<TEngine> engine_;
  std::optional<TBuildOutcome> lastBuild_;
  mutable std::unique_ptr<TTextMeasure> measure_;  // made at the first rendering
};

}  // namespace wl
