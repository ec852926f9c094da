#include "Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#include "Messages.h"
#include "Text1251.h"

namespace wl {
namespace {

std::string SystemReason(int error) { return std::system_category().message(error); }

[[noreturn]] void ThrowReadError(const std::filesystem::path& path, const std::string& reason, int code = 0) {
  throw TFileError(FormatMessage(Message(msgCannotReadFile), {StoredPath(path), reason}), code);
}

[[noreturn]] void ThrowWriteError(const std::filesystem::path& path, int code) {
  throw TFileError(FormatMessage(Message(msgCannotWriteFile), {StoredPath(path), SystemReason(code)}), code);
}

class TFileDescriptor {
public:
  explicit TFileDescriptor(int fd) : fd_(fd) {}
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  ~TFileDescriptor() { Close(); }
  int Get() const { return fd_; }
  // The result of close(), which reports a delayed write error.
  int Close() {
    if (fd_ < 0) return 0;
    const int result = close(fd_);
    fd_ = -1;
    return result;
  }

private:
  int fd_;
};

// The signals that end a program on request are held while a file is being
// replaced, so that a stop (Ctrl-C, kill, the end of a batch's parent) never
// leaves a temporary file behind: it takes effect once the rename is done.
class TStopSignalsHeld {
public:
  TStopSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
  }
  TStopSignalsHeld(const TStopSignalsHeld&) = delete;
  TStopSignalsHeld& operator=(const TStopSignalsHeld&) = delete;
  ~TStopSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

private:
  sigset_t previous_;
};

// The longest file name the folder takes.
std::size_t LongestNameIn(const std::filesystem::path& dir) {
  const long longest = pathconf(dir.empty() ? "." : dir.c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

// A name beside the target that no other writer picks: hidden, with a
// random part, and no longer than the folder takes, so that it fits
// whenever the target's name does (the target's name is cut short for it).
// Created exclusively, a name that exists already (a planted link
// included) is never opened, only passed over.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& path) {
  std::random_device random;
  const std::uint64_t part = (static_cast<std::uint64_t>(random()) << 32) ^ random();
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%016llx~", static_cast<unsigned long long>(part));
  const std::size_t added = 1 + std::strlen(suffix);  // the leading dot and the suffix
  const std::size_t longest = LongestNameIn(path.parent_path());
  std::string kept = path.filename().string();
  if (kept.size() + added > longest) kept.resize(longest > added ? longest - added : 0);
  return path.parent_path() / ("." + kept + suffix);
}

// Makes the rename itself durable; a folder that cannot be synced (some
// file systems refuse) does not fail the write.
void SyncFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path dir = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  TFileDescriptor folder(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() >= 0) fsync(folder.Get());
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool TFileError::DiskFull() const { return code_ == ENOSPC || code_ == EDQUOT || code_ == EFBIG; }

std::string ReadFileBytes(const std::filesystem::path& path) {
  // Not blocking: a pipe without a writer would otherwise wait forever here.
  TFileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) {
    const int error = errno;
    throw TFileError(FormatMessage(Message(msgCannotOpenFile), {StoredPath(path), SystemReason(error)}), error);
  }
  struct stat info {};
  if (fstat(file.Get(), &info) != 0) ThrowReadError(path, SystemReason(errno), errno);
  if (S_ISDIR(info.st_mode)) ThrowReadError(path, "it is a folder");
  if (!S_ISREG(info.st_mode)) ThrowReadError(path, "it is not a regular file");
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxReadFileBytes)
    ThrowReadError(path, "it is larger than " + std::to_string(kMaxReadFileBytes >> 20) + " MB");

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(file.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowReadError(path, SystemReason(errno), errno);
    if (n == 0) break;
    // A file that grows while it is read is held to the same limit.
    if (bytes.size() + static_cast<std::size_t>(n) > kMaxReadFileBytes)
      ThrowReadError(path, "it is larger than " + std::to_string(kMaxReadFileBytes >> 20) + " MB");
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

std::vector<std::string> ReadTextLines(const std::filesystem::path& path) {
  return SplitLines(ReadFileBytes(path));
}

std::recursive_mutex& FileReplacementLock() {
  static std::recursive_mutex& lock = *new std::recursive_mutex;  // still taken while the program ends
  return lock;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  WriteFileAtomically(path, [bytes](const TByteSink& sink) { return sink(bytes); });
}

void WriteFileAtomically(const std::filesystem::path& path, const std::function<bool(const TByteSink&)>& produce) {
  const TStopSignalsHeld held;
  const std::lock_guard<std::recursive_mutex> replacing(FileReplacementLock());
  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = TemporaryNameFor(path);
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) ThrowWriteError(path, errno);
  }
  if (fd < 0) ThrowWriteError(path, EEXIST);
  TFileDescriptor file(fd);

  // A file that is replaced keeps its permissions.
  struct stat old {};
  if (lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) fchmod(file.Get(), old.st_mode & 07777);

  const auto fail = [&](int error) {
    file.Close();
    unlink(temp.c_str());
    ThrowWriteError(path, error);
  };
  int writeError = 0;
  const TByteSink sink = [&](std::string_view bytes) {
    if (WriteAll(file.Get(), bytes)) return true;
    writeError = errno;
    return false;
  };
  bool written = false;
  try {
    written = produce(sink);
  } catch (...) {
    file.Close();
    unlink(temp.c_str());
    throw;
  }
  if (!written) fail(writeError != 0 ? writeError : EIO);
  if (fsync(file.Get()) != 0) fail(errno);
  if (file.Close() != 0) fail(errno);
  if (rename(temp.c_str(), path.c_str()) != 0) fail(errno);
  SyncFolderOf(path);
}

void WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  WriteFileAtomically(path, JoinLines(lines));
}

std::filesystem::path NativePath(std::string_view name) {
#ifdef _WIN32
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
#else
  std::string bytes(name);
  for (char& c : bytes)
    if (c == '\\') c = '/';
  return std::filesystem::path(std::move(bytes));
#endif
}

std::string NativeName(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::u8string u8 = path.u8string();
  return std::string(u8.begin(), u8.end());
#else
  return path.native();
#endif
}

}  // namespace wl
