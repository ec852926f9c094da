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

std::optional<TExportFormats> ParseExportFormats(std::string_view list, std::string* unknown) {
  TExportFormats formats{};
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

std::optional<TExportVariants> ParseExportVariants(std::string_view list, std::string* unknown) {
  TExportVariants variants{false, false};
  for (const std::string& item : Split(list, ',')) {
    const std::string name = Trim(item);
    if (SameTextLatin(name, "puzzle")) {
      variants.Puzzle = true;
    } else if (SameTextLatin(name, "key")) {
      variants.Key = true;
    } else {
      if (unknown) *unknown = name;
      return std::nullopt;
    }
  }
  return variants;
}

std::string AutoExportName(int cols, int rows, int position, int result, TOutputKind kind, std::string_view suffix) {
  char name[96];
  std::snprintf(name, sizeof name, "%dx%dp%.3dv%.3d", cols, rows, position, result);
  return name + std::string(suffix) + "." + KindExtension(kind);
}

std::string AutoExportFileText(std::string_view exportDir, int cols, int rows, int position, int result,
                               TOutputKind kind, std::string_view suffix) {
  return std::string(exportDir) + "\\" + AutoExportName(cols, rows, position, result, kind, suffix);
}

std::filesystem::path ExportFolder(std::string_view exportDir, const std::filesystem::path& projectFile) {
  const std::filesystem::path dir = FsPath(exportDir);
  if (dir.is_absolute()) return dir;
  std::error_code ec;
  std::filesystem::path base = projectFile.empty() ? std::filesystem::current_path(ec)
                                                   : std::filesystem::absolute(projectFile, ec).parent_path();
  if (ec) base = projectFile.parent_path();
  return dir.empty() ? base : (base / dir).lexically_normal();
}

std::filesystem::path AutoExportPath(std::string_view exportDir, int cols, int rows, int position, int result,
                                     TOutputKind kind, std::string_view suffix) {
  return FsPath(AutoExportFileText(exportDir, cols, rows, position, result, kind, suffix));
}

std::string WithSuffix(std::string_view fileName, std::string_view suffix) {
  const std::size_t dot = fileName.find_last_of('.');
  const std::size_t slash = fileName.find_last_of("/\\");
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) || dot == slash + 1)
    return std::string(fileName) + std::string(suffix);
  return std::string(fileName.substr(0, dot)) + std::string(suffix) + std::string(fileName.substr(dot));
}

}  // namespace wl
