/*
 * Exercises the file layer on a real folder: atomic replacement, refusal of unsuitable files, and
 * path names. The fixture gives each test an empty folder, and Names lists what is in it, so a
 * stray temporary file shows up as an extra name. Tests that make a write fail also check that the
 * old content is still there. The code relies on POSIX calls such as fork, mkfifo and setrlimit.
 */
#include "Files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

#include "Text1251.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder.
    // Removing the folder first clears what an interrupted run with the same id may have left.
    dir_ = fs::temp_directory_path() / ("wl_files_test_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The names in the folder: a temporary file left behind shows here.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.insert(entry.path().filename().string());
    return names;
  }

  fs::path dir_;
};

TEST_F(FilesTest, TwoWritersOfOneFileNeverMixOrFail) {
  const fs::path target = dir_ / "picture.bmp";
  // The two contents differ in letter and in length, so a mixture or a leftover tail of the longer
  // one equals neither.
  const std::string a(200000, 'a'), b(150000, 'b');
  std::atomic<int> failures{0};
  auto writer = [&](const std::string& bytes) {
    for (int i = 0; i < 40; ++i) {
      try {
        WriteFileAtomically(target, bytes);
      } catch (const TFileError&) {
        // An exception leaving a thread's function would end the whole process, so failures are
        // counted here instead. The counter is atomic because both threads may raise it.
        ++failures;
      }
    }
  };
  std::thread first(writer, a), second(writer, b);
  first.join();
  second.join();
  EXPECT_EQ(failures, 0);
  const std::string result = ReadFileBytes(target);
  EXPECT_TRUE(result == a || result == b) << "a picture made of both";
  EXPECT_EQ(Names(), std::set<std::string>{"picture.bmp"});
}

TEST_F(FilesTest, PlantedLinksAreNeverWrittenThrough) {
  const fs::path victim = dir_ / "victim.txt";
  WriteFileAtomically(victim, "precious");
  struct TCase {
    const char* Name;
    const char* Link;  // planted beside the target, pointing at the victim
  };
  const TCase cases[] = {
      {"the old fixed temporary name", "out.emf.tmp~"},
      {"the target itself", "out.emf"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The file written in the previous round has to go first, or planting a link at the target
    // itself would fail because the name is taken.
    fs::remove(dir_ / "out.emf");
    fs::create_symlink(victim, dir_ / c.Link);
    WriteFileAtomically(dir_ / "out.emf", "picture");
    EXPECT_EQ(ReadFileBytes(victim), "precious");
    EXPECT_EQ(ReadFileBytes(dir_ / "out.emf"), "picture");
    // When the target is a link, the write has to replace the link and not follow it; otherwise
    // the victim would now hold "picture".
    EXPECT_FALSE(fs::is_symlink(dir_ / "out.emf"));
    fs::remove(dir_ / c.Link);
  }
}

TEST_F(FilesTest, FailedWritesLeaveTheOldFileAndNoTemporaryFile) {
  WriteFileAtomically(dir_ / "kept.txt", "old");
  fs::create_directory(dir_ / "folder");
  struct TCase {
    const char* Name;
    fs::path Target;
  };
  // The first target has no folder to hold a temporary file. The second has one, but a regular
  // file cannot be renamed over a folder, so the failure comes late and cleaning up matters.
  const TCase cases[] = {
      {"a missing folder", dir_ / "missing" / "f.txt"},
      {"a folder in the target's place", dir_ / "folder"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_THROW(WriteFileAtomically(c.Target, "new"), TFileError);
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
  EXPECT_EQ(ReadFileBytes(dir_ / "kept.txt"), "old");
  EXPECT_EQ(Names(), (std::set<std::string>{"folder", "kept.txt"}));
}

TEST_F(FilesTest, AFullDiskIsReportedAsSuchAndCleanedUp) {
  WriteFileAtomically(dir_ / "kept.txt", "old");
  // A file size limit fails the write as a full disk does.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Exceeding the size limit raises SIGXFSZ, which by default kills the process. Ignored, it
    // lets the write fail with EFBIG, which DiskFull() has to recognise. The limit is set in the
    // child only, so the parent can go on writing files.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
      WriteFileAtomically(dir_ / "kept.txt", std::string(100000, 'x'));
    } catch (const TFileError& e) {
      // The child leaves through _exit so that it runs neither the remaining tests nor the
      // parent's exit handlers. Its exit code is the only result the parent sees.
      _exit(e.DiskFull() ? 0 : 2);
    }
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error, 2: not seen as a full disk";
  EXPECT_EQ(ReadFileBytes(dir_ / "kept.txt"), "old");
  EXPECT_EQ(Names(), std::set<std::string>{"kept.txt"});
}

TEST_F(FilesTest, ANameAsLongAsTheFolderTakesIsWrittenAndALongerOneRefusedCleanly) {
  struct TCase {
    std::size_t Length;
    bool Fits;
  };
  // The temporary name once added 19 bytes to the target's: 237 to 255 failed.
  const TCase cases[] = {{200, true}, {236, true}, {237, true}, {250, true}, {255, true}, {256, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Length);
    // Length counts the whole name: 255 is 251 letters and the four characters of the extension.
    const std::string name = std::string(c.Length - 4, 'x') + ".bmp";
    if (c.Fits) {
      WriteFileAtomically(dir_ / name, "new");
      EXPECT_EQ(ReadFileBytes(dir_ / name), "new");
      WriteFileAtomically(dir_ / name, "newer");  // and replaced
      EXPECT_EQ(ReadFileBytes(dir_ / name), "newer");
      EXPECT_EQ(Names(), std::set<std::string>{name});
    } else {
      try {
        WriteFileAtomically(dir_ / name, "new");
        ADD_FAILURE() << "written";
      } catch (const TFileError& e) {
        EXPECT_EQ(e.Code(), ENAMETOOLONG) << e.what();
      }
      EXPECT_EQ(Names(), std::set<std::string>{}) << "no temporary file is left";
    }
    // Each round starts from an empty folder, because Names() is compared with exactly one name or
    // none.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
}

TEST_F(FilesTest, AReplacedFileKeepsItsPermissions) {
  const fs::path file = dir_ / "p.wlp";
  WriteFileAtomically(file, "one");
  // The mode is set explicitly to 0640, so the check after the replacement does not depend on the
  // umask of the process.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteFileAtomically(file, "two");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FilesTest, OnlyRegularFilesOfSaneSizeAreRead) {
  // Nobody opens the other end, so a plain blocking open for reading would hang the test here
  // instead of failing.
  ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  {
    std::FILE* big = std::fopen((dir_ / "big").c_str(), "wb");
    ASSERT_NE(big, nullptr);
    std::fseek(big, static_cast<long>(kMaxReadFileBytes), SEEK_SET);  // sparse: one byte over the limit
    std::fputc('x', big);
    std::fclose(big);
  }
  WriteFileAtomically(dir_ / "limit", std::string(1000, 'y'));
  struct TCase {
    const char* Name;
    fs::path File;
    const char* Reason;  // in the message; null when the file is read
  };
  const TCase cases[] = {
      {"a regular file", dir_ / "limit", nullptr},
      {"a folder", dir_, "folder"},
      {"a pipe without a writer", dir_ / "pipe", "not a regular file"},
      {"an endless device", "/dev/zero", "not a regular file"},
      {"a file above the limit", dir_ / "big", "larger than 64 MB"},
      {"a missing file", dir_ / "absent", "Cannot open"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      // If a file that should be refused is read after all, the next check fails because its
      // Reason is not null.
      const std::string bytes = ReadFileBytes(c.File);
      EXPECT_EQ(c.Reason, nullptr);
      EXPECT_EQ(bytes.size(), 1000u);
    } catch (const TFileError& e) {
      ASSERT_NE(c.Reason, nullptr) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.Reason), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(StoredPath(c.File)), std::string::npos) << e.what();
    }
  }
}

TEST(Files, NativeNamesAreNeverConvertedToTheCodePage) {
  // The literal is split before "code" because c is a hexadecimal digit and would otherwise be
  // taken into the escape in front of it. The Japanese letters have no place in code page 1251, so
  // a conversion would lose them.
  const std::string name = "\xE6\x97\xA5\xE6\x9C\xAC/\xC3\x9C" "n\xC3\xAF" "code.wlp";  // 日本/Ünïcode.wlp
  EXPECT_EQ(NativeName(NativePath(name)), name);
  EXPECT_EQ(NativePath(name).filename().string(), "\xC3\x9C" "n\xC3\xAF" "code.wlp");
}

}  // namespace
}  // namespace wl
