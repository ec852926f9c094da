#pragma once
// Settings added after the seed's file format: each lives in a section of
// its own after the last seed section ("[Export.CDR]"), which older
// readers never reach. Every such section is
//   - optional: written only while its setting differs from the start
//     value, so a project that uses none of them is written exactly as
//     before; a missing section sets the start value (the file was saved
//     without the setting, or by an older program);
//   - found on its own, in any order, among the lines after the seed
//     sections: one key line, then one value line;
//   - lenient: a value it does not know also sets the start value, so a
//     newer program's file still opens.
// A new setting adds a row to the table in TrailingSections.cpp.

#include <optional>
#include <span>
#include <string>

#include "ProjectSettings.h"

namespace wl {

struct TTrailingSection {
  const char* Key;  // "[Group.Name]"
  // The value line, or none while the setting has its start value.
  std::optional<std::string> (*Write)(const TProjectSettings&);
  // Sets the setting from its value line, or the start value for none.
  void (*Read)(const std::string* value, TProjectSettings&);
};

// In the order they are written.
std::span<const TTrailingSection> TrailingSections();

// A magazine grid larger than the seed's sections hold (40 x 40) keeps its
// size in "[Grid.Size]" as "COLUMNS x ROWS", and its marks in
// "[Grid.Marks]" (rows of marks, '0' for none, joined by '/'); a file
// without them has the size of the seed's sections.
inline constexpr const char* kGridSizeKey = "[Grid.Size]";
struct TGridSize {
  int Cols = 0;
  int Rows = 0;
  bool operator==(const TGridSize&) const = default;
};
std::optional<TGridSize> ParseGridSize(const std::string& value);

}  // namespace wl
