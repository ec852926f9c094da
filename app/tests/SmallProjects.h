#pragma once
// Project files for the batch tests and the batch benchmark: small grids
// that build in milliseconds, with the built-in vocabulary.

#include <filesystem>
#include <string>

#include "ProjectSettings.h"

namespace wl::test {

// Start values with a rows x cols grid, exporting count results of each
// project in the given kinds ("bmp,csc", ...) into exportDir.
TProjectSettings SmallProjectSettings(int rows, int cols, int count, const std::string& formats,
                                      const std::filesystem::path& exportDir);

// Writes the settings and the built-in vocabulary, all checked, as a
// project file.
void SaveSmallProject(const std::filesystem::path& file, const TProjectSettings& settings);

// The same with every explanation one word too long for any clue cell.
void SaveProjectWithLongClues(const std::filesystem::path& file, const TProjectSettings& settings);

// Cuts the project file before the line `key` and every line after it, so
// that the project keeps the previous project's values of those sections.
void CutProjectAt(const std::filesystem::path& file, const std::string& key);

// Replaces the value line of a section.
void SetProjectValue(const std::filesystem::path& file, const std::string& key, const std::string& value);

}  // namespace wl::test
