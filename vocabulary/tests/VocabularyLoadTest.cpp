/*
 * Tests how a vocabulary gets its words when it is constructed: from the built-in list, or from an
 * external file named in the settings. Each test writes a file into its own directory, points the
 * settings at it, constructs a TVocabulary and compares the sorted texts and the recorded
 * messages. Files that cannot be read or decoded must give one error and leave the built-in list
 * in place, while files read only in part give one warning. The size limit and the saving of
 * converted entries are covered too.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "BuiltinVocabulary.h"
#include "Cp1251Literal.h"
#include "ProjectFile.h"
#include "RecordingUserInterface.h"
#include "Vocabulary.h"

namespace wl {
namespace {

using test::Cp;
using testing::HasSubstr;

std::vector<std::string> Texts(const TWordList& list) {
  std::vector<std::string> out;
  for (const auto& e : list.Entries()) out.push_back(e.Text);
  return out;
}

// True for an empty list as well, so the tests that use it also check that the list has entries or
// compare its texts.
bool AllChecked(const TWordList& list) {
  for (const auto& e : list.Entries())
    if (!e.Checked) return false;
  return true;
}

// Splits and sorts with the same functions and list type as the program, so it checks which list
// was loaded and not whether the sort order is right.
std::vector<std::string> BuiltinTextsSorted() {
  TWordList list;
  for (auto& line : SplitLines(BuiltinVocabularyText())) list.Add(line, true);
  list.Sort();
  return Texts(list);
}

// The settings must be filled in before a test constructs its vocabulary, because loading happens
// in the constructor. The interface records messages instead of showing them, which lets tests
// count them.
class VocabularyLoadTest : public testing::Test {
protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("wordloom-voc-" + std::to_string(getpid()) + "-" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Binary mode matters here, since tests depend on exact line ends and on bytes that are not
  // text.
  std::filesystem::path WriteFile(const std::string& name, const std::string& bytes) {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Kind 1 selects the external file. The path is put into the form the settings store, the same
  // form the messages are expected to quote.
  void UseExternal(const std::filesystem::path& path) {
    settings_.SetVocabularyKind(1);
    settings_.SetVocabularyFile(StoredPath(path));
  }

  std::filesystem::path dir_;
  TProjectSettings settings_;
  TBranchCounter counter_;
  test::TRecordingUserInterface ui_;
};

// The built-in list is stored as loading sorts it, so a start finds it in
// order and sorts nothing. (The classic list keeps the first versions'
// bytes, ordered by length, and is sorted when it is chosen.)
TEST(BuiltinVocabulary, IsStoredInTheOrderLoadingSortsItIn) {
  TWordList list;
  for (auto& line : SplitLines(BuiltinVocabularyText(blStandard))) list.Add(line, true);
  // The texts are copied first because Sort reorders the list in place.
  const std::vector<std::string> stored = Texts(list);
  list.Sort();
  EXPECT_EQ(Texts(list), stored);
}

TEST_F(VocabularyLoadTest, BuiltinListSortedAndChecked) {
  TVocabulary voc(counter_, settings_, ui_);
  EXPECT_FALSE(voc.List().Empty());
  EXPECT_EQ(Texts(voc.List()), BuiltinTextsSorted());
  EXPECT_TRUE(AllChecked(voc.List()));
  // A fresh vocabulary counts as changed and has neither tree nor word records: loading fills only
  // the list, and the index is not built by the constructor.
  EXPECT_TRUE(voc.VocChanged());
  EXPECT_FALSE(voc.Pack());
  EXPECT_EQ(voc.Tree(), nullptr);
  EXPECT_TRUE(voc.Words().empty());
  EXPECT_TRUE(ui_.Errors.empty());
}

TEST(BuiltinVocabulary, CompiledInByteForByte) {
  // The path starts from the test data directory and climbs two levels to reach the source of the
  // compiled-in text.
  const auto file = std::filesystem::path(WORDLOOM_TEST_DATA) / ".." / ".." / "vocabulary" / "data" / "voc.txt";
  EXPECT_EQ(BuiltinVocabularyText(), ReadFileBytes(file));
}

// The mode is taken over once, in the constructor. Changing the setting later must not affect a
// vocabulary that already exists.
TEST_F(VocabularyLoadTest, PackFollowsMemoryModeAtCreationOnly) {
  settings_.SetMemoryMode(1);
  TVocabulary voc(counter_, settings_, ui_);
  EXPECT_TRUE(voc.Pack());
  settings_.SetMemoryMode(0);
  EXPECT_TRUE(voc.Pack());
}

TEST_F(VocabularyLoadTest, ExternalFileEveryLineEndAndEmptyLines) {
  // Mixes CRLF, a lone CR and a lone LF in one file. The doubled LF gives one empty entry, while
  // the line end at the close of the file adds none, so five entries result.
  UseExternal(WriteFile("mixed.txt", Cp("кот зверь\r\nкит рыба\rкат палач\n\nоса насекомое\r\n")));
  TVocabulary voc(counter_, settings_, ui_);
  EXPECT_EQ(Texts(voc.List()),
            (std::vector<std::string>{"", Cp("кат палач"), Cp("кит рыба"), Cp("кот зверь"), Cp("оса насекомое")}));
  EXPECT_TRUE(AllChecked(voc.List()));
  EXPECT_TRUE(ui_.Errors.empty());
}

TEST_F(VocabularyLoadTest, ExternalFileWithBackslashPath) {
  WriteFile("voc.txt", Cp("кот зверь"));
  settings_.SetVocabularyKind(1);
  // The directory part keeps its own separators and only the last one is a backslash, so loading
  // has to accept both kinds in one path.
  settings_.SetVocabularyFile(StoredPath(dir_) + "\\voc.txt");
  TVocabulary voc(counter_, settings_, ui_);
  EXPECT_EQ(Texts(voc.List()), std::vector<std::string>{Cp("кот зверь")});
}

// The failed load costs the user only the external words: the vocabulary still holds the complete
// built-in list, every entry checked.
TEST_F(VocabularyLoadTest, UnreadableFileIsReportedAndBuiltinStaysChecked) {
  const auto missing = dir_ / "missing.txt";
  UseExternal(missing);
  TVocabulary voc(counter_, settings_, ui_);
  ASSERT_EQ(ui_.Errors.size(), 1u);
  EXPECT_THAT(ui_.Errors[0], HasSubstr(StoredPath(missing)));
  EXPECT_THAT(ui_.Errors[0], HasSubstr("No such file"));
  EXPECT_EQ(Texts(voc.List()), BuiltinTextsSorted());
  EXPECT_TRUE(AllChecked(voc.List()));
}

// A case apart from the missing file: on Linux a directory can be opened for reading, and the
// failure shows only when reading from it.
TEST_F(VocabularyLoadTest, DirectoryInsteadOfFileIsReported) {
  UseExternal(dir_);
  TVocabulary voc(counter_, settings_, ui_);
  ASSERT_EQ(ui_.Errors.size(), 1u);
  EXPECT_THAT(ui_.Errors[0], HasSubstr(StoredPath(dir_)));
  EXPECT_EQ(Texts(voc.List()), BuiltinTextsSorted());
}

TEST_F(VocabularyLoadTest, Utf8FileIsConvertedAndLeftOutLinesAreNamedInOneWarning) {
  const auto path = WriteFile("utf8.txt", "\xEF\xBB\xBFкот зверь\r\nmāori язык\r\nёж колючий\r\nсмайл 😀\r\n");
  UseExternal(path);
  TVocabulary voc(counter_, settings_, ui_);
  EXPECT_EQ(Texts(voc.List()), (std::vector<std::string>{Cp("ёж колючий"), Cp("кот зверь")}));
  EXPECT_TRUE(AllChecked(voc.List()));
  EXPECT_TRUE(ui_.Errors.empty());
  ASSERT_EQ(ui_.Warnings.size(), 1u);
  EXPECT_THAT(ui_.Warnings[0], HasSubstr(StoredPath(path)));
  EXPECT_THAT(ui_.Warnings[0], HasSubstr("UTF-8"));
  EXPECT_THAT(ui_.Warnings[0], HasSubstr("2 lines were left out"));
  EXPECT_THAT(ui_.Warnings[0], HasSubstr(Cp("line 2: U+0101 in \"m?ori язык\"")));
  EXPECT_THAT(ui_.Warnings[0], HasSubstr(Cp("line 4: U+1F600 in \"смайл ?\"")));
}

// A user interface that shows UTF-8 gets the left-out lines as the file
// has them, the characters Windows-1251 lacks included.
TEST_F(VocabularyLoadTest, LeftOutLinesAreQuotedAsWrittenWhereTheInterfaceShowsUtf8) {
  // Overrides the UTF-8 warning as well, so the test can tell which of the two calls was used.
  // Exactly one may arrive, or the user would see the same warning twice.
  struct TUtf8Interface : test::TRecordingUserInterface {
    void WarnUtf8(const std::string& utf8) override { Utf8.push_back(utf8); }
    std::vector<std::string> Utf8;
  } ui;
  // The last line has its ā after 60 letters. Quotes are cut to 40 characters, so there the
  // character shows only through its code point name.
  const auto path = WriteFile("utf8.txt", "кот зверь\nmāori язык\nсмайл 😀\n" + std::string(60, 'x') + "ā y\n");
  UseExternal(path);
  TVocabulary voc(counter_, settings_, ui);
  EXPECT_TRUE(ui.Warnings.empty());
  ASSERT_EQ(ui.Utf8.size(), 1u);
  EXPECT_THAT(ui.Utf8[0], HasSubstr("3 lines were left out"));
  EXPECT_THAT(ui.Utf8[0], HasSubstr("line 2: U+0101 in \"māori язык\""));
  EXPECT_THAT(ui.Utf8[0], HasSubstr("line 3: U+1F600 in \"смайл 😀\""));
  EXPECT_THAT(ui.Utf8[0], HasSubstr("line 4: U+0101 in \"" + std::string(40, 'x') + "...\""));
}

TEST_F(VocabularyLoadTest, ManyLeftOutLinesStillMakeOneWarning) {
  std::string bytes;
  for (int i = 0; i < 25; ++i) bytes += "ā" + std::to_string(i) + " x\n";
  UseExternal(WriteFile("many.txt", bytes + "кот зверь\n"));
  TVocabulary voc(counter_, settings_, ui_);
  EXPECT_EQ(Texts(voc.List()), std::vector<std::string>{Cp("кот зверь")});
  ASSERT_EQ(ui_.Warnings.size(), 1u);
  EXPECT_THAT(ui_.Warnings[0], HasSubstr("25 lines were left out"));
  EXPECT_THAT(ui_.Warnings[0], HasSubstr("line 10: "));
  EXPECT_THAT(ui_.Warnings[0], testing::Not(HasSubstr("line 11: ")));
  EXPECT_THAT(ui_.Warnings[0], HasSubstr("and 15 more."));
}

// Three ways to be neither encoding: a byte order mark followed by bytes that are not UTF-8, an
// escape character in otherwise valid UTF-8, and zero bytes. The last string is given its length,
// because a plain literal would end at the first zero.
TEST_F(VocabularyLoadTest, FileThatIsNeitherEncodingIsReportedAndBuiltinStays) {
  for (const std::string& bytes : {std::string("\xEF\xBB\xBFкот\n\xE0\xE1\n"),
                                   std::string("кот зверь\nкит \x1B[2Jрыба\n"),  // UTF-8 with a control character
                                   std::string("a\0b\0", 4)}) {
    // The interface is shared by the rounds of the loop, and each round expects exactly one error.
    ui_.Errors.clear();
    const auto path = WriteFile("neither.txt", bytes);
    UseExternal(path);
    TVocabulary voc(counter_, settings_, ui_);
    ASSERT_EQ(ui_.Errors.size(), 1u);
    EXPECT_THAT(ui_.Errors[0], HasSubstr(StoredPath(path)));
    EXPECT_THAT(ui_.Errors[0], HasSubstr("was not loaded"));
    EXPECT_THAT(ui_.Errors[0], testing::ContainsRegex("line [0-9]"));
    EXPECT_EQ(Texts(voc.List()), BuiltinTextsSorted());
  }
}

TEST_F(VocabularyLoadTest, ConvertedEntriesAreSavedInWindows1251) {
  UseExternal(WriteFile("utf8.txt", "ёж колючий\nкот «зверь»\n"));
  TVocabulary voc(counter_, settings_, ui_);
  const auto project = dir_ / "p.wlp";
  SaveProject(project, settings_, &voc.List());
  const std::string bytes = ReadFileBytes(project);
  EXPECT_NE(bytes.find(Cp("ёж колючий\r\n")), std::string::npos);
  EXPECT_NE(bytes.find(Cp("кот «зверь»\r\n")), std::string::npos);
  // This literal is UTF-8, so finding it would mean that the file's original bytes had slipped
  // into the project unconverted.
  EXPECT_EQ(bytes.find("ёж"), std::string::npos);
}

TEST_F(VocabularyLoadTest, LongFileKeepsTheFirstEntriesAndSaysSo) {
  // Writes one entry more than the list can hold. "B last" would sort behind all the "A" entries,
  // so if it had been kept it would be the last one, which is what the test looks at.
  std::string bytes;
  for (size_t i = 0; i < kMaxWordListEntries; ++i) bytes += "A" + std::to_string(i) + " x\r\n";
  bytes += "B last\r\n";
  const auto path = WriteFile("long.txt", bytes);
  UseExternal(path);
  TVocabulary voc(counter_, settings_, ui_);
  EXPECT_EQ(voc.List().Count(), kMaxWordListEntries);
  EXPECT_NE(voc.List()[voc.List().Count() - 1].Text, "B last");
  ASSERT_EQ(ui_.Warnings.size(), 1u);
  EXPECT_THAT(ui_.Warnings[0], HasSubstr(StoredPath(path)));
  EXPECT_THAT(ui_.Warnings[0], HasSubstr("65536"));
  EXPECT_TRUE(ui_.Errors.empty());
}

// Equal entries are not merged, so adding the same text repeatedly fills the list. The refused
// entry must leave the count unchanged.
TEST_F(VocabularyLoadTest, AddingBeyondTheLimitIsRefused) {
  TVocabulary voc(counter_);
  for (size_t i = 0; i < kMaxWordListEntries; ++i) ASSERT_TRUE(voc.AddEntry("A x", true));
  EXPECT_FALSE(voc.AddEntry("B y", true));
  EXPECT_EQ(voc.List().Count(), kMaxWordListEntries);
  EXPECT_THAT(WordListFullMessage(), HasSubstr("65536"));
}

}  // namespace
}  // namespace wl
