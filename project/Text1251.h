#pragma once
// Text handling shared by every subsystem. All text the program handles is
// a std::string of Windows-1251 bytes; conversion to Unicode happens only at
// the window boundary, on the terminal and where a file format demands it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The file functions were declared here first; callers still include this.
#include "Files.h"

namespace wl {

// Exact Windows-1251 <-> UTF-8 conversion, independent of the locale.
std::string Cp1251ToUtf8(std::string_view text);
// Characters that Windows-1251 cannot hold become '?'; *lossless tells
// whether every character was kept.
std::string Utf8ToCp1251(std::string_view text, bool* lossless = nullptr);
// The Windows-1251 byte of a Unicode code point, or -1 when the code page
// has none.
int Cp1251Byte(char32_t codePoint);
// UTF-16 (for metafile text records).
std::u16string Cp1251ToUtf16(std::string_view text);

// Text for a terminal, in UTF-8: control characters (C0, DEL and C1) that
// a name or a file's contents may hold are shown as \xNN or \uNNNN
// instead of reaching the terminal, which would take them as commands.
// TerminalText takes Windows-1251 text, TerminalUtf8 UTF-8 text, and both
// keep line breaks and tabs; TerminalName takes a native file name and
// escapes every control.
std::string TerminalText(std::string_view text);
std::string TerminalUtf8(std::string_view utf8);
std::string TerminalName(std::string_view name);

// Removes the characters of codes 0 to 32 at both ends.
std::string Trim(std::string_view text);
// Equality that ignores the case of the Latin letters only.
bool SameTextLatin(std::string_view a, std::string_view b);
// Upper case of the Latin letters only.
std::string UpperLatin(std::string_view text);
// Equality that ignores the letter case of Latin and Cyrillic letters (for
// file names).
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

// Splits text into lines ended by CR LF, CR or LF; a terminator after the
// last line does not start another line.
std::vector<std::string> SplitLines(std::string_view text);
// Every line followed by CR LF, the last one too.
std::string JoinLines(const std::vector<std::string>& lines);

// A stored path (Windows-1251, possibly with backslashes) as a path of this
// system: backslashes become separators on POSIX.
std::filesystem::path FsPath(std::string_view storedPath);
// The other way: a path of this system as Windows-1251 text.
std::string StoredPath(const std::filesystem::path& path);

}  // namespace wl
