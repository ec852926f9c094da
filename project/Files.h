#pragma once
// Files on disk: reading a whole file with the checks a hostile or mistaken
// name needs, writing one so that no reader ever sees it half-written, and
// file names in the platform's own form.
//
// A file name the program handles is a native name: the bytes of the path
// on POSIX, UTF-8 on Windows. It is never converted to Windows-1251; only
// text stored inside files (a project's folders, a batch file's lines) is.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

// A file that could not be read or written: the message names the file and
// the reason (Windows-1251 text, like every message). Code is the system's
// error number when there was one, 0 otherwise.
class TFileError : public std::runtime_error {
public:
  explicit TFileError(const std::string& message, int code = 0) : std::runtime_error(message), code_(code) {}
  int Code() const { return code_; }
  // The disk or the user's quota is full (or the file size limit reached):
  // every further write to the same place would fail too.
  bool DiskFull() const;

private:
  int code_;
};

// Larger than any real project, vocabulary or batch file; a file above it
// is refused rather than read into memory.
constexpr std::uintmax_t kMaxReadFileBytes = 64u << 20;

// The whole file. Only a regular file is read (a folder, a device or a pipe
// is refused without waiting on it), and only up to kMaxReadFileBytes.
std::string ReadFileBytes(const std::filesystem::path& path);
std::vector<std::string> ReadTextLines(const std::filesystem::path& path);

// Writes a new file of a unique name beside the target, created exclusively
// (never through a link that someone planted), syncs it and renames it over
// the target. On every failure the temporary file is removed and the file
// already under the name stays as it was.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// Receives a file's bytes piece by piece, in order; false when a write
// failed.
using TByteSink = std::function<bool(std::string_view bytes)>;
// The same with the bytes handed to the sink piece by piece, so that a
// large file is never held whole in memory; produce returns false once the
// sink failed. What produce throws leaves no file behind either.
void WriteFileAtomically(const std::filesystem::path& path, const std::function<bool(const TByteSink&)>& produce);
// Held while WriteFileAtomically replaces a file: a process that ends on a
// signal from another thread takes it first, so no write is cut short. A
// caller that must also report the file before the program may end holds
// it across the write and the report (it is recursive).
std::recursive_mutex& FileReplacementLock();
void WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Writes all the bytes to a file descriptor, going on after an interrupted
// call; false on a failure (errno tells which), a closed pipe included when
// SIGPIPE is ignored.
bool WriteAll(int fd, std::string_view bytes);

// A native name as a path, and back. As everywhere in the program, a
// backslash in a name is a folder separator on POSIX too.
std::filesystem::path NativePath(std::string_view name);
std::string NativeName(const std::filesystem::path& path);

}  // namespace wl
