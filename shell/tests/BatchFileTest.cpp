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

  // Lists written in UTF-8 (as "ls *.wlp > list.wlb" writes one), with or
  // without the mark, name the files as the system spells them.
  struct TEncoded {
    const char* Name;
    std::string Bytes;
  };
  const TEncoded lists[] = {
      {"Windows-1251", Utf8ToCp1251("проект.wlp\r\nёлка.wlp\r\n")},
      {"UTF-8", "проект.wlp\nёлка.wlp\n"},
      {"UTF-8 with its mark", "\xEF\xBB\xBFпроект.wlp\r\nёлка.wlp\r\n"},
  };
  for (const TEncoded& list : lists) {
    WriteFileAtomically(dir / "encoded.wlb", list.Bytes);
    EXPECT_EQ(ReadBatchFile(dir / "encoded.wlb").Names,
              (std::vector<std::string>{(dir / "проект.wlp").string(), (dir / "ёлка.wlp").string()}))
        << list.Name;
  }
  WriteFileAtomically(dir / "encoded.wlb", "\xE6\x97\xA5.wlp\nсписок.wlb\n");  // 日.wlp: no Windows-1251 name
  const TBatchFileNames utf8 = ReadBatchFile(dir / "encoded.wlb");
  EXPECT_EQ(utf8.Names, std::vector<std::string>{(dir / "\xE6\x97\xA5.wlp").string()});
  ASSERT_EQ(utf8.Refused.size(), 1u);
  EXPECT_NE(utf8.Refused[0].find(Utf8ToCp1251("список.wlb")), std::string::npos) << utf8.Refused[0];

  // A name Windows-1251 cannot hold is not written as a garbled line.
  EXPECT_THROW(WriteBatchFile(dir / "out.wlb", {"\xE6\x97\xA5.wlp"}), TFileError);
  EXPECT_FALSE(fs::exists(dir / "out.wlb"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace wl
