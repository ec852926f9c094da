#include "ExportNames.h"

#include <cstdio>

#include "Text1251.h"

namespace wl {

const char* KindExtension(TOutputKind kind) {
  switch (kind) {
    case okBmp: return "bmp";
    case okWmf: return "wmf";
    case okEmf: return "emf";
    case okCsc: return "csc";
  }
  return "";
}

const char* KindFilterName(TOutputKind kind) {
  switch (kind) {
    case okBmp: return "Windows Bitmap";
    case okWmf: return "Windows Metafile";
    case okEmf: return "Enhanced Metafile";
    case okCsc: return "CorelDraw Script";
  }
  return "";
}

std::optional<TOutputKind> OutputKindOf(std::string_view kindText) {
  const std::string upper = UpperLatin(kindText);
  if (upper == ".BMP") return okBmp;
  if (upper == ".EMF") return okEmf;
  if (upper == ".CSC") return okCsc;
  if (upper == ".WMF") return okWmf;
  return std::nullopt;
}

std::string AutoExportFileText(std::string_view exportDir, int cols, int rows, int position, int result,
                               TOutputKind kind) {
  char name[96];
  std::snprintf(name, sizeof name, "%dx%dp%.3dv%.3d.%s", cols, rows, position, result, KindExtension(kind));
  return std::string(exportDir) + "\\" + name;
}

std::filesystem::path AutoExportPath(std::string_view exportDir, int cols, int rows, int position, int result,
                                     TOutputKind kind) {
  return FsPath(AutoExportFileText(exportDir, cols, rows, position, result, kind));
}

}  // namespace wl
