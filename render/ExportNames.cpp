#include "ExportNames.h"

#include <cstdio>
#include <vector>

#include "Text1251.h"

namespace wl {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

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

std::optional<std::array<bool, 4>> ParseExportFormats(std::string_view list, std::string* unknown) {
  std::array<bool, 4> formats{};
  bool any = false;
  for (const std::string& item : Split(list, ',')) {
    const std::string name = Trim(item);
    const std::optional<TOutputKind> kind = OutputKindOf("." + name);
    if (!kind) {
      if (unknown) *unknown = name;
      return std::nullopt;
    }
    formats[*kind - 1] = any = true;
  }
  if (!any) {
    if (unknown) unknown->clear();
    return std::nullopt;
  }
  return formats;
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
