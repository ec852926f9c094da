#include "RuntimeFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace wl {
namespace {

constexpr mode_t kOwnerOnly = 0700;

std::filesystem::path NamedFolder(const std::filesystem::path& base, uid_t uid) {
  return base / ("wordloom-runtime-" + std::to_string(uid));
}

// The fresh folder this process made, and the process: a fork that ends
// (a batch worker) leaves it alone.
struct TFreshFolder {
  std::filesystem::path Path;
  pid_t Owner = 0;
};

TFreshFolder& FreshFolder() {
  static TFreshFolder& folder = *new TFreshFolder;  // still there while the program ends
  return folder;
}

void RemoveFreshFolder() {
  const TFreshFolder& folder = FreshFolder();
  if (folder.Path.empty() || folder.Owner != getpid()) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder.Path, ignored);
}

// The folder is usable when it is a real folder (the last name is not
// followed) that belongs to uid; its mode is then made owner-only through
// the open folder itself, never through the name.
bool IsOwnFolder(const std::filesystem::path& dir, uid_t uid) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool own = fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == uid;
  if (own && (info.st_mode & 07777) != kOwnerOnly) own = fchmod(fd, kOwnerOnly) == 0;
  close(fd);
  return own;
}

}  // namespace

std::optional<std::filesystem::path> PrivateRuntimeFolder(const std::filesystem::path& base, uid_t uid) {
  const std::filesystem::path named = NamedFolder(base, uid);
  if ((mkdir(named.c_str(), kOwnerOnly) == 0 || errno == EEXIST) && IsOwnFolder(named, uid)) return named;
  std::string pattern = (base / "wordloom-runtime-XXXXXX").native();
  if (mkdtemp(pattern.data()) == nullptr) return std::nullopt;
  return std::filesystem::path(pattern);
}

std::filesystem::path TemporaryFolder() {
  const char* tmpdir = std::getenv("TMPDIR");
  if (tmpdir && *tmpdir) {
    const std::filesystem::path dir(tmpdir);
    std::error_code ec;
    if (dir.is_absolute() && std::filesystem::is_directory(dir, ec)) return dir;
  }
  return "/tmp";
}

void EnsureRuntimeFolder() {
  const char* given = std::getenv("XDG_RUNTIME_DIR");
  if (given && *given) return;
  const std::filesystem::path base = TemporaryFolder();
  const auto dir = PrivateRuntimeFolder(base, getuid());
  if (!dir) return;
  setenv("XDG_RUNTIME_DIR", dir->c_str(), 1);
  if (*dir == NamedFolder(base, getuid())) return;  // kept for the next run
  FreshFolder() = {*dir, getpid()};
  std::atexit(RemoveFreshFolder);
  std::at_quick_exit(RemoveFreshFolder);
}

}  // namespace wl
