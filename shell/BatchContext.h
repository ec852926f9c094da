#pragma once
// What a batch run tells the shell's commands it runs.

#include <optional>
#include <string>

#include "ExportNames.h"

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
};

}  // namespace wl
