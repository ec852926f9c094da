#include "Text1251.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace wl {
namespace {

TEST(Text1251, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  bool lossless = false;
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all), &lossless), all);
  EXPECT_TRUE(lossless);
}

TEST(Text1251, KnownLetters) {
  EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF\xA8\xB8\xB9"), "АяЁё№");
  EXPECT_EQ(Utf8ToCp1251("Ёж №1"), "\xA8\xE6 \xB9" "1");
}

TEST(Text1251, UnrepresentableCharactersAreReported) {
  bool lossless = true;
  EXPECT_EQ(Utf8ToCp1251("a\xE4\xB8\xAD" "b", &lossless), "a?b");  // a CJK character
  EXPECT_FALSE(lossless);
}

TEST(Text1251, TrimRemovesCodesUpTo32) {
  EXPECT_EQ(Trim(std::string("\t\x01 word  explanation \r\n", 22)), "word  explanation");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");  // a no-break space is not trimmed
}

TEST(Text1251, LatinOnlyCaseInsensitiveComparison) {
  EXPECT_TRUE(SameTextLatin("[grid.rows]", "[Grid.Rows]"));
  EXPECT_FALSE(SameTextLatin("[Grid.Rows] ", "[Grid.Rows]"));
  EXPECT_FALSE(SameTextLatin("\xE0", "\xC0"));  // Cyrillic case counts
}

TEST(Text1251, FileNamesCompareIgnoringLatinAndCyrillicCase) {
  EXPECT_TRUE(SameTextIgnoringCase(Utf8ToCp1251("C:\\Проекты\\Ёлка.WLP"), Utf8ToCp1251("c:\\пРОЕКТЫ\\ёлка.wlp")));
  EXPECT_FALSE(SameTextIgnoringCase(Utf8ToCp1251("ель.wlp"), Utf8ToCp1251("ёль.wlp")));
  EXPECT_FALSE(SameTextIgnoringCase("a.wlp", "a.wlb"));
}

TEST(Text1251, LinesEndedByCrLfCrOrLf) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"crlf", "a\r\nb\r\n", {"a", "b"}},
      {"mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"empty lines kept", "a\n\n\r\nb", {"a", "", "", "b"}},
      {"nothing", "", {}},
      {"one empty line", "\r\n", {""}},
      {"lone CRs", "a\r\rb\r", {"a", "", "b"}},
      {"LF then CR", "a\n\rb\n\r\nc", {"a", "", "b", "", "c"}},
      {"no end on the last line", "a\r\nbc", {"a", "bc"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.name;
  EXPECT_EQ(JoinLines({"a", "b"}), "a\r\nb\r\n");
}

TEST(Text1251, ControlCharactersNeverReachTheTerminal) {
  struct TCase {
    const char* Name;
    std::string Text;
    std::string Shown;
  };
  const TCase texts[] = {
      {"a colour command", "\x1B[31mred", "\\x1B[31mred"},
      {"a title command", "\x1B]0;owned\x07", "\\x1B]0;owned\\x07"},
      {"line breaks and tabs stay", "one\n\ttwo", "one\n\ttwo"},
      {"a carriage return", "ok\rforged", "ok\\x0Dforged"},
      {"DEL", "a\x7F", "a\\x7F"},
      {"the code page's C1 control", "\x98", "\\u0098"},
      {"Cyrillic", "\xCA\xEE\xF2", "Кот"},
  };
  for (const TCase& c : texts) EXPECT_EQ(TerminalText(c.Text), c.Shown) << c.Name;
  // A name keeps no control at all, and its bytes are not Windows-1251.
  EXPECT_EQ(TerminalName("a\nb\t\xC2\x9B" "c.wlp"), "a\\x0Ab\\x09\\u009Bc.wlp");
  EXPECT_EQ(TerminalName("\xE6\x97\xA5.wlp"), "\xE6\x97\xA5.wlp");
}

TEST(Text1251, StoredPathsUseThisSystemsSeparator) {
#ifndef _WIN32
  EXPECT_EQ(FsPath("c:\\temp\\x.wlp").generic_string(), "c:/temp/x.wlp");
#endif
  EXPECT_EQ(Cp1251ToUtf8(StoredPath(FsPath("\xCF\xF0\xEE\xE5\xEA\xF2"))), "Проект");
}

TEST(Text1251, AtomicWriteReplacesAndKeepsOldFileOnFailure) {
  const auto dir = std::filesystem::temp_directory_path() / ("wl_text_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "f.txt";
  WriteTextLines(file, {"one"});
  WriteTextLines(file, {"two", "three"});
  EXPECT_EQ(ReadFileBytes(file), "two\r\nthree\r\n");
  EXPECT_THROW(WriteTextLines(dir / "missing" / "f.txt", {"x"}), TFileError);
  try {
    ReadFileBytes(dir / "absent.txt");
    FAIL();
  } catch (const TFileError& e) {
    EXPECT_NE(std::string(e.what()).find("absent.txt"), std::string::npos);
  }
  try {
    ReadFileBytes(dir);  // a folder is opened like a file but cannot be read
    FAIL();
  } catch (const TFileError& e) {
    EXPECT_NE(std::string(e.what()).find("wl_text_test"), std::string::npos) << e.what();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wl
