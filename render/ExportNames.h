#pragma once
// The four output kinds of a rendering and the file names a batch run
// exports them under.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wl {

// In the order of the export dialog's filter, from 1.
enum TOutputKind { okBmp = 1, okWmf = 2, okEmf = 3, okCsc = 4 };
inline constexpr TOutputKind kOutputKinds[] = {okBmp, okWmf, okEmf, okCsc};

// "bmp", "wmf", "emf", "csc".
const char* KindExtension(TOutputKind kind);
// "Windows Bitmap", "Windows Metafile", "Enhanced Metafile", "CorelDraw Script".
const char* KindFilterName(TOutputKind kind);
// The kind of an output kind text (".bmp", ...; letter case does not
// matter); none for any other text.
std::optional<TOutputKind> OutputKindOf(std::string_view kindText);

// The kinds named in a comma-separated list such as "bmp,wmf,emf,csc"
// (letter case and blanks around a name do not matter), by kind - 1. None
// for an empty list or an unknown name, which *unknown then holds.
std::optional<std::array<bool, 4>> ParseExportFormats(std::string_view list, std::string* unknown = nullptr);

// The batch's name of an exported result, as the Windows-style text
// "DIR\COLSxROWSpPPPvRRR.ext": positions and results padded to three digits.
std::string AutoExportFileText(std::string_view exportDir, int cols, int rows, int position, int result,
                               TOutputKind kind);
// The same as a path of this system.
std::filesystem::path AutoExportPath(std::string_view exportDir, int cols, int rows, int position, int result,
                                     TOutputKind kind);

}  // namespace wl
