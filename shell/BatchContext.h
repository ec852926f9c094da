#pragma once
// What a batch run tells the shell's commands it runs.

#include <string>

#include "CellGeometry.h"

namespace wl {

// What a batch run gives the commands it runs.
struct TBatchContext {
  std::string FileName;             // the project file Open takes (a native name)
  int Position = 1;                 // the auto-export name's project position, from 1
  int Result = 1;                   // and its result number
  int CellSize = kNominalCellSize;  // of the exported pictures
  // When not empty, the folder of every exported file (the command line's
  // choice, a native name) in place of each project's ExportDir.
  std::string ExportDir;
};

}  // namespace wl
