// The forms of word lists people keep, each read into "word explanation"
// entries: one table of files, read with the form detected and chosen; the
// vocabulary that loads them names the lines that fit no form in one
// warning, and a project saves the entries in the program's own form.

#include "VocabularyForms.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Cp1251Literal.h"
#include "ProjectFile.h"
#include "RecordingUserInterface.h"
#include "Vocabulary.h"

namespace wl {
namespace {

using test::Cp;
using testing::HasSubstr;

// Goes through the real decoder, so the readers under test get Windows-1251 text with the line
// numbers of the file.
std::vector<TNumberedLine> Decoded(const std::string& bytes) { return NumberedLines(DecodeVocabularyFile(bytes)); }

std::vector<std::string> Cps(std::initializer_list<const char*> utf8) {
  std::vector<std::string> out;
  for (const char* line : utf8) out.push_back(Cp(line));
  return out;
}

std::vector<int> Numbers(const std::vector<TNumberedLine>& lines) {
  std::vector<int> out;
  for (const TNumberedLine& line : lines) out.push_back(line.Number);
  return out;
}

// One file and what must come out of it. A line missing from both entries and unfit, such as a CSV
// header or the empty line in the tab file, is skipped silently.
struct TFormCase {
  const char* name;
  std::string bytes;  // UTF-8 file text
  TVocabularyFormat format;
  std::vector<std::string> entries;  // Windows-1251
  std::vector<int> unfit;            // line numbers
};

std::vector<TFormCase> FormCases() {
  return {
      {"words", "кот зверь\r\nкит  рыба\r\n\r\nбезпробела\r\n", vfWords,
       Cps({"кот зверь", "кит  рыба", "", "безпробела"}), {}},
      {"dash with hyphen", "КОТ - домашний зверь\r\nАЛЬФА-ЦЕНТАВР - звезда\r\nКИТ -рыба\r\nСОМ-рыба\r\n", vfDash,
       Cps({"КОТ домашний зверь", "АЛЬФА-ЦЕНТАВР звезда", "КИТ рыба"}), {4}},
      {"dash en and em", "КОТ – зверь\nКИТ — морской зверь\nОСА—насекомое\n", vfDash,
       Cps({"КОТ зверь", "КИТ морской зверь", "ОСА насекомое"}), {}},
      {"dash: words with a blank or no explanation",
       "КОТ - зверь\nНОВЫЙ ГОД - праздник\nКИТ - \nЁЖ - колючий\nОСА - насекомое\nСОМ - рыба\n", vfDash,
       Cps({"КОТ зверь", "ЁЖ колючий", "ОСА насекомое", "СОМ рыба"}), {2, 3}},
      {"colon", "кот: зверь\nкит : рыба: большая\nёж:колючий\nслон зверь\n", vfColon,
       Cps({"кот зверь", "кит рыба: большая", "ёж колючий"}), {4}},
      {"tab", "кот\tзверь\nкит\tрыба\t7\nслон большой\tзверь\nоса\t\n\nёж\tколючий\n", vfTab,
       Cps({"кот зверь", "кит рыба", "ёж колючий"}), {3, 4}},
      {"csv with named columns", "id,Определение,Слово\n1,домашний зверь,кот\n2,\"рыба, большая\",кит\n3,,оса\n",
       vfCsv, Cps({"кот домашний зверь", "кит рыба, большая"}), {4}},
      {"csv with semicolons and quotes", "word;clue\nкот;\"зверь \"\"мурка\"\"\"\nкит;\"морской\nзверь\"\nёж\n",
       vfCsv, Cps({"кот зверь \"мурка\"", "кит морской зверь"}), {5}},
  };
}

class VocabularyForms : public testing::TestWithParam<TFormCase> {};

// Detection has to put up with lines that do not fit: in the colon file one line of four has no
// colon.
TEST_P(VocabularyForms, AreDetected) { EXPECT_EQ(DetectVocabularyFormat(Decoded(GetParam().bytes)), GetParam().format); }

// Detecting and choosing the form must give the same reading. The reading reports the form
// actually used, so after vfDetect its Format is the detected one.
TEST_P(VocabularyForms, ReadIntoEntriesWhenDetectedOrChosen) {
  for (TVocabularyFormat chosen : {vfDetect, GetParam().format}) {
    SCOPED_TRACE(VocabularyFormatName(chosen));
    const TFormReading reading = ReadVocabularyForm(Decoded(GetParam().bytes), chosen);
    EXPECT_EQ(reading.Format, GetParam().format);
    EXPECT_EQ(reading.Entries, GetParam().entries);
    EXPECT_EQ(Numbers(reading.Unfit), GetParam().unfit);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, VocabularyForms, testing::ValuesIn(FormCases()),
                         [](const testing::TestParamInfo<TFormCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in parameter
                           // names, so the blanks and colons are dropped: "csv with named columns"
                           // becomes "csvwithnamedcolumns". Two row names that differ only in
                           // dropped characters would collide.
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// One dash line in three leaves the list a word list, two in three make it a dash list. Without
// any lines the answer is the words form.
TEST(VocabularyFormsDetection, AFewLinesOfAnotherFormDoNotChangeTheWordsForm) {
  EXPECT_EQ(DetectVocabularyFormat(Decoded("кот - зверь\nкит рыба\nоса насекомое\n")), vfWords);
  EXPECT_EQ(DetectVocabularyFormat(Decoded("кот - зверь\nкит - рыба\nоса насекомое\n")), vfDash);
  // A header that names no word and explanation column is not taken for CSV.
  EXPECT_EQ(DetectVocabularyFormat(Decoded("a,b\nкот,зверь\n")), vfWords);
  EXPECT_EQ(DetectVocabularyFormat({}), vfWords);
}

// With the words form chosen, the dash stays in the entry as ordinary text, although detection
// would take both lines for the dash form.
TEST(VocabularyFormsDetection, AChosenFormIsReadEvenWhereAnotherWouldFit) {
  const TFormReading reading = ReadVocabularyForm(Decoded("кот - зверь\nкит - рыба\n"), vfWords);
  EXPECT_EQ(reading.Entries, Cps({"кот - зверь", "кит - рыба"}));
  // CSV chosen with unnamed columns: the first is the word, the second the explanation.
  const TFormReading csv = ReadVocabularyForm(Decoded("a,b\nкот,зверь\n"), vfCsv);
  EXPECT_EQ(csv.Entries, Cps({"кот зверь"}));
}

TEST(VocabularyFormsLines, NumbersCountTheLinesTheDecoderLeftOut) {
  const std::vector<TNumberedLine> lines = Decoded("кот\tзверь\nmāori\tязык\nкит рыба\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].Number, 3);
}

// Loads list files through a real TVocabulary. The vocabulary reads the settings when it is
// constructed, so a test calls Use first. It is a local of the test body and is destroyed before
// the settings, counter and interface it was given.
class VocabularyFormLoadTest : public testing::Test {
protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // directories.
    dir_ = std::filesystem::temp_directory_path() /
           ("wordloom-forms-" + std::to_string(getpid()) + "-" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path Use(const std::string& bytes, TVocabularyFormat format = vfDetect) {
    const auto path = dir_ / "list.txt";
    // The temporary stream is closed at the end of the statement, so the bytes are on file before
    // a vocabulary opens it. Binary mode keeps the line ends as written.
    std::ofstream(path, std::ios::binary) << bytes;
    settings_.SetVocabularyKind(vsFile);
    settings_.SetVocabularyFile(StoredPath(path));
    settings_.SetVocabularyFormat(format);
    return path;
  }
  // Gives the texts in list order, which after loading is sorted order and not that of the file.
  std::vector<std::string> Texts(const TVocabulary& voc) {
    std::vector<std::string> out;
    for (const TWordEntry& entry : voc.List().Entries()) out.push_back(entry.Text);
    return out;
  }

  std::filesystem::path dir_;
  TProjectSettings settings_;
  TBranchCounter counter_;
  test::TRecordingUserInterface ui_;
};

TEST_F(VocabularyFormLoadTest, LinesThatFitNoFormAreNamedInOneWarning) {
  std::string bytes = "КОТ - зверь\r\nКИТ - рыба\r\nОСА насекомое\r\n";
  for (int i = 0; i < 12; ++i) bytes += "СЛОН" + std::to_string(i) + " - \r\n";
  for (int i = 0; i < 12; ++i) bytes += "ЁЖ" + std::to_string(i) + " - колючий\r\n";
  const auto path = Use(bytes);
  TVocabulary voc(counter_, settings_, ui_);
  EXPECT_EQ(voc.List().Count(), 14u);
  // Ё is byte A8 in Windows-1251, below the other Cyrillic capitals, which start at C0, so these
  // entries sort first.
  EXPECT_EQ(Texts(voc)[0], Cp("ЁЖ0 колючий"));
  EXPECT_TRUE(ui_.Errors.empty());
  ASSERT_EQ(ui_.Warnings.size(), 1u);
  EXPECT_THAT(ui_.Warnings[0], HasSubstr(StoredPath(path)));
  EXPECT_THAT(ui_.Warnings[0], HasSubstr("\"WORD - explanation\": 13 lines do not fit"));
  // The warning quotes the line in Windows-1251, so the expected text is converted as well.
  EXPECT_THAT(ui_.Warnings[0], HasSubstr(Cp("line 3: \"ОСА насекомое\"")));
  EXPECT_THAT(ui_.Warnings[0], HasSubstr("and 3 more."));
}

// The words form refuses nothing: the dashes stay in the texts and the empty third line becomes an
// entry, which sorts to the front.
TEST_F(VocabularyFormLoadTest, TheWordsFormLoadsEveryLineAsBefore) {
  Use("кот - зверь\r\nкит - рыба\r\n\r\n", vfWords);
  TVocabulary voc(counter_, settings_, ui_);
  EXPECT_EQ(Texts(voc), Cps({"", "кит - рыба", "кот - зверь"}));
  EXPECT_TRUE(ui_.Warnings.empty());
}

TEST_F(VocabularyFormLoadTest, AProjectSavesTheEntriesInTheProgramsOwnForm) {
  Use("кот\tдомашний зверь\r\n", vfTab);
  TVocabulary voc(counter_, settings_, ui_);
  EXPECT_TRUE(ui_.Warnings.empty());
  const auto project = dir_ / "p.wlp";
  SaveProject(project, settings_, &voc.List());
  const std::string saved = ReadFileBytes(project);
  // The line ends on both sides show that the entry fills a whole line, with a blank where the
  // file had a tab.
  EXPECT_NE(saved.find(Cp("\r\nкот домашний зверь\r\n")), std::string::npos);
  EXPECT_EQ(saved.find('\t'), std::string::npos);
  // The chosen form is kept with the project.
  EXPECT_NE(saved.find("[Vocabulary.Format]\r\ntab\r\n"), std::string::npos);
}

}  // namespace
}  // namespace wl
