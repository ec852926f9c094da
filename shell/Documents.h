#pragma once
// The documents of an open project, each standing for one child window:
// the vocabulary (the word list and its prepared index), the scheme (the
// construction engine and its grid) and the preview (the rendered puzzle).

#include <string>
#include <vector>

#include "Engine.h"
#include "PictureExport.h"
#include "Vocabulary.h"

namespace wl {

enum class TDocumentKind { dkVocabulary, dkScheme, dkPreview, dkNone };

struct TVocabularyDocument {
  TVocabularyDocument(TBranchCounter& counter, const TProjectSettings& settings, TUserInterface& ui)
      : Vocabulary(counter, settings, ui) {}

  TVocabulary Vocabulary;
  int CurrentEntry = -1;    // the selected entry, -1 for none
  bool ListEnabled = true;  // the list takes input (off while building)
  bool OwnCommandsEnabled = false;

  bool HasCurrentEntry() const {
    return CurrentEntry >= 0 && static_cast<std::size_t>(CurrentEntry) < Vocabulary.List().Count();
  }
  TPreparedVocabulary Prepared() const {
    return {&Vocabulary.List(), &Vocabulary.Words(), &Vocabulary.WordCountByLength(), Vocabulary.Tree(),
            Vocabulary.Index()};
  }
};

struct TSchemeDocument {
  TEngine Engine;
  std::string StatusText;  // the progress text of the last tick
};

struct TPreviewDocument {
  TPicture Picture;                 // the rendering of the current kind
  QImage Screen;                    // what the window shows: the bitmap, or a metafile drawn as one
  std::string Caption = "Preview";
  bool Minimized = false;
};

}  // namespace wl
