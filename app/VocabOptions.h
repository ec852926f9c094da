#pragma once
// The options every sub-command that works on a vocabulary shares, and the
// vocabulary they select, prepared the way a build would prepare it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ConsoleUserInterface.h"
#include "ProjectSettings.h"
#include "Vocabulary.h"

namespace CLI {
class App;
}

namespace wl {
class TShell;
struct TBatchContext;
}

namespace wl::cli {

struct TVocabOptions {
  std::string VocabFile;  // as typed (a native name); empty for the built-in vocabulary
  int Rows = 0;           // the start values of the settings until parsed
  int Cols = 0;
  int MaxLength = 0;
  bool Econom = false;
  bool LetterTree = false;  // index with the letter tree instead of the word index
  TVocabularyFormat Format = vfDetect;  // of the --vocab file's lines
  TBuiltinList Builtin = blStandard;

  TIndexKind IndexKind() const { return LetterTree ? TIndexKind::ikLetterTree : TIndexKind::ikWordIndex; }
};

// The word history options of build and batch: --history FILE, and
// --history-last N or --history-days D.
struct THistoryOptions {
  std::string File;  // as typed (a native name)
  int Last = 0;
  int Days = 0;
  // The span they choose, or none (each project's own).
  std::optional<THistorySpan> Span() const;
};
void AddHistoryOptions(CLI::App& command, THistoryOptions& options);

// --theme FILE on build and batch: the theme words every project places.
void AddThemeOption(CLI::App& command, std::string& file);

// Adds --vocab, --vocab-format, --rows, --cols, --max-length, --econom and --letter-tree to
// a sub-command.
void AddVocabOptions(CLI::App& command, TVocabOptions& options);

// The start-value settings with the options applied.
TProjectSettings SettingsFromOptions(const TVocabOptions& options);

// The directory of the running program (data/voc.txt lies beside it).
std::filesystem::path ProgramDirectory();

// A vocabulary created from the settings, as a new project's would be,
// building the index of the options' kind. A file that cannot be read is
// an error here: the message has been shown and CLI::RuntimeError(1) is
// thrown.
std::unique_ptr<TVocabulary> CreateVocabulary(const TProjectSettings& settings, const TVocabOptions& options,
                                              TBranchCounter& counter, TConsoleUserInterface& ui);
// Prepares it; a vocabulary that cannot be indexed has been reported and
// CLI::RuntimeError(1) is thrown.
void PrepareVocabulary(TVocabulary& vocabulary, const TProjectSettings& settings, TPreparationProgress& progress);

// Opens a project file through the shell's Open command, as a batch run
// does (nothing asks); the shell stays in that batch run, with batch as its
// context, until it ends. A file that cannot be read, or that stops with an
// error, has been reported and CLI::RuntimeError(1) is thrown.
void OpenProjectFile(TShell& shell, TBatchContext& batch, const std::string& file, TConsoleUserInterface& ui);

}  // namespace wl::cli
