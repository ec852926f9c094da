#pragma once
// The batch file (*.wlb): Windows-1251 text, one project file name per line.
// The names it holds are text; the list works with native names (Files.h).
// A list written elsewhere in UTF-8 (told as a vocabulary file's encoding
// is) is read too; the program writes Windows-1251.

#include <filesystem>
#include <string>
#include <vector>

namespace wl {

struct TBatchFileNames {
  std::vector<std::string> Names;    // native names, in file order
  std::vector<std::string> Refused;  // why a line was left out (Windows-1251 messages)
};

// The names a batch file lists: each line trimmed, empty lines skipped, a
// relative name taken in the batch file's folder. A line that names a batch
// file (the list itself included) is refused: a batch lists projects only.
// Throws TFileError when the file cannot be read.
TBatchFileNames ReadBatchFile(const std::filesystem::path& path);

// Writes the names, one per line. A name that Windows-1251 cannot hold
// throws TFileError before anything is written.
void WriteBatchFile(const std::filesystem::path& path, const std::vector<std::string>& names);

// Whether a native name names a batch file (by its extension, in any case).
bool IsBatchFileName(const std::string& name);

// Whether two native names name the same file: the same file on disk (any
// spelling, a link or a hard link), or for a file that does not exist the
// same absolute name. Letter case counts wherever the file system counts it.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace wl
