#pragma once
// The documents of an open project, each standing for one child window:
// the vocabulary (the word list and its prepared index), the scheme (the
// construction engine and its grid) and the preview (the rendered puzzle).

#include <string>
#include <vector>

#include "Engine.h"
#include "PictureExport.h"
#include "Vocabulary.h"
#include "Translatable.h"

namespace wl {

enum class TDocumentKind { dkVocabulary, dkScheme, dkPreview, dkNone };

// The documents are views of the open project (TProject): they hold what
// their windows show beside the project's own data.
struct TVocabularyDocument {
  explicit TVocabularyDocument(TVocabulary& vocabulary) : Vocabulary(vocabulary) {}

  TVocabulary& Vocabulary;  // the project's
  int CurrentEntry = -1;    // the selected entry, -1 for none
  bool ListEnabled = true;  // the list takes input (off while building)
  bool OwnCommandsEnabled = false;

  bool HasCurrentEntry() const {
    return CurrentEntry >= 0 && static_cast<std::size_t>(CurrentEntry) < Vocabulary.List().Count();
  }
};

struct TSchemeDocument {
  explicit TSchemeDocument(TEngine& engine) : Engine(engine) {}

  TEngine& Engine;         // the project's, made for this document
  std::string StatusText;  // the progress text of the last tick
};

struct TPreviewDocument {
  // The rendering of the current kind, drawn anew when it is next asked for
  // after a change (TShell::PreviewPicture): a run without windows never
  // draws it. A grid that cannot be drawn leaves the last picture.
  TPicture Picture;
  bool PictureStale = true;
  // What the window shows: the bitmap, or a metafile drawn as one; made
  // when a window asks for it (TShell::PreviewScreen).
  QImage Screen;
  std::string Caption = WL_TR("TfmView", "Preview");
  bool Minimized = false;
};

}  // namespace wl
