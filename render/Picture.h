#pragma once
// A rendering of one output kind (project/OutputKinds.h) as the rest of the
// program holds it: without the drawing library's types, so that code which
// only carries pictures draws nothing and links no drawing library.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CellGeometry.h"
#include "ExportNames.h"
#include "PrintDocuments.h"
#include "ScriptWriter.h"

class QImage;

namespace wl {

// What the files name besides the picture: the script's header (the
// project, the CorelDraw version), the documents' title and author (the
// project and its author), and the PDF's pages.
struct TScriptHeader {
  std::string ProjectName = "Project1";
  int CDRVersion = kDefaultCDRVersion;
  std::string AuthorName;
  TPageSetup Page;
};

struct TPicture {
  TOutputKind Kind = okEmf;
  TPictureSize Size;
  // The file's contents; a raster kind keeps its image instead, and its
  // writer makes the file from it.
  std::string Bytes;
  // The raster kind's image, shared by the copies; null for the other
  // kinds and for an empty image.
  std::shared_ptr<const QImage> Raster;
  // The enhanced metafile a script is drawn beside, which the clipboard
  // takes for it.
  std::string Drawing;
  // Typeset riddles that do not fit their cells even at the smallest size.
  std::vector<std::string> UnfittedRiddles;
  // A print kind whose clues print below their floors on its page: how
  // large they come out.
  std::optional<TPrintedClues> SmallPrint;
  // Why the drawing stopped part way, when it did: the picture holds what
  // was drawn before (for the screen), and it is not saved.
  std::string Failure;
};

// One file of an export: the name's suffix and the picture.
struct TVariantFile {
  std::string Suffix;
  TPicture Picture;
};

}  // namespace wl
