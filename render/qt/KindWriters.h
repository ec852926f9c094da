#pragma once
// How each output kind's file is made: its writer renders the picture and
// writes the file from it. The kinds themselves (names, variants, where a
// project keeps them) are registered in project/OutputKinds.h; a new kind
// adds its writer at the end of kKindWriters (KindWriters.cpp).

#include <span>

#include "Files.h"
#include "PictureExport.h"

namespace wl {

// What a writer draws: one picture, or for a kind whose one file holds
// both variants (vfPagesOfOneFile) the puzzle and then the key.
struct TKindJob {
  std::span<const TRenderInput> Pages;
  const TScriptHeader& Header;
  const TTextMeasure& Measure;
  int CellSize;
};

struct TKindWriter {
  TOutputKind Kind;
  // Fills the picture's contents (picture.Kind and Size are set).
  void (*Render)(const TKindJob& job, TPicture& picture);
  // Hands the file's bytes to sink in order; false once the sink failed.
  // Null: the file is picture.Bytes.
  bool (*Write)(const TPicture& picture, const TByteSink& sink) = nullptr;
};

const TKindWriter& KindWriter(TOutputKind kind);

}  // namespace wl
