#pragma once
// The documents of an open project, each standing for one child window:
// the vocabulary (the word list), the scheme (the grid as it is built) and
// the preview (the rendered puzzle).

#include <memory>
#include <string>
#include <vector>

#include "Picture.h"
#include "Translatable.h"

namespace wl {

enum class TDocumentKind { dkVocabulary, dkScheme, dkPreview, dkNone };

// The documents are views of the open project (TProject): they hold only
// what their windows show beside the project's own data, which the shell
// reaches through the project (TShell::Project).
struct TVocabularyDocument {
  int CurrentEntry = -1;    // the selected entry, -1 for none
  bool ListEnabled = true;  // the list takes input (off while building)
  bool OwnCommandsEnabled = false;
};

struct TSchemeDocument {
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
  std::shared_ptr<const QImage> Screen;
  std::string Caption = WL_TR("TfmView", "Preview");
  bool Minimized = false;
};

}  // namespace wl
