// Picture blocks in magazine builds: image words with a readable bitmap
// stand as picture blocks heading their answers, as many as the project
// allows and as far apart as it asks; one whose bitmap cannot be read is
// left out with a warning; every result passes the checker.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <fstream>

#include "EngineFixture.h"
#include "GridCheck.h"
#include "Messages.h"
#include "Text1251.h"

namespace wl::test {
namespace {

namespace fs = std::filesystem;

// A 2 x 2 true-colour bitmap.
std::string TinyBitmap() {
  std::string b = "BM";
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i) & 0xFF);
  };
  u32(54 + 16);
  u32(0);
  u32(54);
  u32(40);
  u32(2);
  u32(2);
  b += std::string("\x01\x00\x18\x00", 4);  // one plane, 24 bits
  for (int i = 0; i < 6; ++i) u32(0);
  b += std::string(16, '\x7F');
  return b;
}

class MagazinePictures : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("wordloom-pictures-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    f.Settings.SetGridCols(20);
    f.Settings.SetGridRows(20);
    f.Settings.SetMagazine(true);
    f.Settings.SetImagesPath(StoredPath(dir_));
    f.Settings.SetImagesCountText("3");
    f.Settings.SetImagesIntervalText("2");
    lines_ = RandomVocabulary(7, "\xC0\xC1\xC2\xC5\xC8\xCA\xCB\xCD\xCE\xD0\xD1\xD2",
                              {40, 300, 900, 900, 900, 900, 900, 900});
    // Image words of each shape, among them a word the list has as a plain word too.
    const char* const images[] = {"КОТ #1", "ЛИСА #2", "СЛОН #3", "ВОЛК #4", "ОРЁЛ #5", "КРОТ #6", "НОРКА #9"};
    for (const char* image : images) {
      lines_.push_back(Utf8ToCp1251(image));
      pictured_.push_back(EntryWord(lines_.back()));
    }
  }
  void TearDown() override { fs::remove_all(dir_); }

  void WriteBitmaps() {
    for (const std::string& word : pictured_) std::ofstream(FsPath(StoredPath(dir_) + "\\" + word + ".bmp"), std::ios::binary) << TinyBitmap();
  }
  void Prepare() {
    f.SetEntries(lines_);
    f.Prepare();
  }

  fs::path dir_;
  TEngineFixture f;
  std::vector<std::string> lines_;
  std::vector<std::string> pictured_;
};

TEST_F(MagazinePictures, ImageWordsStandAsPictureBlocksHeadingTheirAnswers) {
  WriteBitmaps();
  Prepare();
  EXPECT_TRUE(f.Engine.TakePreparationWarnings().empty());
  int placed = 0;
  for (int result = 0; result < 3; ++result) {
    SCOPED_TRACE(::testing::Message() << "result " << result + 1);
    ASSERT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boComplete) << f.Engine.ProgressText();
    for (const std::string& problem : f.Check(true)) ADD_FAILURE() << problem;
    const TPlaceList& list = f.Engine.PlaceList();
    EXPECT_LE(list.Pictures.size(), 3u);
    placed += static_cast<int>(list.Pictures.size());
    for (const TPictureBlock& block : list.Pictures) {
      const TPlace& answer = list.Place(block.Place);
      EXPECT_EQ(answer.CluePosition, cpBefore);
      EXPECT_TRUE(block.Contains(answer.Clue.X, answer.Clue.Y));
      const std::string word = EntryWord(f.Entries()[static_cast<std::size_t>(answer.Entry)].Text);
      EXPECT_EQ(block.FileName, word + ".bmp");
      EXPECT_TRUE(fs::exists(fs::path(block.Path))) << block.Path;
    }
  }
  EXPECT_GT(placed, 0);
}

TEST_F(MagazinePictures, AMissingOrUnreadableBitmapLeavesItsWordOutWithAWarning) {
  WriteBitmaps();
  fs::remove(FsPath(StoredPath(dir_) + "\\" + pictured_[0] + ".bmp"));
  std::ofstream(FsPath(StoredPath(dir_) + "\\" + pictured_[1] + ".bmp"), std::ios::binary | std::ios::trunc) << "BM?";
  Prepare();
  const std::vector<std::string> warnings = f.Engine.TakePreparationWarnings();
  ASSERT_EQ(warnings.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(warnings[i].find("\"" + pictured_[i] + "\""), std::string::npos) << warnings[i];
    EXPECT_NE(warnings[i].find(pictured_[i] + ".bmp"), std::string::npos) << warnings[i];
  }
  EXPECT_TRUE(f.Engine.TakePreparationWarnings().empty());  // handed over once
  for (int result = 0; result < 3; ++result) {
    ASSERT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boComplete) << f.Engine.ProgressText();
    for (const std::string& problem : f.Check(true)) ADD_FAILURE() << problem;
    for (const TPictureBlock& block : f.Engine.PlaceList().Pictures)
      EXPECT_TRUE(block.FileName != pictured_[0] + ".bmp" && block.FileName != pictured_[1] + ".bmp");
  }
}

TEST_F(MagazinePictures, NoPicturesWithoutTheCountOrOutsideMagazineMode) {
  WriteBitmaps();
  f.Settings.SetImagesCountText("0");
  Prepare();
  ASSERT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boComplete) << f.Engine.ProgressText();
  EXPECT_TRUE(f.Engine.PlaceList().Pictures.empty());

  f.Settings.SetImagesCountText("3");
  f.Settings.SetMagazine(false);
  f.Settings.SetGridCols(9);
  f.Settings.SetGridRows(9);
  fs::remove_all(dir_);  // the seed's modes read no bitmap, so warn of none
  Prepare();
  EXPECT_TRUE(f.Engine.TakePreparationWarnings().empty());
  f.Build(0, fmFast);
  EXPECT_TRUE(f.Engine.PlaceList().Pictures.empty());
}

// What a result lacks of what was asked is named with the reason: with
// blocks 100 cells apart one picture at most stands, and a theme word of
// a letter no other word has finds no place whose crossings can take it.
TEST_F(MagazinePictures, WhatDoesNotStandIsNamedWithTheReason) {
  WriteBitmaps();
  f.Settings.SetImagesIntervalText("100");
  lines_.push_back(Utf8ToCp1251("ЪЪЪЪЪ пять твёрдых знаков"));
  f.Themes = {{Utf8ToCp1251("ъъъъъ"), Utf8ToCp1251("ЪЪЪЪЪ")}, {"theme1", EntryWord(lines_[900])}};
  Prepare();
  ASSERT_TRUE(f.Engine.TakePreparationWarnings().empty());
  for (int result = 0; result < 2; ++result) {
    SCOPED_TRACE(::testing::Message() << "result " << result + 1);
    ASSERT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boComplete) << f.Engine.ProgressText();
    for (const std::string& problem : f.Check(true)) ADD_FAILURE() << problem;
    const TPlaceList& list = f.Engine.PlaceList();
    ASSERT_LE(list.Pictures.size(), 1u);
    const std::vector<std::string> report = f.Engine.PlacementReport();
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[0], FormatMessage(Message(msgThemeWordLeftOut),
                                       {Utf8ToCp1251("ъъъъъ"), FormatMessage(Message(msgThemeNoPlace), {"5"})}));
    const std::string fewer = FormatMessage(Message(msgPicturesFewer), {std::to_string(list.Pictures.size()), "3", ""});
    EXPECT_TRUE(report[1].starts_with(fewer)) << report[1];
    // Every image word without a block is named, the one with a block not.
    for (const std::string& word : pictured_) {
      const bool stands = !list.Pictures.empty() && list.Pictures[0].FileName == word + ".bmp";
      EXPECT_EQ(report[1].find("\"" + word + "\"") == std::string::npos, stands) << report[1];
    }
  }
}

// Theme words: each stands in every result, or grid preparation says why
// it cannot.
TEST_F(MagazinePictures, ThemeWordsStandInEveryResultOrSayWhyNot) {
  f.Settings.SetImagesCountText("0");
  f.Settings.SetMaxWordLength(8);
  const std::vector<TThemeWord> themes = {
      {Utf8ToCp1251("слон"), Utf8ToCp1251("СЛОН")},          // an image word only: no plain entry of it
      {"theme1", EntryWord(lines_[5])},                      // words of the list
      {"theme2", EntryWord(lines_[900])},
      {"theme3", EntryWord(lines_[2500])},
      {Utf8ToCp1251("длинноеслово"), Utf8ToCp1251("ДЛИННОЕСЛОВО")},  // longer than the longest word
      {Utf8ToCp1251("нет"), Utf8ToCp1251("НЕТСЛОВА")},
  };
  f.Themes = themes;
  f.SetEntries(lines_);
  f.Prepare();
  const std::vector<std::string> warnings = f.Engine.TakePreparationWarnings();
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find(Message(msgThemeNotInVocabulary)), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find(FormatMessage(Message(msgThemeTooLong), {"8"})), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[2].find("\"" + Utf8ToCp1251("нет") + "\""), std::string::npos) << warnings[2];
  for (int result = 0; result < 3; ++result) {
    SCOPED_TRACE(::testing::Message() << "result " << result + 1);
    ASSERT_EQ(f.Build(0, fmMagazine), TBuildOutcome::boComplete) << f.Engine.ProgressText();
    for (const std::string& problem : f.Check(true)) ADD_FAILURE() << problem;
    EXPECT_TRUE(f.Engine.PlacementReport().empty());
    for (int k = 1; k <= 3; ++k) {
      const std::string& word = themes[static_cast<std::size_t>(k)].Spelled;
      const auto& places = f.Engine.PlaceList().Places;
      EXPECT_EQ(std::count_if(places.begin(), places.end(), [&](const TPlace& p) { return p.Letters() == word; }), 1)
          << word;
    }
  }
  // The seed's modes place none, and say so.
  f.Settings.SetMagazine(false);
  f.Settings.SetGridCols(9);
  f.Settings.SetGridRows(9);
  f.Prepare();
  const std::vector<std::string> seed = f.Engine.TakePreparationWarnings();
  EXPECT_EQ(std::count_if(seed.begin(), seed.end(),
                          [](const std::string& w) { return w.find(Message(msgThemeMagazineOnly)) != std::string::npos; }),
            3);
}

}  // namespace
}  // namespace wl::test
