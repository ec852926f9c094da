#pragma once
// The output kinds a finished puzzle is exported in, each registered once
// in kKindTable: its names, how its variants become files, which section
// of a project file keeps its export flag. The export dialog's filter, the
// command line's list and help, the project file's sections, the wizard's
// lists and the clipboard's formats are all read from the table; how a
// kind's file is made is its writer's (render/qt/KindWriters.cpp).
//
// Adding a kind:
//   1. an enumerator of TOutputKind, the next number;
//   2. its row at the end of kKindTable (Section ksKinds: a name in
//      "[Export.Kinds]", so older files and programs are untouched);
//   3. its writer at the end of kKindWriters in render/qt/KindWriters.cpp.
// Nothing else learns of it: the compiler checks that every enumerator has
// its row in order and its writer.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Translatable.h"

namespace wl {

// The kinds, numbered from 1 in the order of the export dialog's filter
// (the filter index is the kind); a project's export flags go by kind - 1.
enum TOutputKind {
  okBmp = 1, okWmf = 2, okEmf = 3, okCsc = 4, okPdf = 5, okSvg = 6, okIpuz = 7, okJpz = 8, okHtml = 9
};

// Where a project file keeps a kind's export flag.
enum TKindSection {
  ksFormats,  // a digit of "[Export.FMT]", in table order: the first programs' four kinds
  ksKinds,    // the kind's name in the list of "[Export.Kinds]", after the last of the first sections
};

// How the chosen variants (the puzzle, the key) become files.
enum TVariantFiles {
  vfFilePerVariant,  // a file of each; the key's named with kKeySuffix when the puzzle is made too
  vfPagesOfOneFile,  // one file with a page of each
  vfBothInOneFile,   // one file that always holds both (the grid and its solution): no choice
};

struct TKindRow {
  TOutputKind Kind;
  const char* Extension;   // "bmp": the file name's, the command line's and the stored name
  const char* FilterName;  // the export dialog's (translated by the windows)
  TKindSection Section;
  bool StartOn;            // exported by a new project's batch
  TVariantFiles Variants;
  bool Pages;              // printed on the chosen page (size, margins, where the key goes)
  const char* ClipboardType;  // the clipboard's format of the file itself; empty: the image alone
  // A puzzle to solve in another program (the exchange files): written only
  // of a finished scanword.
  bool FinishedOnly = false;
};

inline constexpr TKindRow kKindTable[] = {
    {okBmp, "bmp", WL_TR("Dialogs", "Windows Bitmap"), ksFormats, true, vfFilePerVariant, false, ""},
    {okWmf, "wmf", WL_TR("Dialogs", "Windows Metafile"), ksFormats, true, vfFilePerVariant, false, "image/x-wmf"},
    {okEmf, "emf", WL_TR("Dialogs", "Enhanced Metafile"), ksFormats, true, vfFilePerVariant, false, "image/x-emf"},
    // The clipboard takes the enhanced metafile drawn beside the script.
    {okCsc, "csc", WL_TR("Dialogs", "CorelDraw Script"), ksFormats, true, vfFilePerVariant, false, "image/x-emf"},
    {okPdf, "pdf", WL_TR("Dialogs", "PDF Document"), ksKinds, false, vfPagesOfOneFile, true, "application/pdf"},
    {okSvg, "svg", WL_TR("Dialogs", "SVG Drawing"), ksKinds, false, vfFilePerVariant, false, "image/svg+xml"},
    {okIpuz, "ipuz", WL_TR("Dialogs", "ipuz Puzzle"), ksKinds, false, vfBothInOneFile, false, "application/json", true},
    {okJpz, "jpz", WL_TR("Dialogs", "JPZ Puzzle"), ksKinds, false, vfBothInOneFile, false, "application/xml", true},
    // One page to solve in a browser, with its key for Check and Reveal.
    {okHtml, "html", WL_TR("Dialogs", "Web Page to Solve"), ksKinds, false, vfBothInOneFile, false, "", true},
};

inline constexpr std::size_t kExportFormatCount = std::size(kKindTable);

// Every kind, in table order.
inline constexpr std::array<TOutputKind, kExportFormatCount> kOutputKinds = [] {
  std::array<TOutputKind, kExportFormatCount> kinds{};
  for (std::size_t i = 0; i < kExportFormatCount; ++i) kinds[i] = kKindTable[i].Kind;
  return kinds;
}();

constexpr bool KindTableInOrder() {
  for (std::size_t i = 0; i < kExportFormatCount; ++i)
    if (kKindTable[i].Kind != static_cast<TOutputKind>(i + 1)) return false;
  return true;
}
static_assert(KindTableInOrder(), "kKindTable lists the kinds in TOutputKind's order, from 1");

// One flag per output kind, by TOutputKind - 1.
using TExportFormats = std::array<bool, kExportFormatCount>;

constexpr const TKindRow& KindRow(TOutputKind kind) { return kKindTable[kind - 1]; }

// The flags of the kinds a new project exports.
constexpr TExportFormats StartExportFormats() {
  TExportFormats formats{};
  for (const TKindRow& row : kKindTable) formats[row.Kind - 1] = row.StartOn;
  return formats;
}

// The kinds whose flags a section keeps, in table order.
std::vector<TOutputKind> KindsStoredIn(TKindSection section);

// "bmp", "wmf", ...
inline const char* KindExtension(TOutputKind kind) { return KindRow(kind).Extension; }
// "Windows Bitmap", "Windows Metafile", ...
inline const char* KindFilterName(TOutputKind kind) { return KindRow(kind).FilterName; }
// The export dialog's filter: "Windows Bitmap|*.bmp|...", every kind in order.
std::string ExportFilter();
// The kind of an output kind text (".bmp", ...; letter case does not
// matter); none for any other text.
std::optional<TOutputKind> OutputKindOf(std::string_view kindText);
// The extensions joined by commas: every kind's ("bmp,wmf,...,ipuz"), or
// those a new project exports ("bmp,wmf,emf,csc").
std::string KindNames(bool startOnOnly = false);

}  // namespace wl
