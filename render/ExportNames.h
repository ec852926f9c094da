#pragma once
// The file names a batch run exports the output kinds under
// (project/OutputKinds.h), and the command line's lists of kinds and
// variants.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "CellGeometry.h"
#include "ProjectSettings.h"

namespace wl {

// The kinds named in a comma-separated list such as "bmp,wmf,emf,csc"
// (letter case and blanks around a name do not matter), by kind - 1. None
// for an empty list or an unknown name, which *unknown then holds.
std::optional<TExportFormats> ParseExportFormats(std::string_view list, std::string* unknown = nullptr);

// The variants named in a list such as "puzzle,key", the same way.
std::optional<TExportVariants> ParseExportVariants(std::string_view list, std::string* unknown = nullptr);

// What a file of a variant adds to its name: "-key" for the key when the
// puzzle is written too, nothing otherwise.
inline constexpr const char* kKeySuffix = "-key";

// Where a batch's result goes: the folder of its files, the numbers its
// names carry and the cell size its pictures are drawn at.
struct TAutoExportTarget {
  std::filesystem::path Folder;
  int Position = 1;  // of the project in the batch list, from 1
  int Result = 1;    // the result number
  int CellSize = kNominalCellSize;
};

// The batch's name of an exported result, as the Windows-style text
// "DIR\COLSxROWSpPPPvRRR.ext": positions and results padded to three
// digits; suffix (a variant's) stands before the extension.
std::string AutoExportFileText(std::string_view exportDir, int cols, int rows, int position, int result,
                               TOutputKind kind, std::string_view suffix = {});
// The bare name of that file, "COLSxROWSpPPPvRRR.ext", with the suffix.
std::string AutoExportName(int cols, int rows, int position, int result, TOutputKind kind,
                           std::string_view suffix = {});
// The folder a project's ExportDir (stored text, Windows-1251, perhaps with
// backslashes) names: a relative one is taken in the folder of the project
// file, and an empty one is that folder itself. For a project without a
// file, the current folder stands in for its folder.
std::filesystem::path ExportFolder(std::string_view exportDir, const std::filesystem::path& projectFile);
// The same as a path of this system.
std::filesystem::path AutoExportPath(std::string_view exportDir, int cols, int rows, int position, int result,
                                     TOutputKind kind, std::string_view suffix = {});
// A chosen file name with suffix put before its extension ("a.pdf" ->
// "a-key.pdf"); at the end when the name has none.
std::string WithSuffix(std::string_view fileName, std::string_view suffix);

}  // namespace wl
