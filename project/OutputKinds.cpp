#include "OutputKinds.h"

#include "Text1251.h"

namespace wl {

std::vector<TOutputKind> KindsStoredIn(TKindSection section) {
  std::vector<TOutputKind> kinds;
  for (const TKindRow& row : kKindTable)
    if (row.Section == section) kinds.push_back(row.Kind);
  return kinds;
}

std::string ExportFilter() {
  std::string filter;
  for (const TKindRow& row : kKindTable)
    filter += (filter.empty() ? "" : "|") + std::string(row.FilterName) + "|*." + row.Extension;
  return filter;
}

std::optional<TOutputKind> OutputKindOf(std::string_view kindText) {
  if (kindText.empty() || kindText.front() != '.') return std::nullopt;
  for (const TKindRow& row : kKindTable)
    if (SameTextLatin(kindText.substr(1), row.Extension)) return row.Kind;
  return std::nullopt;
}

std::string KindNames(bool startOnOnly) {
  std::string names;
  for (const TKindRow& row : kKindTable)
    if (row.StartOn || !startOnOnly) names += (names.empty() ? "" : ",") + std::string(row.Extension);
  return names;
}

}  // namespace wl
