#pragma once
// The private folder Qt keeps its runtime files in. A desktop session names
// one in XDG_RUNTIME_DIR; a console or CI session has none, and Qt warns on
// the standard error without it.

#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace wl {

// The folder "wordloom-runtime-UID" in base, made (mode 0700) if it does
// not exist. A name that is taken by anything but the user's own real
// folder (a planted link, a file, another user's folder) is left alone and
// a fresh private folder of a unique name is made instead. None when
// neither can be made.
std::optional<std::filesystem::path> PrivateRuntimeFolder(const std::filesystem::path& base, uid_t uid);

// The system's folder for temporary files: TMPDIR when it names an
// absolute folder, otherwise /tmp.
std::filesystem::path TemporaryFolder();

// Sets XDG_RUNTIME_DIR to a private folder when the session names none.
// A fresh folder (the user's own name was taken) is removed when this
// process ends, by exit or quick_exit; its forks leave it to this process.
void EnsureRuntimeFolder();

}  // namespace wl
