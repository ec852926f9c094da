// Word scores: the side file's lines, the vocabulary that reads it beside
// its word list, and the scores preparation hands the fill.

#include "WordScores.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Cp1251Literal.h"
#include "RecordingUserInterface.h"
#include "Vocabulary.h"

namespace wl {
namespace {

using test::Cp;
using testing::HasSubstr;

TEST(WordScores, LinesOfTheSideFile) {
  struct Row {
    const char* name;
    std::string bytes;  // one line
    const char* word;   // normalised, UTF-8; nullptr: nothing is scored
    int score;
    bool warned;
  };
  const Row rows[] = {
      {"space", Cp("кот 7"), "КОТ", 7, false},
      {"tab", Cp("кот\t2"), "КОТ", 2, false},
      {"case and trailing blanks", Cp("КоТ 9  "), "КОТ", 9, false},
      {"ё as it is", Cp("ёж 8"), "ЁЖ", 8, false},
      {"UTF-8 with a mark", "\xEF\xBB\xBFёж 3", "ЁЖ", 3, false},
      {"comment", "# КОТ 9", nullptr, 0, false},
      {"empty", "   ", nullptr, 0, false},
      {"no score", Cp("кот"), nullptr, 0, true},
      {"score 0", Cp("кот 0"), nullptr, 0, true},
      {"score 10", Cp("кот 10"), nullptr, 0, true},
      {"not a number", Cp("кот высокий"), nullptr, 0, true},
      {"two scores", Cp("кот 3 4"), nullptr, 0, true},
      {"no word", " 5", nullptr, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> warnings;
    const TWordScores scores = TWordScores::Parse(row.bytes, "s.scores", warnings);
    EXPECT_EQ(scores.Count(), row.word ? 1u : 0u);
    if (row.word) EXPECT_EQ(scores.Of(Cp(row.word)), row.score);
    EXPECT_EQ(warnings.size(), row.warned ? 1u : 0u);
  }
}

TEST(WordScores, AWordNotNamedScoresFive) {
  std::vector<std::string> warnings;
  const TWordScores scores = TWordScores::Parse(Cp("кот 7\r\n"), "s.scores", warnings);
  EXPECT_EQ(scores.Of(Cp("КИТ")), kDefaultWordScore);
  EXPECT_EQ(scores.Of(Cp("КОТ")), 7);
}

TEST(WordScores, MalformedLinesAreNamedInOneWarningWithTheirNumbers) {
  std::string bytes = "кот 7\r\nкит\r\n# note\r\nоса 12\r\nā 3\r\n";  // UTF-8
  for (int i = 0; i < 12; ++i) bytes += "x\r\n";
  std::vector<std::string> warnings;
  const TWordScores scores = TWordScores::Parse(bytes, "my.scores", warnings);
  EXPECT_EQ(scores.Count(), 1u);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("\"my.scores\": 15 lines were left out"));
  EXPECT_THAT(warnings[0], HasSubstr(Cp("line 2: \"кит\"")));
  EXPECT_THAT(warnings[0], HasSubstr(Cp("line 4: \"оса 12\"")));
  EXPECT_THAT(warnings[0], HasSubstr("line 5: \"? 3\""));  // a character Windows-1251 has no byte for
  EXPECT_THAT(warnings[0], HasSubstr("and 5 more."));
}

TEST(WordScores, TextThatIsNeitherEncodingIsWarnedAboutAndScoresNothing) {
  std::vector<std::string> warnings;
  const TWordScores scores = TWordScores::Parse(std::string("a\0b 1\0", 6), "bad.scores", warnings);
  EXPECT_TRUE(scores.Empty());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("\"bad.scores\" was not read"));
}

TEST(WordScores, TheSideFileStandsBesideTheVocabulary) {
  EXPECT_EQ(WordScoresPath("/x/my.words.txt"), std::filesystem::path("/x/my.words.scores"));
  EXPECT_EQ(WordScoresPath("/x/list"), std::filesystem::path("/x/list.scores"));
}

class VocabularyScoresTest : public testing::Test {
protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("wordloom-scores-" + std::to_string(getpid()) + "-" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  void UseExternal(const std::string& name) {
    settings_.SetVocabularyKind(vsFile);
    settings_.SetVocabularyFile(StoredPath(dir_ / name));
  }
  // The score of each entry after a preparation, by its prepared word.
  std::map<std::string, int> PreparedScores(TVocabulary& voc) {
    TSilentPreparationProgress progress;
    voc.PrepareVocabulary(settings_, progress);
    std::map<std::string, int> scores;
    for (std::size_t i = 0; i < voc.Words().size(); ++i) {
      scores[std::string(voc.Words()[i].Word())] = voc.Score(i);
      EXPECT_EQ(voc.ScoreOfText(voc.List()[i].Text), voc.Score(i)) << voc.List()[i].Text;
    }
    return scores;
  }

  std::filesystem::path dir_;
  TProjectSettings settings_;
  TBranchCounter counter_;
  test::TRecordingUserInterface ui_;
};

TEST_F(VocabularyScoresTest, EachEntryGetsTheScoreOfItsWord) {
  Write("w.txt", Cp("кот зверь\r\nкит рыба\r\nоса насекомое\r\n"));
  Write("w.scores", Cp("КОТ 8\r\nоса 1\r\nслон 9\r\n"));
  UseExternal("w.txt");
  TVocabulary voc(counter_, settings_, ui_);
  EXPECT_TRUE(ui_.Warnings.empty());
  EXPECT_EQ(voc.ScoreOfText(Cp("кот зверь")), 8);  // before any preparation
  EXPECT_EQ(PreparedScores(voc), (std::map<std::string, int>{{Cp("КИТ"), 5}, {Cp("КОТ"), 8}, {Cp("ОСА"), 1}}));
  EXPECT_EQ(voc.Score(voc.Words().size()), kDefaultWordScore);  // an entry the preparation did not see
}

TEST_F(VocabularyScoresTest, WithoutASideFileEveryWordScoresFive) {
  Write("w.txt", Cp("кот зверь\r\nкит рыба\r\n"));
  UseExternal("w.txt");
  TVocabulary voc(counter_, settings_, ui_);
  EXPECT_TRUE(ui_.Warnings.empty());
  EXPECT_TRUE(voc.WordScores().Empty());
  EXPECT_EQ(PreparedScores(voc), (std::map<std::string, int>{{Cp("КИТ"), 5}, {Cp("КОТ"), 5}}));
}

TEST_F(VocabularyScoresTest, AVocabularyThatCannotBeReadKeepsTheBuiltinScores) {
  Write("w.scores", Cp("кот 8\r\n"));
  UseExternal("w.txt");  // missing
  TVocabulary voc(counter_, settings_, ui_);
  EXPECT_EQ(ui_.Errors.size(), 1u);
  EXPECT_FALSE(voc.WordScores().Has(Cp("КОТ")));
}

TEST_F(VocabularyScoresTest, AMalformedSideFileIsAWarningNotAnError) {
  Write("w.txt", Cp("кот зверь\r\n"));
  Write("w.scores", Cp("кот восемь\r\n"));
  UseExternal("w.txt");
  TVocabulary voc(counter_, settings_, ui_);
  EXPECT_TRUE(ui_.Errors.empty());
  ASSERT_EQ(ui_.Warnings.size(), 1u);
  EXPECT_THAT(ui_.Warnings[0], HasSubstr(StoredPath(dir_ / "w.scores")));
  EXPECT_EQ(voc.List().Count(), 1u);
}

TEST_F(VocabularyScoresTest, ScoresFollowTheReplacementPairsThatSpellTheWords) {
  Write("w.txt", Cp("ёж колючий\r\nель дерево\r\n"));
  Write("w.scores", Cp("ёж 8\r\nеж 3\r\n"));
  UseExternal("w.txt");
  settings_.SetReplacePair(0, {true, Cp("Ё")[0], Cp("Е")[0]});
  TVocabulary voc(counter_, settings_, ui_);
  // ЁЖ is spelled ЕЖ; of the two scores the word may have, the higher one.
  EXPECT_EQ(PreparedScores(voc), (std::map<std::string, int>{{Cp("ЕЖ"), 8}, {Cp("ЕЛЬ"), 5}}));
}

TEST_F(VocabularyScoresTest, AWordTakesTheHighestScoreOfTheWordsThePairsSpellAsIt) {
  struct TCase {
    const char* Name;
    const char* Scores;
    std::array<TReplacePair, 3> Pairs;
    std::map<std::string, int> Expected;
  };
  const char yo = Cp("Ё")[0], ye = Cp("Е")[0], ka = Cp("К")[0];
  const TCase cases[] = {
      {"the word spelled so already scores higher", "ёж 3\r\nеж 9\r\n", {{{true, yo, ye}}}, {{Cp("ЕЖ"), 9}, {Cp("КОТ"), 5}}},
      {"no pair rewrites a letter", "ёж 3\r\nеж 9\r\nкот 2\r\n", {{{false, yo, ye}, {true, ye, ye}}},
       {{Cp("ЁЖ"), 3}, {Cp("КОТ"), 2}}},
      // Ё becomes Е, then К becomes Ё: КОТ is spelled ЁОТ, and the word ЁОТ
      // of the scores is spelled ЕОТ, so it gives ЁОТ nothing. (Spelling the
      // prepared ЁОТ again gives ЕОТ: ScoreOfText of a prepared entry is not
      // its score here.)
      {"a later pair writes a letter an earlier one rewrites", "ёот 9\r\nкот 2\r\n",
       {{{true, yo, ye}, {true, ka, yo}}}, {{Cp("ЕЖ"), 5}, {Cp("ЁОТ"), 2}}},
  };
  Write("w.txt", Cp("ёж колючий\r\nкот зверь\r\n"));
  UseExternal("w.txt");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Write("w.scores", Cp(c.Scores));
    for (int i = 0; i < 3; ++i) settings_.SetReplacePair(i, c.Pairs[static_cast<std::size_t>(i)]);
    TVocabulary voc(counter_, settings_, ui_);
    TSilentPreparationProgress progress;
    voc.PrepareVocabulary(settings_, progress);
    std::map<std::string, int> scores;
    for (std::size_t i = 0; i < voc.Words().size(); ++i) scores[std::string(voc.Words()[i].Word())] = voc.Score(i);
    EXPECT_EQ(scores, c.Expected);
  }
}

TEST_F(VocabularyScoresTest, WordsBelowTheMinimumAreNotCountedForTheQuotas) {
  Write("w.txt", Cp("кот зверь\r\nкит рыба\r\nоса насекомое\r\nсом рыба\r\n"));
  Write("w.scores", Cp("кот 8\r\nоса 1\r\nсом 2\r\n"));
  UseExternal("w.txt");
  TVocabulary voc(counter_, settings_, ui_);
  TSilentPreparationProgress progress;
  voc.PrepareVocabulary(settings_, progress);
  EXPECT_EQ(voc.WordCountByLength()[3], 4);
  EXPECT_EQ(voc.Summary().BelowMinScore, 0);
  settings_.SetMinScore(3);
  voc.PrepareVocabulary(settings_, progress);
  EXPECT_EQ(voc.WordCountByLength()[3], 2);
  EXPECT_EQ(voc.Summary().BelowMinScore, 2);
  // The entries stay checked: the minimum is the project's, the marks the list's.
  for (const TWordEntry& entry : voc.List().Entries()) EXPECT_TRUE(entry.Checked);
}

}  // namespace
}  // namespace wl
