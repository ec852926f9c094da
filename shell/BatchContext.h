#pragma once
// What a batch run tells the shell's commands it runs.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ExportNames.h"
#include "ProjectSettings.h"
#include "WordHistory.h"

namespace wl {

// What a batch run gives the commands it runs.
struct TBatchContext {
  std::string FileName;  // the project file Open takes (a native name)
  // Its bytes, when the caller has read them already: Open reads them
  // instead of the file.
  std::optional<std::string> FileBytes;
  // Where Export writes the current result. An empty folder is each
  // project's own ExportDir; any other (the command line's choice) takes
  // its place.
  TAutoExportTarget Export;
  // Set by Exit during the run: the runner ends it after the current step.
  bool StopRequested = false;

  // The word history every project uses instead of its own (a native name;
  // empty: each project's), and how far back instead of each project's.
  std::string HistoryFile;
  std::optional<THistorySpan> HistorySpan;
  // The theme file every project uses instead of its own (a native name;
  // empty: each project's).
  std::string ThemeFile;
  // The histories a command-line batch read once at its start, by file
  // (HistoryPathOf). While set, the words of each result are not written to
  // the file but kept in HistoryRecords with the file's name, for the batch
  // to append in list order at its end: so every project of the batch sees
  // the same history, whichever process builds it and when.
  const std::map<std::filesystem::path, TWordHistory>* Histories = nullptr;
  std::vector<std::pair<std::filesystem::path, THistoryRecord>> HistoryRecords;
};

// The word history a project uses: the batch's own file, or the project's
// HistoryFile, a relative name taken in the project file's folder; empty
// for none.
std::filesystem::path HistoryPathOf(const TProjectSettings& settings, const std::string& projectFile,
                                    const TBatchContext* batch);

}  // namespace wl
