#include "BatchFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "Files.h"
#include "Text1251.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

TEST(BatchFile, OneFileIsOneEntryWhateverItsName) {
  const fs::path dir = fs::temp_directory_path() / ("wl_batchfile_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "sub");
  for (const char* name : {"p9.wlp", "A.WLP", "a.wlp"}) WriteFileAtomically(dir / name, "x");
  fs::create_symlink(dir / "p9.wlp", dir / "link.wlp");
  fs::create_hard_link(dir / "p9.wlp", dir / "hard.wlp");
  const std::string p9 = (dir / "p9.wlp").string();
  struct TCase {
    const char* Name;
    std::string Other;
    bool Same;
  };
  const TCase cases[] = {
      {"itself", p9, true},
      {"through another folder", (dir / "sub" / ".." / "p9.wlp").string(), true},
      {"a link to it", (dir / "link.wlp").string(), true},
      {"a hard link", (dir / "hard.wlp").string(), true},
      {"a missing file in capitals", (dir / "P9.WLP").string(), false},
      {"another file", (dir / "a.wlp").string(), false},
  };
  for (const TCase& c : cases) EXPECT_EQ(SameFile(p9, c.Other), c.Same) << c.Name;
  EXPECT_FALSE(SameFile((dir / "A.WLP").string(), (dir / "a.wlp").string())) << "letter case counts here";
  EXPECT_TRUE(SameFile((dir / "missing.wlp").string(), (dir / "sub" / ".." / "missing.wlp").string()));
  fs::remove_all(dir);
}

TEST(BatchFile, NamesAreTrimmedAndTakenBesideTheList) {
  const fs::path dir = fs::temp_directory_path() / ("wl_batchfile_read_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  WriteTextLines(dir / "list.wlb", {" a.wlp ", "", "\t", "/abs/b.wlp", "sub\\c.wlp", "other.WLB", Utf8ToCp1251("д.wlp")});
  const TBatchFileNames read = ReadBatchFile(dir / "list.wlb");
  EXPECT_EQ(read.Names, (std::vector<std::string>{(dir / "a.wlp").string(), "/abs/b.wlp",
                                                  (dir / "sub" / "c.wlp").string(), (dir / "д.wlp").string()}));
  ASSERT_EQ(read.Refused.size(), 1u);
  EXPECT_NE(read.Refused[0].find("other.WLB"), std::string::npos) << read.Refused[0];

  // A name Windows-1251 cannot hold is not written as a garbled line.
  EXPECT_THROW(WriteBatchFile(dir / "out.wlb", {"\xE6\x97\xA5.wlp"}), TFileError);
  EXPECT_FALSE(fs::exists(dir / "out.wlb"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace wl
