#pragma once
// The project file (*.wlp): Windows-1251 lines ended by CR LF, made of
// keyed sections in a fixed order. A key line is a bracketed name such as
// "[Grid.Rows]"; the value lines follow it.
//
// The reader walks the file with one cursor and finds each section after
// the previous one, so the sections must stand in the writer's order: a
// missing or misplaced section makes itself and every later one count as
// missing, and those settings keep the values they had. Settings added
// later stand in optional sections after the last of these
// (TrailingSections.h).

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProjectSettings.h"
#include "WordList.h"

namespace wl {

// A value that should be an integer and is not. Reading stops there; the
// settings read before it keep their new values.
class TProjectFileError : public std::runtime_error {
public:
  // section: the key line; value: the offending text; fileName: where it
  // was read from, empty when not from a file.
  TProjectFileError(const std::string& section, const std::string& value, const std::string& fileName = {});

  const std::string& Section() const { return section_; }
  const std::string& Value() const { return value_; }

private:
  std::string section_;
  std::string value_;
};

// Appends the lines of the project file to lines. The vocabulary section is
// written only when words is not null (a project without a vocabulary).
void WriteProject(std::vector<std::string>& lines, const TProjectSettings& settings, const TWordList* words);

// WriteProject, then replaces the file (atomically). Throws TFileError.
void SaveProject(const std::filesystem::path& path, const TProjectSettings& settings, const TWordList* words);

// Sets the settings and the word list from the lines of a project file.
// words may be null: then the vocabulary section is skipped. A version line
// that differs from the program's, and word lines beyond the list's
// capacity, are appended to warnings (as they are found, so that they stay
// when an error stops the reading); whoever opened the file decides whether
// the user sees them. Throws TProjectFileError for a value that is not an
// integer.
void ReadProjectLines(const std::vector<std::string>& lines, TProjectSettings& settings, TWordList* words,
                      std::vector<std::string>& warnings);

// The warning about word lines the list cannot hold (TWordList::Unloaded).
std::string UnloadedWordsMessage(std::size_t count);

// Reads the file, then ReadProjectLines. Throws TFileError when the file
// cannot be read or has none of a project file's sections (nothing changes
// then) and TProjectFileError naming the file.
void ReadProject(const std::filesystem::path& path, TProjectSettings& settings, TWordList* words,
                 std::vector<std::string>& warnings);
// The same on the file's bytes, read before by the caller; path names the
// file in the errors.
void ReadProject(const std::filesystem::path& path, std::string_view bytes, TProjectSettings& settings,
                 TWordList* words, std::vector<std::string>& warnings);

}  // namespace wl
