#include "RuntimeFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <cstdio>
#include <functional>

namespace wl {
namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  lstat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST(RuntimeFolder, ANameTakenByAnythingButTheUsersOwnFolderIsLeftAlone) {
  const fs::path base = fs::temp_directory_path() / ("wl_runtime_test_" + std::to_string(getpid()));
  const uid_t me = getuid();
  const fs::path elsewhere = base / "elsewhere";
  struct TCase {
    const char* Name;
    std::function<void(const fs::path&)> Plant;  // what stands at the name beforehand
    uid_t User;
    bool UsesTheName;
  };
  const TCase cases[] = {
      {"nothing", [](const fs::path&) {}, me, true},
      {"the user's own folder, open to others",
       [](const fs::path& at) {
         mkdir(at.c_str(), 0777);
         chmod(at.c_str(), 0777);
       },
       me, true},
      {"a link planted to another folder", [&](const fs::path& at) { fs::create_symlink(elsewhere, at); }, me, false},
      {"a file", [](const fs::path& at) { std::fclose(std::fopen(at.c_str(), "w")); }, me, false},
      // The folder is the test's, not the user's whose name it has.
      {"another user's folder", [](const fs::path& at) { mkdir(at.c_str(), 0755); }, me + 1, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove_all(base);
    fs::create_directories(elsewhere);
    chmod(elsewhere.c_str(), 0755);
    const fs::path named = base / ("wordloom-runtime-" + std::to_string(c.User));
    c.Plant(named);
    const mode_t plantedMode = fs::exists(fs::symlink_status(named)) ? ModeOf(named) : 0;

    const auto dir = PrivateRuntimeFolder(base, c.User);
    ASSERT_TRUE(dir.has_value());
    EXPECT_EQ(*dir == named, c.UsesTheName) << *dir;
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(*dir)));
    EXPECT_EQ(ModeOf(*dir), 0700u);
    EXPECT_EQ(ModeOf(elsewhere), 0755u) << "the folder a link points to";
    if (!c.UsesTheName) {
      EXPECT_EQ(ModeOf(named), plantedMode) << "what was planted is unchanged";
    }
  }
  fs::remove_all(base);
}

}  // namespace
}  // namespace wl
