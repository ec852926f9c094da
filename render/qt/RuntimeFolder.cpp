#include "RuntimeFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace wl {
namespace {

constexpr mode_t kOwnerOnly = 0700;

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
  const std::filesystem::path named = base / ("wordloom-runtime-" + std::to_string(uid));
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
  if (const auto dir = PrivateRuntimeFolder(TemporaryFolder(), getuid())) setenv("XDG_RUNTIME_DIR", dir->c_str(), 1);
}

}  // namespace wl
