/*
 * Tests the project file reader and writer, both on lists of lines and through real files. Most
 * reading tests start from CompleteFile, change one section, flatten it with Lines and read it
 * into a fresh TReadResult, whose old entry and start settings show what was touched. The reader
 * looks for its keys in a fixed order and only moves forward, so a missing key costs the later
 * sections too. A bad integer throws and leaves the values read before it in place. Project texts
 * are in code page 1251, while the literals here are UTF-8.
 */
#include "ProjectFile.h"
#include "UserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <stdexcept>
#include <unistd.h>

#include "Messages.h"
#include "Text1251.h"

namespace wl {
namespace {

// Code page 1251 has one byte a letter, so W("А")[0] is a whole letter. In the UTF-8 literal
// itself index 0 would be half of one.
std::string W(const char* utf8) { return Utf8ToCp1251(utf8); }

// Records what the reader tells the user.
class TRecordingUserInterface : public TUserInterface {
public:
  // Tests pass this vector straight to the reader as its list of warnings; Warn appends to the
  // same one.
  std::vector<std::string> Warnings;
  int OtherCalls = 0;

  void Warn(const std::string& text) override { Warnings.push_back(text); }
  bool WarnOkCancel(const std::string&) override {
    ++OtherCalls;
    return true;
  }
  void Inform(const std::string&) override { ++OtherCalls; }
  TAnswer AskYesNoCancel(const std::string&) override {
    ++OtherCalls;
    return TAnswer::Yes;
  }
  void ShowError(const std::string&) override { ++OtherCalls; }
};

void ExpectSameWords(const TWordList& a, const TWordList& b) {
  // A fatal failure leaves only this helper, which keeps the loop from indexing past the shorter
  // list; the calling test goes on. The Used mark is not compared.
  ASSERT_EQ(a.Count(), b.Count());
  for (std::size_t i = 0; i < a.Count(); ++i) {
    EXPECT_EQ(a[i].Text, b[i].Text) << "entry " << i;
    EXPECT_EQ(a[i].Checked, b[i].Checked) << "entry " << i;
  }
}

class ProjectFileOnDisk : public ::testing::Test {
protected:
  void SetUp() override {
    // Process id and test name together give each test its own folder, even when several tests run
    // in parallel processes.
    dir_ = std::filesystem::temp_directory_path() /
           ("wordloom-projectfile-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(ProjectFileOnDisk, SaveAndReadBackGivesTheSameProject) {
  // The numbers, texts and switches set below differ from the start values, so a section lost in
  // writing or reading makes the final comparison fail.
  TProjectSettings saved;
  saved.SetProjectName(W("Сканворд №1"));
  saved.SetAuthorName(W("Автор"));
  saved.SetGridRows(12);
  saved.SetGridCols(7);
  saved.SetCellMark(0, 0, kExcludedMark);
  // Row and column count from 0, so this is the last cell of the 12 x 7 grid.
  saved.SetCellMark(11, 6, kExcludedMark);
  saved.SetCellMark(5, 3, '7');            // a foreign mark is kept as it is
  saved.SetCellMark(20, 20, kExcludedMark);  // outside the grid: not written
  saved.SetImagesPath(W("c:\\картинки"));
  saved.SetMaxIntersections(7);
  saved.SetMaxWordLength(15);
  saved.SetMayChangePercent(65);
  saved.SetMayUse2(33);
  saved.SetMayUse3(444);
  // All three pairs are enabled on purpose. The file stores only the letters of enabled pairs, one
  // after another, so a disabled pair in front would make the later ones come back in other
  // places.
  saved.SetReplacePair(0, {true, W("А")[0], W("Б")[0]});
  saved.SetReplacePair(1, {true, W("В")[0], W("Г")[0]});
  saved.SetReplacePair(2, {true, W("Д")[0], W("Е")[0]});
  saved.SetWordsFill(1);
  saved.SetMemoryMode(1);
  saved.SetImagesCountText("12");
  saved.SetImagesIntervalText("7");
  saved.SetExportCountText("3");
  saved.SetExportDifText("15");
  saved.SetExportDir("d:\\out");
  saved.SetExportFormat(okBmp, false);
  saved.SetExportFormat(okEmf, false);
  saved.SetExportCDRVersionText("12");
  TWordList savedWords;
  savedWords.Add(W("ёж колючий зверь"), true);
  savedWords.Add(W("кот  домашнее животное"), false);
  // Empty texts must keep their place and their check mark; in the file the two differ only in
  // what stands before the empty text.
  savedWords.Add("", true);
  savedWords.Add("", false);
  // An unmarked line starting with "[" would end the word section on reading, so the writer has to
  // put something in front of it that still tells checked from unchecked.
  savedWords.Add(W("[скобка] с неё начинается"), true);
  savedWords.Add(W("[скобка] и снята"), false);

  const auto path = dir_ / "project.wlp";
  SaveProject(path, saved, &savedWords);

  TProjectSettings read;
  TWordList readWords;
  // Reading replaces the list. If it appended, this entry would make the counts differ.
  readWords.Add("old entry", true);
  TRecordingUserInterface ui;
  ReadProject(path, read, &readWords, ui.Warnings);

  EXPECT_FALSE(read.IsExcluded(20, 20));
  TProjectSettings expected = saved;
  // The mark outside the grid is not in the file, and the fresh settings never had it, so the
  // expected value drops it.
  expected.SetCellMark(20, 20, 0);
  EXPECT_TRUE(read == expected);
  ExpectSameWords(savedWords, readWords);
  EXPECT_TRUE(ui.Warnings.empty());
  EXPECT_EQ(ui.OtherCalls, 0);

  const std::string bytes = ReadFileBytes(path);
  // Nine characters of key and a CR LF pair make the 11 bytes. The last six bytes are the end of
  // the line before, the value "12" and its own line end, so the last line is terminated too.
  EXPECT_EQ(bytes.substr(0, 11), "[Version]\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 6), "\r\n12\r\n");
}

TEST(ProjectFile, WriterOutputOfASmallProject) {
  TProjectSettings s;
  s.SetGridRows(4);
  s.SetGridCols(5);
  s.SetCellMark(0, 0, kExcludedMark);
  s.SetCellMark(3, 4, kExcludedMark);
  s.SetImagesPath("c:\\wl\\img");
  s.SetExportDir("c:\\temp");
  s.SetExportFormat(okWmf, false);
  TWordList words;
  words.Add(W("аист птица"), true);
  words.Add(W("бор лес"), false);

  std::vector<std::string> lines;
  WriteProject(lines, s, &words);
  // The line order is part of the format, because the reader searches forwards. Cell (0, 0) gives
  // "40000" and (3, 4) gives "00004". The replace line holds just the two pairs enabled at the
  // start. The format digits stand for bmp, wmf, emf and csc, so switching wmf off gives "1011".
  // An unchecked word gets a leading blank.
  const std::vector<std::string> expected = {
      "[Version]", VersionText(),
      "[Project.Name]", "Project1",
      "[Author.Name]", "Wordloom",
      "[Grid.Rows]", "4",
      "[Grid.Cols]", "5",
      "[Grid.Cells]", "40000", "00000", "00000", "00004",
      "[Vocabulary.Words]", W("аист птица"), W(" бор лес"),
      "[Options.Intersection]", "5",
      "[Options.MaxLength]", "9",
      "[Options.MayChange]", "80",
      "[Options.MayUse]", "20", "50",
      "[Options.Replace]", W("ЁЕЙИ"),
      "[Options.WordsFill]", "0",
      "[Options.Memory]", "0",
      "[Images.Path]", "c:\\wl\\img",
      "[Images.Count]", "0",
      "[Images.Interval]", "5",
      "[Export.Count]", "1",
      "[Export.Dif]", "5",
      "[Export.Dir]", "c:\\temp",
      "[Export.FMT]", "1011",
      "[Export.CDR]", "10",
  };
  EXPECT_EQ(lines, expected);

  // Without a vocabulary the section is left out and nothing else changes.
  std::vector<std::string> withoutWords;
  WriteProject(withoutWords, s, nullptr);
  std::vector<std::string> expectedWithoutWords = expected;
  const auto vocabulary = std::find(expectedWithoutWords.begin(), expectedWithoutWords.end(), "[Vocabulary.Words]");
  // Three lines go: the key and the two words.
  expectedWithoutWords.erase(vocabulary, vocabulary + 3);
  EXPECT_EQ(withoutWords, expectedWithoutWords);
}

TEST(ProjectFile, WriterKeepsCheckMarksOfEntriesThatLookLikeOtherLines) {
  TProjectSettings s;
  TWordList words;
  // A leading blank means unchecked in the file, so this checked entry comes back right only if
  // the writer marks it as checked explicitly.
  words.Add(W(" пояснение без слова"), true);  // what an empty word in the word dialog gives
  words.Add("[Options.Intersection]", true);
  words.Add("[Options.Intersection]", false);
  std::vector<std::string> lines;
  WriteProject(lines, s, &words);

  TProjectSettings read;
  // The value 3 differs from the 5 that the writer puts out, so the check at the end proves that
  // the real section was found behind the look-alike words.
  read.SetMaxIntersections(3);
  TWordList readWords;
  TRecordingUserInterface ui;
  ReadProjectLines(lines, read, &readWords, ui.Warnings);
  ASSERT_EQ(readWords.Count(), 3u);
  EXPECT_EQ(readWords[0].Text, W("пояснение без слова"));  // the reader trims word lines
  EXPECT_TRUE(readWords[0].Checked);
  EXPECT_EQ(readWords[1].Text, "[Options.Intersection]");
  EXPECT_TRUE(readWords[1].Checked);
  EXPECT_FALSE(readWords[2].Checked);
  EXPECT_EQ(read.MaxIntersections(), 5);  // taken from the real section, not from a word
}

TEST(ProjectFile, EnabledReplacePairWithAnEmptyLetterIsWrittenAsDisabled) {
  TProjectSettings s;
  // Pairs 0 and 2 each lack a letter. Writing the remaining letter alone would shift the ones
  // after it into wrong pairs, so both are left out and only the middle pair appears.
  s.SetReplacePair(0, {true, W("Ё")[0], 0});
  s.SetReplacePair(1, {true, W("Й")[0], W("И")[0]});
  s.SetReplacePair(2, {true, 0, W("Ь")[0]});
  std::vector<std::string> lines;
  WriteProject(lines, s, nullptr);
  const auto key = std::find(lines.begin(), lines.end(), "[Options.Replace]");
  ASSERT_NE(key, lines.end());
  EXPECT_EQ(*(key + 1), W("ЙИ"));
}

// A complete project file as sections, each value differing from the
// start values, so a test sees whether a section was read.
struct TSection {
  // Key includes the brackets. Values are the lines below it and may be empty, in which case the
  // next key follows directly.
  std::string Key;
  std::vector<std::string> Values;
};
using TSections = std::vector<TSection>;

// The order matters, since the reader goes through the keys once from top to bottom. The values
// also have to stay in the form that the writer produces, because one test compares written lines
// with these. The cell rows fit the 5 x 6 grid given above them.
TSections CompleteFile() {
  return {
      {"[Version]", {VersionText()}},
      {"[Project.Name]", {W("Проект")}},
      {"[Author.Name]", {W("Автор")}},
      {"[Grid.Rows]", {"5"}},
      {"[Grid.Cols]", {"6"}},
      {"[Grid.Cells]", {"400000", "000000", "004000", "000000", "000004"}},
      {"[Vocabulary.Words]", {W("альфа первая"), W(" бета вторая")}},
      {"[Options.Intersection]", {"7"}},
      {"[Options.MaxLength]", {"15"}},
      {"[Options.MayChange]", {"65"}},
      {"[Options.MayUse]", {"33", "444"}},
      {"[Options.Replace]", {W("АБВГДЕ")}},
      {"[Options.WordsFill]", {"1"}},
      {"[Options.Memory]", {"1"}},
      {"[Images.Path]", {"c:\\img"}},
      {"[Images.Count]", {"3"}},
      {"[Images.Interval]", {"7"}},
      {"[Export.Count]", {"2"}},
      {"[Export.Dif]", {"15"}},
      {"[Export.Dir]", {"d:\\out"}},
      {"[Export.FMT]", {"0101"}},
      {"[Export.CDR]", {"12"}},
  };
}

std::vector<std::string> Lines(const TSections& sections) {
  std::vector<std::string> lines;
  for (const auto& s : sections) {
    lines.push_back(s.Key);
    lines.insert(lines.end(), s.Values.begin(), s.Values.end());
  }
  return lines;
}

TSections::iterator Find(TSections& file, const std::string& key) {
  const auto it = std::find_if(file.begin(), file.end(), [&](const TSection& s) { return s.Key == key; });
  // A misspelt key in a case throws here. Returning end() would let the helpers below dereference
  // it.
  if (it == file.end()) throw std::invalid_argument("the test file has no section " + key);
  return it;
}
void SetValues(TSections& file, const std::string& key, std::vector<std::string> values) {
  Find(file, key)->Values = std::move(values);
}
void RenameKey(TSections& file, const std::string& key, const std::string& newKey) { Find(file, key)->Key = newKey; }
void Remove(TSections& file, const std::string& key) { file.erase(Find(file, key)); }
void MoveBefore(TSections& file, const std::string& key, const std::string& before) {
  // A copy is taken because Remove destroys the original. The destination is looked up only after
  // the removal, since erasing from the vector invalidates iterators behind the gap.
  TSection moved = *Find(file, key);
  Remove(file, key);
  file.insert(Find(file, before), moved);
}

// The value line that the writer gives a section.
std::string WrittenValue(const TProjectSettings& settings, const std::string& key) {
  std::vector<std::string> lines;
  WriteProject(lines, settings, nullptr);
  const auto it = std::find(lines.begin(), lines.end(), key);
  if (it == lines.end()) throw std::invalid_argument("the writer gave no section " + key);
  return *(it + 1);
}

// What a fresh project holds, plus one entry the reader must remove.
struct TReadResult {
  TProjectSettings Settings;
  TWordList Words;
  TRecordingUserInterface Ui;
  // The entry tells three outcomes apart: a count of 1 with this word means the list was not
  // touched, an empty list that it was cleared and nothing loaded, and the file's words that the
  // section was read.
  TReadResult() { Words.Add(W("старое слово"), true); }
};

void ReadLines(const std::vector<std::string>& lines, TReadResult& r) {
  ReadProjectLines(lines, r.Settings, &r.Words, r.Ui.Warnings);
}

// Expects the start values 5, 9 and "10", where the file has 7, 15 and "12". The word list is
// empty and not unchanged: the reader clears it even when it does not find the vocabulary key.
void ExpectLaterSectionsNotRead(const TReadResult& r) {
  EXPECT_TRUE(r.Words.Empty());
  EXPECT_EQ(r.Settings.MaxIntersections(), 5);
  EXPECT_EQ(r.Settings.MaxWordLength(), 9);
  EXPECT_EQ(r.Settings.ExportCDRVersionText(), "10");
}

// Each case edits a copy of the complete file, reads it, and checks the result. The names of the
// cases state the reader's rules. Expected values equal to a start value (9 rows, 5 crossings, 20
// and 50 for the short words) mean that the section was not read.
TEST(ProjectFile, ReadingCases) {
  const TProjectSettings start;
  struct Case {
    const char* name;
    std::function<void(TSections&)> edit;
    std::function<void(const TReadResult&)> check;
  } cases[] = {
      {"complete file: every section is read", [](TSections&) {},
       [](const TReadResult& r) {
         EXPECT_EQ(r.Settings.ProjectName(), W("Проект"));
         EXPECT_EQ(r.Settings.AuthorName(), W("Автор"));
         EXPECT_EQ(r.Settings.GridRows(), 5);
         EXPECT_EQ(r.Settings.GridCols(), 6);
         // The marks come from the rows "400000", "004000" and "000004", that is row 0 column 0,
         // row 2 column 2 and row 4 column 5.
         EXPECT_TRUE(r.Settings.IsExcluded(0, 0));
         EXPECT_TRUE(r.Settings.IsExcluded(2, 2));
         EXPECT_TRUE(r.Settings.IsExcluded(4, 5));
         EXPECT_FALSE(r.Settings.IsExcluded(0, 1));
         ASSERT_EQ(r.Words.Count(), 2u);
         EXPECT_EQ(r.Words[0].Text, W("альфа первая"));
         EXPECT_TRUE(r.Words[0].Checked);
         EXPECT_EQ(r.Words[1].Text, W("бета вторая"));
         EXPECT_FALSE(r.Words[1].Checked);
         EXPECT_EQ(r.Settings.MaxIntersections(), 7);
         EXPECT_EQ(r.Settings.MaxWordLength(), 15);
         EXPECT_EQ(r.Settings.MayChangePercent(), 65);
         EXPECT_EQ(r.Settings.MayUse2(), 33);
         EXPECT_EQ(r.Settings.MayUse3(), 444);
         EXPECT_TRUE(r.Settings.ReplacePairs()[2].Enabled);
         EXPECT_EQ(r.Settings.ReplacePairs()[2].From, W("Д")[0]);
         EXPECT_EQ(r.Settings.WordsFill(), 1);
         EXPECT_EQ(r.Settings.MemoryMode(), 1);
         EXPECT_EQ(r.Settings.ImagesPath(), "c:\\img");
         EXPECT_EQ(r.Settings.ImagesCountText(), "3");
         EXPECT_EQ(r.Settings.ImagesIntervalText(), "7");
         EXPECT_EQ(r.Settings.ExportCountText(), "2");
         EXPECT_EQ(r.Settings.ExportDifText(), "15");
         EXPECT_EQ(r.Settings.ExportDir(), "d:\\out");
         // The digits "0101" are taken in the order bmp, wmf, emf, csc.
         EXPECT_FALSE(r.Settings.ExportFormat(okBmp));
         EXPECT_TRUE(r.Settings.ExportFormat(okWmf));
         EXPECT_FALSE(r.Settings.ExportFormat(okEmf));
         EXPECT_TRUE(r.Settings.ExportFormat(okCsc));
         EXPECT_EQ(r.Settings.ExportCDRVersionText(), "12");
       }},
      {"key in lower case is found", [](TSections& f) { RenameKey(f, "[Grid.Rows]", "[grid.rows]"); },
       [](const TReadResult& r) {
         EXPECT_EQ(r.Settings.GridRows(), 5);
         EXPECT_EQ(r.Settings.ExportCDRVersionText(), "12");
       }},
      {"key with a trailing blank is missing, and so is every later one",
       [](TSections& f) { RenameKey(f, "[Grid.Rows]", "[Grid.Rows] "); },
       [](const TReadResult& r) {
         // The author stands before the damaged key and is still read. The search for the rows key
         // then runs to the end of the file, which leaves nothing for the keys after it.
         EXPECT_EQ(r.Settings.AuthorName(), W("Автор"));
         EXPECT_EQ(r.Settings.GridRows(), 9);
         EXPECT_EQ(r.Settings.GridCols(), 9);
         EXPECT_FALSE(r.Settings.IsExcluded(0, 0));
         ExpectLaterSectionsNotRead(r);
       }},
      {"key with a leading blank is missing", [](TSections& f) { RenameKey(f, "[Grid.Rows]", " [Grid.Rows]"); },
       [](const TReadResult& r) {
         EXPECT_EQ(r.Settings.GridRows(), 9);
         ExpectLaterSectionsNotRead(r);
       }},
      {"without the version line nothing is read", [](TSections& f) { Remove(f, "[Version]"); },
       [](const TReadResult& r) {
         EXPECT_EQ(r.Settings.ProjectName(), "Project1");
         EXPECT_EQ(r.Settings.GridRows(), 9);
         ExpectLaterSectionsNotRead(r);
       }},
      {"a section before the vocabulary loses itself and every section after the vocabulary",
       [](TSections& f) { MoveBefore(f, "[Options.Intersection]", "[Vocabulary.Words]"); },
       [](const TReadResult& r) {
         // While looking for the vocabulary the reader passes over the moved section. It then
         // looks for that key behind the words, does not find it, and ends at the end of the file,
         // so the sections after it keep their start values.
         EXPECT_EQ(r.Settings.GridRows(), 5);
         EXPECT_TRUE(r.Settings.IsExcluded(4, 5));
         EXPECT_EQ(r.Words.Count(), 2u);
         EXPECT_EQ(r.Settings.MaxIntersections(), 5);
         EXPECT_EQ(r.Settings.MaxWordLength(), 9);
         EXPECT_EQ(r.Settings.MayUse2(), 20);
         EXPECT_EQ(r.Settings.ExportCDRVersionText(), "10");
       }},
      {"word lines: blank = unchecked, tab = checked, trimmed, '[' ends the section",
       [](TSections& f) {
         // Six lines give four entries. The tab stands for an explicit check mark, the control
         // character at the end is trimmed like a blank, and the empty line is a checked entry
         // without text. The "[" line stops the list, so the last line is passed over in the
         // search for the next key.
         SetValues(f, "[Vocabulary.Words]",
                   {W(" слово один"), W("\tтаб слово"), W("обычное  слово \x01"), "", W("[конец слов"), W("после")});
       },
       [](const TReadResult& r) {
         ASSERT_EQ(r.Words.Count(), 4u);
         EXPECT_EQ(r.Words[0].Text, W("слово один"));
         EXPECT_FALSE(r.Words[0].Checked);
         EXPECT_EQ(r.Words[1].Text, W("таб слово"));
         EXPECT_TRUE(r.Words[1].Checked);
         EXPECT_EQ(r.Words[2].Text, W("обычное  слово"));
         EXPECT_TRUE(r.Words[2].Checked);
         EXPECT_EQ(r.Words[3].Text, "");
         EXPECT_TRUE(r.Words[3].Checked);
         EXPECT_EQ(r.Settings.MaxIntersections(), 7);  // reading goes on after the "[" line
       }},
      {"replace: four letters enable pairs 1 and 2", [](TSections& f) { SetValues(f, "[Options.Replace]", {W("АБВГ")}); },
       [](const TReadResult& r) {
         // The letters are taken two at a time: А and Б fill pair 0, В and Г pair 1. Nothing is
         // left for pair 2, which is switched off but keeps its letters Ъ and Ь.
         const auto& p = r.Settings.ReplacePairs();
         EXPECT_TRUE(p[0].Enabled);
         EXPECT_EQ(p[0].From, W("А")[0]);
         EXPECT_EQ(p[0].To, W("Б")[0]);
         EXPECT_TRUE(p[1].Enabled);
         EXPECT_EQ(p[1].From, W("В")[0]);
         EXPECT_EQ(p[1].To, W("Г")[0]);
         EXPECT_FALSE(p[2].Enabled);
         EXPECT_EQ(p[2].From, W("Ъ")[0]);
         EXPECT_EQ(p[2].To, W("Ь")[0]);
       }},
      {"replace: empty disables all pairs and keeps their letters",
       [](TSections& f) { SetValues(f, "[Options.Replace]", {""}); },
       [&start](const TReadResult& r) {
         for (int i = 0; i < 3; ++i) {
           EXPECT_FALSE(r.Settings.ReplacePairs()[i].Enabled) << i;
           EXPECT_EQ(r.Settings.ReplacePairs()[i].From, start.ReplacePairs()[i].From) << i;
           EXPECT_EQ(r.Settings.ReplacePairs()[i].To, start.ReplacePairs()[i].To) << i;
         }
       }},
      {"replace: a file written with only pair 2 enabled reads back packed into pair 1",
       [](TSections& f) {
         TProjectSettings written;
         // Pair 2 is off from the start and pair 0 is switched off here, so the written line is
         // "ШЩ". It does not say which pair the letters came from, hence the move to the first
         // place.
         written.SetReplacePair(0, {false, W("Ё")[0], W("Е")[0]});
         written.SetReplacePair(1, {true, W("Ш")[0], W("Щ")[0]});
         SetValues(f, "[Options.Replace]", {WrittenValue(written, "[Options.Replace]")});
       },
       [](const TReadResult& r) {
         const auto& p = r.Settings.ReplacePairs();
         EXPECT_TRUE(p[0].Enabled);
         EXPECT_EQ(p[0].From, W("Ш")[0]);
         EXPECT_EQ(p[0].To, W("Щ")[0]);
         EXPECT_FALSE(p[1].Enabled);
         EXPECT_EQ(p[1].From, W("Й")[0]);  // a disabled pair keeps its letters
         EXPECT_FALSE(p[2].Enabled);
       }},
      {"replace: an odd letter is ignored", [](TSections& f) { SetValues(f, "[Options.Replace]", {W("АБВ")}); },
       [](const TReadResult& r) {
         EXPECT_TRUE(r.Settings.ReplacePairs()[0].Enabled);
         EXPECT_FALSE(r.Settings.ReplacePairs()[1].Enabled);
         EXPECT_EQ(r.Settings.ReplacePairs()[1].From, W("Й")[0]);
       }},
      {"export formats: three digits change nothing", [](TSections& f) { SetValues(f, "[Export.FMT]", {"010"}); },
       [](const TReadResult& r) {
         // Fewer than four digits are ignored as a whole. Were they applied one by one, "010"
         // would have switched bmp off.
         for (auto format : {okBmp, okWmf, okEmf, okCsc}) EXPECT_TRUE(r.Settings.ExportFormat(format)) << format;
         EXPECT_EQ(r.Settings.ExportCDRVersionText(), "12");
       }},
      {"export formats: 1010 turns bmp and emf on, wmf and csc off",
       [](TSections& f) { SetValues(f, "[Export.FMT]", {"1010"}); },
       [](const TReadResult& r) {
         EXPECT_TRUE(r.Settings.ExportFormat(okBmp));
         EXPECT_FALSE(r.Settings.ExportFormat(okWmf));
         EXPECT_TRUE(r.Settings.ExportFormat(okEmf));
         EXPECT_FALSE(r.Settings.ExportFormat(okCsc));
       }},
      {"may use: letters then 30 leave both unchanged, reading goes on",
       [](TSections& f) { SetValues(f, "[Options.MayUse]", {"abc", "30"}); },
       [](const TReadResult& r) {
         // After a first line that is no number the second is not tried, so 30 reaches neither
         // limit. Unlike the sections with a single integer, this one does not throw.
         EXPECT_EQ(r.Settings.MayUse2(), 20);
         EXPECT_EQ(r.Settings.MayUse3(), 50);
         EXPECT_EQ(r.Settings.WordsFill(), 1);
         EXPECT_TRUE(r.Settings.ReplacePairs()[2].Enabled);
       }},
      {"may use: 30 then letters set only the first",
       [](TSections& f) { SetValues(f, "[Options.MayUse]", {"30", "x"}); },
       [](const TReadResult& r) {
         EXPECT_EQ(r.Settings.MayUse2(), 30);
         EXPECT_EQ(r.Settings.MayUse3(), 50);
       }},
      {"may use: the cursor moves one line on, past a key that stands there",
       [](TSections& f) { SetValues(f, "[Options.MayUse]", {}); },
       [](const TReadResult& r) {
         // With no values the line below the key is "[Options.Replace]". It is taken for the first
         // value, fails as a number and is used up, so the search for that same key starts behind
         // it and runs to the end of the file.
         EXPECT_EQ(r.Settings.MayUse2(), 20);
         EXPECT_FALSE(r.Settings.ReplacePairs()[2].Enabled);
         EXPECT_EQ(r.Settings.ExportCDRVersionText(), "10");
       }},
      {"may use: values are clamped", [](TSections& f) { SetValues(f, "[Options.MayUse]", {"0", "5000"}); },
       [](const TReadResult& r) {
         // The smallest value is 1 and the largest accepted for three letters is 1000, so 0 and
         // 5000 are moved to the nearer bound.
         EXPECT_EQ(r.Settings.MayUse2(), 1);
         EXPECT_EQ(r.Settings.MayUse3(), 1000);
       }},
      {"limits are clamped", [](TSections& f) { SetValues(f, "[Options.Intersection]", {"1"}); },
       [](const TReadResult& r) { EXPECT_EQ(r.Settings.MaxIntersections(), 2); }},
      {"text fields are taken unchanged", [](TSections& f) { SetValues(f, "[Export.CDR]", {" 7x "}); },
       [](const TReadResult& r) {
         // Reading keeps blanks and letters, and the conversion to a number happens only when it
         // is asked for; for this text it yields 6.
         EXPECT_EQ(r.Settings.ExportCDRVersionText(), " 7x ");
         EXPECT_EQ(r.Settings.ExportCDRVersion(), 6);
       }},
      {"grid: short rows and foreign marks", [](TSections& f) {
         // The first row gives one mark and the second none, and the missing cells count as empty.
         // The third has seven characters for six columns, so its final 4 is dropped, while the 7
         // in column 2 is kept as a foreign mark. Finding both words afterwards shows that the
         // empty row still counted as one of the five.
         SetValues(f, "[Grid.Cells]", {"4", "", "0070004", "000000", "000004"});
       },
       [](const TReadResult& r) {
         EXPECT_TRUE(r.Settings.IsExcluded(0, 0));
         EXPECT_EQ(r.Settings.CellMark(0, 1), 0);
         EXPECT_EQ(r.Settings.CellMark(2, 2), '7');
         EXPECT_FALSE(r.Settings.IsExcluded(2, 6));  // beyond GridCols
         EXPECT_EQ(r.Words.Count(), 2u);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // File and result are built anew for each case, so that no edit or setting carries over to the
    // next.
    TSections file = CompleteFile();
    c.edit(file);
    TReadResult r;
    ReadLines(Lines(file), r);
    c.check(r);
  }
}

TEST(ProjectFile, ReadingTheGridClearsMarksInsideItAndKeepsThoseOutside) {
  TReadResult r;
  r.Settings.SetCellMark(1, 1, kExcludedMark);   // inside the 5 x 6 grid of the file
  r.Settings.SetCellMark(30, 30, kExcludedMark);  // outside it
  TSections file = CompleteFile();
  // Row 1 is empty, so the old mark at (1, 1) disappears only if the reader also resets cells for
  // which the file has no character.
  SetValues(file, "[Grid.Cells]", {"4", "", "004000", "000000", "000004"});
  ReadLines(Lines(file), r);
  EXPECT_FALSE(r.Settings.IsExcluded(1, 1));
  EXPECT_TRUE(r.Settings.IsExcluded(30, 30));
}

// The version is compared exactly, including case and the trailing blank. A difference adds one
// warning to the caller's list and does not stop the reading.
TEST(ProjectFile, VersionMismatchIsReported) {
  // Whether the user sees it (not during a batch run) is the opener's choice.
  struct Case {
    const char* name;
    std::string version;
    bool warned;
  } cases[] = {
      {"same version", VersionText(), false},
      {"other version", "1.0.7", true},
      {"trailing blank missing", VersionText().substr(0, VersionText().size() - 1), true},
      {"other case", UpperLatin(VersionText()), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSections file = CompleteFile();
    SetValues(file, "[Version]", {c.version});
    TReadResult r;
    ReadProjectLines(Lines(file), r.Settings, &r.Words, r.Ui.Warnings);
    EXPECT_EQ(r.Settings.ExportCDRVersionText(), "12");  // reading goes on in every case
    EXPECT_EQ(r.Ui.OtherCalls, 0);
    if (!c.warned) {
      EXPECT_TRUE(r.Ui.Warnings.empty());
      continue;
    }
    ASSERT_EQ(r.Ui.Warnings.size(), 1u);
    EXPECT_EQ(r.Ui.Warnings[0], FormatMessage(Message(msgVersionMismatch), {c.version, VersionText()}));
  }
  // The warning names the file's version first and the program's second.
  EXPECT_NE(FormatMessage(Message(msgVersionMismatch), {"1.0.7", VersionText()})
                .find("project (1.0.7) does not correspond to the version of the program (" + VersionText() + ")"),
            std::string::npos);
}

TEST(ProjectFile, ValueThatIsNotAnIntegerStopsReading) {
  struct Case {
    const char* name;
    const char* key;
    std::vector<std::string> values;
    // The piece of text that the error has to report, which may be shorter than the line: for
    // "0x00" it is only "x".
    std::string offending;
    std::function<void(const TReadResult&)> check;
  } cases[] = {
      {"grid rows", "[Grid.Rows]", {"12a"}, "12a",
       [](const TReadResult& r) {
         EXPECT_EQ(r.Settings.AuthorName(), W("Автор"));  // read before the error
         // The rows are converted before they are stored, so the start value 9 survives. The
         // vocabulary comes later in the file, which is why the list still has its old entry.
         EXPECT_EQ(r.Settings.GridRows(), 9);
         EXPECT_EQ(r.Settings.GridCols(), 9);
         EXPECT_EQ(r.Words.Count(), 1u);  // the old list is not touched yet
       }},
      {"trailing blank", "[Options.MaxLength]", {"12 "}, "12 ",
       [](const TReadResult& r) {
         // Crossings and words precede the faulty line and stay read; nothing is rolled back. The
         // number itself is not trimmed, so "12 " is refused.
         EXPECT_EQ(r.Settings.MaxIntersections(), 7);
         EXPECT_EQ(r.Words.Count(), 2u);
         EXPECT_EQ(r.Settings.MaxWordLength(), 9);
         EXPECT_EQ(r.Settings.MayUse2(), 20);
       }},
      {"memory mode", "[Options.Memory]", {""}, "",
       [](const TReadResult& r) {
         EXPECT_EQ(r.Settings.WordsFill(), 1);
         EXPECT_EQ(r.Settings.ImagesPath(), TProjectSettings().ImagesPath());
       }},
      {"export format digit", "[Export.FMT]", {"0x00"}, "x",
       [](const TReadResult& r) {
         // Digits are applied one at a time: the leading 0 has switched bmp off before "x" stops
         // the reading, and emf keeps its start value.
         EXPECT_FALSE(r.Settings.ExportFormat(okBmp));  // the digit before the error
         EXPECT_TRUE(r.Settings.ExportFormat(okEmf));
         EXPECT_EQ(r.Settings.ExportCDRVersionText(), "10");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSections file = CompleteFile();
    SetValues(file, c.key, c.values);
    TReadResult r;
    try {
      ReadLines(Lines(file), r);
      ADD_FAILURE() << "no error";
    } catch (const TProjectFileError& e) {
      EXPECT_EQ(e.Section(), c.key);
      EXPECT_EQ(e.Value(), c.offending);
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("\"" + c.offending + "\""), std::string::npos) << e.what();
    }
    // Runs after the exception has been caught, since the state left behind by a stopped reading
    // is part of what is tested.
    c.check(r);
  }
}

TEST_F(ProjectFileOnDisk, ConversionErrorNamesTheFile) {
  TSections file = CompleteFile();
  SetValues(file, "[Grid.Cols]", {"six"});
  const auto path = dir_ / "bad.wlp";
  // The lines are written directly, because settings hold the column count as a number and
  // SaveProject could not produce "six".
  WriteTextLines(path, Lines(file));
  TReadResult r;
  try {
    ReadProject(path, r.Settings, &r.Words, r.Ui.Warnings);
    FAIL() << "no error";
  } catch (const TProjectFileError& e) {
    // Reading from a file has to add the path to the message while keeping the section and the
    // value that ReadProjectLines alone reports.
    const std::string text = e.what();
    EXPECT_NE(text.find("\"six\""), std::string::npos) << text;
    EXPECT_NE(text.find("[Grid.Cols]"), std::string::npos) << text;
    EXPECT_NE(text.find(StoredPath(path)), std::string::npos) << text;
  }
  EXPECT_EQ(r.Settings.GridRows(), 5);
}

// The file is loaded before settings or words are touched, so a failure here leaves both as they
// were. The error is a TFileError, not the TProjectFileError of a bad value.
TEST_F(ProjectFileOnDisk, FileThatCannotBeReadChangesNothing) {
  const auto path = dir_ / "missing.wlp";
  TReadResult r;
  try {
    ReadProject(path, r.Settings, &r.Words, r.Ui.Warnings);
    FAIL() << "no error";
  } catch (const TFileError& e) {
    EXPECT_NE(std::string(e.what()).find(StoredPath(path)), std::string::npos) << e.what();
  }
  EXPECT_EQ(r.Words.Count(), 1u);
  EXPECT_EQ(r.Settings.ProjectName(), "Project1");
}

TEST_F(ProjectFileOnDisk, SaveIntoAMissingFolderFailsNamingTheFile) {
  const auto path = dir_ / "no-such-folder" / "project.wlp";
  try {
    SaveProject(path, TProjectSettings(), nullptr);
    FAIL() << "no error";
  } catch (const TFileError& e) {
    EXPECT_NE(std::string(e.what()).find(StoredPath(path)), std::string::npos) << e.what();
  }
}

TEST_F(ProjectFileOnDisk, SaveReplacesTheFile) {
  const auto path = dir_ / "project.wlp";
  // The old content is 500 lines, so a tail of it left behind the new project would show in the
  // comparison of all bytes.
  WriteTextLines(path, std::vector<std::string>(500, "old content"));
  SaveProject(path, TProjectSettings(), nullptr);
  std::vector<std::string> lines;
  WriteProject(lines, TProjectSettings(), nullptr);
  EXPECT_EQ(ReadFileBytes(path), JoinLines(lines));
  // A single folder entry means that no temporary file stayed beside the project.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
}

// No cut may throw, not even one right behind a key that needs an integer: the key is then the
// last line and, as such, does not count as a key. The bound includes the full size, so the empty
// and the complete file are both covered.
TEST(ProjectFile, FileCutAfterAnyLineReadsWhatIsThere) {
  const std::vector<std::string> complete = Lines(CompleteFile());
  for (std::size_t n = 0; n <= complete.size(); ++n) {
    SCOPED_TRACE(n);
    const std::vector<std::string> cut(complete.begin(), complete.begin() + static_cast<std::ptrdiff_t>(n));
    TReadResult r;
    ReadLines(cut, r);
    EXPECT_EQ(r.Ui.OtherCalls, 0);
  }
  // Cut inside the grid rows: the rows there are read, the rest are usable.
  const auto cells = std::find(complete.begin(), complete.end(), "[Grid.Cells]");
  const std::vector<std::string> insideGrid(complete.begin(), cells + 4);  // key and three of five rows
  TReadResult r;
  ReadLines(insideGrid, r);
  EXPECT_TRUE(r.Settings.IsExcluded(0, 0));
  EXPECT_TRUE(r.Settings.IsExcluded(2, 2));
  // This mark stands in the fifth row, which was cut off, so the cell keeps its empty start value.
  EXPECT_FALSE(r.Settings.IsExcluded(4, 5));
  EXPECT_TRUE(r.Words.Empty());
}

TEST(ProjectFile, LastLineIsNeverAKeyNorAWord) {
  TSections file = CompleteFile();
  // The seven sections end with the vocabulary, so its second word becomes the last line of the
  // file and is not taken as an entry.
  file.resize(7);  // up to the vocabulary
  std::vector<std::string> lines = Lines(file);
  TReadResult r;
  ReadLines(lines, r);
  ASSERT_EQ(r.Words.Count(), 1u);  // "бета вторая" stands on the last line
  EXPECT_EQ(r.Words[0].Text, W("альфа первая"));

  // Dropping the two word lines leaves the key in last place, where it is not recognised. The old
  // entry is gone all the same, since the list is cleared either way.
  lines.resize(lines.size() - 2);  // "[Vocabulary.Words]" is now the last line
  TReadResult withoutWords;
  ReadLines(lines, withoutWords);
  EXPECT_TRUE(withoutWords.Words.Empty());
}

// With a null list the word lines still have to be passed over, or the sections behind them would
// not be found.
TEST(ProjectFile, WithoutAVocabularyTheWordsAreSkipped) {
  TProjectSettings s;
  TRecordingUserInterface ui;
  ReadProjectLines(Lines(CompleteFile()), s, nullptr, ui.Warnings);
  EXPECT_EQ(s.MaxIntersections(), 7);
  EXPECT_EQ(s.ExportCDRVersionText(), "12");
}

TEST(ProjectFile, BinaryInputNeverBreaksTheReader) {
  // The fixed seed gives the same bytes in each run, so a failure can be repeated.
  std::mt19937 random(1251);
  const std::string complete = JoinLines(Lines(CompleteFile()));
  for (int round = 0; round < 300; ++round) {
    std::string bytes = complete;
    // Overwrite some bytes with anything, NUL, CR and LF included.
    const int changes = 1 + static_cast<int>(random() % 40);
    // Positions may repeat, so up to 40 bytes change. Splitting happens afterwards, so a new or
    // destroyed line break shifts the lines as well as altering their text.
    for (int k = 0; k < changes; ++k) bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
    TReadResult r;
    try {
      // TProjectFileError is the one accepted way to fail; another exception leaves the test and
      // fails it.
      ReadLines(SplitLines(bytes), r);
    } catch (const TProjectFileError&) {
    }
    EXPECT_LE(r.Words.Count(), kMaxWordListEntries);
  }
  std::string noise(4096, 0);
  for (char& c : noise) c = static_cast<char>(random() % 256);
  TReadResult r;
  try {
    ReadLines(SplitLines(noise), r);
  } catch (const TProjectFileError&) {
  }
}

TEST(ProjectFile, HugeFileIsReadUpToTheWordListLimit) {
  TSections file = CompleteFile();
  // There are 100 lines more than the list can number with 16 bits. They must not stop the reader,
  // which has to find the sections behind them.
  std::vector<std::string> words(kMaxWordListEntries + 100, W("слово пояснение"));
  words.back() = W(" последнее слово");
  SetValues(file, "[Vocabulary.Words]", words);
  // One line of 1048576 characters shows that the reader sets no smaller limit on a text value.
  SetValues(file, "[Project.Name]", {std::string(1 << 20, 'x')});
  TReadResult r;
  ReadLines(Lines(file), r);
  EXPECT_EQ(r.Words.Count(), kMaxWordListEntries);
  EXPECT_EQ(r.Settings.ProjectName().size(), std::size_t{1} << 20);
  EXPECT_EQ(r.Settings.MaxIntersections(), 7);  // reading goes on after the dropped entries
}

TEST(ProjectFile, WordLinesBeyondTheListAreReportedAndSavedAgain) {
  TSections file = CompleteFile();
  std::vector<std::string> words;
  // Each third line starts with a blank and is unchecked. The pattern runs on into the last 100
  // lines, and the number in each word makes a change of order visible.
  for (std::size_t i = 0; i < kMaxWordListEntries + 100; ++i)
    words.push_back((i % 3 ? "" : " ") + W("слово") + std::to_string(i) + W(" пояснение"));
  SetValues(file, "[Vocabulary.Words]", words);
  {
    TReadResult r;
    ReadProjectLines(Lines(file), r.Settings, &r.Words, r.Ui.Warnings);
    EXPECT_EQ(r.Words.Count(), kMaxWordListEntries);
    // The lines from number 65536 on are kept as text and not as entries, and a single warning
    // gives their count.
    EXPECT_EQ(r.Words.Unloaded().size(), 100u);
    ASSERT_EQ(r.Ui.Warnings.size(), 1u);
    EXPECT_NE(r.Ui.Warnings[0].find("100 word lines"), std::string::npos) << r.Ui.Warnings[0];
    // Saving writes every line back, in the file's order.
    std::vector<std::string> written;
    WriteProject(written, r.Settings, &r.Words);
    // Holds only if the kept lines follow the entries unaltered, with their leading blanks, and
    // before the next key.
    EXPECT_EQ(written, Lines(file));
    // Clearing also drops the kept lines; otherwise the next project saved with this list would
    // receive words of the old one.
    r.Words.Clear();
    EXPECT_TRUE(r.Words.Unloaded().empty());
  }
}

TEST_F(ProjectFileOnDisk, AFileWithoutAnySectionIsNotAProject) {
  using namespace std::string_literals;
  struct TCase {
    const char* Name;
    std::string Bytes;
    bool Project;
  };
  // One recognisable key line is enough to be taken for a project, whatever its case and even if
  // nothing is then read from it. A blank in front of the bracket makes it an ordinary line.
  const TCase cases[] = {
      {"an empty file", "", false},
      // The literal's own length, zero bytes included.
      {"binary bytes", "\x7F" "ELF\x02\x01\x01\0\0\0\r\n\xFF\xFE"s, false},
      {"a vocabulary file", W("кот животное\r\nсом рыба\r\n"), false},
      {"a key line with a blank", " [Version]\r\nx\r\n", false},
      // Without "[Version]" nothing is read, but it is a project file.
      {"only a later section", "[grid.rows]\r\n7\r\n", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto path = dir_ / "p.wlp";
    WriteFileAtomically(path, c.Bytes);
    TReadResult r;
    try {
      ReadProject(path, r.Settings, &r.Words, r.Ui.Warnings);
      // Reached only when no error was thrown, so it fails for a file that should have been
      // refused.
      EXPECT_TRUE(c.Project);
    } catch (const TFileError& e) {
      EXPECT_FALSE(c.Project);
      EXPECT_NE(std::string(e.what()).find("is not a Wordloom project"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(StoredPath(path)), std::string::npos) << e.what();
      // The refusal has to come before the list is cleared, so the entry from TReadResult is still
      // there.
      EXPECT_EQ(r.Words.Count(), 1u) << "nothing changes";
    }
  }
}

TEST(ProjectFile, ErrorTextQuotesAtMostAShortPieceOfTheValue) {
  // The message is cut so that a damaged file cannot flood the user's screen, while Value() still
  // returns all 5000 characters.
  const TProjectFileError e("[Grid.Rows]", std::string(5000, 'z'));
  EXPECT_LT(std::string(e.what()).size(), 200u);
  EXPECT_EQ(e.Value().size(), 5000u);
}

}  // namespace
}  // namespace wl
