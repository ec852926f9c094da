// Riddles typeset by the renderer: the picture's lines, the script's text
// and the report of what does not fit.

#include <gtest/gtest.h>

#include <algorithm>

#include "PuzzleFixture.h"
#include "RecordingSurface.h"
#include "Renderer.h"
#include "ScriptWriter.h"
#include "Text1251.h"

namespace wl {
namespace {

using testing::TRecordingSurface;
using testing::TSizedMeasure;

// One across place of four cells, its clue in the first.
fixture::TPuzzle OneClue(const char* riddleUtf8) {
  return fixture::MakePuzzle(4, 1, {{.StartX = 2, .StartY = 1, .ClueX = 1, .ClueY = 1, .Across = true,
                                     .Word = Utf8ToCp1251("КОТ"),
                                     .EntryText = Utf8ToCp1251(std::string("КОТ ") + riddleUtf8)}});
}

struct TDrawn {
  std::vector<std::string> Riddle;  // UTF-8
  int RiddleSize = 0;
  TRenderReport Report;
  std::vector<std::string> Script;
};

TDrawn Draw(const fixture::TPuzzle& puzzle, TTextLayout layout) {
  TAppearance look;
  look.TextLayout = layout;
  TSizedMeasure measure;
  TRecordingSurface surface(measure);
  TScriptWriter script("Project1", 10);
  TDrawn drawn;
  const TRenderInput input{puzzle.Places, look, puzzle.EntryText()};
  drawn.Report = DrawPreview(surface, input, 69);
  DrawScript(script, input, 69, measure);
  const auto texts = surface.Only("TextRect");
  // The three letters first, then the riddle.
  for (std::size_t i = 3; i < texts.size(); ++i) {
    drawn.Riddle.push_back(Cp1251ToUtf8(texts[i].Text));
    drawn.RiddleSize = texts[i].Font.Size;
  }
  drawn.Script = script.Lines();
  return drawn;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(TypesetRendering, RiddlesShrinkInsteadOfLosingLines) {
  const fixture::TPuzzle puzzle = OneClue("часть моря, вдающаяся в сушу");
  const TDrawn classic = Draw(puzzle, tlClassic);
  EXPECT_EQ(classic.Riddle, (std::vector<std::string>{"моря,", "вдающа", "яся в"}));
  EXPECT_EQ(classic.RiddleSize, 9);

  const TDrawn typeset = Draw(puzzle, tlTypeset);
  EXPECT_EQ(typeset.Riddle, (std::vector<std::string>{"часть", "моря,", "вдающаяся", "в сушу"}));
  EXPECT_EQ(typeset.RiddleSize, 7);
  EXPECT_TRUE(typeset.Report.UnfittedRiddles.empty());
}

TEST(TypesetRendering, TheScriptSetsTheSameLinesAtTheSameSize) {
  const fixture::TPuzzle puzzle = OneClue("часть моря, вдающаяся в сушу");
  const TDrawn classic = Draw(puzzle, tlClassic);
  const TDrawn typeset = Draw(puzzle, tlTypeset);
  // The classic script hands the whole riddle to the drawing program.
  EXPECT_TRUE(HasLine(classic.Script, ".SetCharacterAttributes 0, 0, \"Arial\", 13, " +
                                          std::to_string(ScriptRiddleSize(9)) + ", 0, 0, 0, 0, 0, 0,1000, 2"));
  const std::string lines = Utf8ToCp1251("часть\rморя,\rвдающаяся\rв сушу");
  const auto text = std::find_if(typeset.Script.begin(), typeset.Script.end(), [&](const std::string& line) {
    return line.find(CSCCHR(lines)) != std::string::npos;
  });
  ASSERT_NE(text, typeset.Script.end());
  EXPECT_TRUE(HasLine(typeset.Script, ".SetCharacterAttributes 0, 0, \"Arial\", 13, " +
                                          std::to_string(ScriptRiddleSize(7)) + ", 0, 0, 0, 0, 0, 0,1000, 2"));
}

TEST(TypesetRendering, ARiddleThatCannotFitIsReportedAndDrawnCut) {
  const TDrawn drawn = Draw(OneClue("Wordloomisaverylongwordindeed, longer than any cell holds"), tlTypeset);
  EXPECT_EQ(drawn.Report.UnfittedRiddles,
            (std::vector<std::string>{"Wordloomisaverylongwordindeed, longer than any cell holds"}));
  EXPECT_EQ(drawn.RiddleSize, 6);
  ASSERT_FALSE(drawn.Riddle.empty());
  // Five lines hold at 6 points: the middle ones are shown.
  EXPECT_EQ(drawn.Riddle.size(), 5u);
}

TEST(TypesetRendering, EachHalfOfADoubleClueCellIsSetOnItsOwn) {
  const TDrawn drawn = Draw(fixture::DoubleCluePuzzle(), tlTypeset);
  EXPECT_TRUE(drawn.Report.UnfittedRiddles.empty());
  for (const char* lines : {"домашний\rзверь", "горный бык", "хвойное\rдерево"}) {
    const std::string text = CSCCHR(Utf8ToCp1251(lines));
    EXPECT_TRUE(std::any_of(drawn.Script.begin(), drawn.Script.end(),
                            [&](const std::string& line) { return line.find(text) != std::string::npos; }))
        << lines;
  }
}

// A page that prints the picture small asks for larger riddles: a half
// cell's riddle rises towards the aim, up to the whole cells' size, where
// it fits; a whole cell's never grows past the appearance's size.
TEST(TypesetRendering, APagesAimRaisesHalfCellRiddlesUpToTheWholeCellSize) {
  struct TRow {
    const char* Name;
    TRiddleAims Aims;
    int Full, Half;  // the smallest sizes set
  };
  const TRow rows[] = {
      {"no page", {}, 9, 6},
      {"below the start sizes", {5, 5}, 9, 6},
      {"a half cell's aim", {0, 7}, 9, 7},
      // The longest halves hold 7 points at most; the whole cell keeps 9.
      {"past the riddle size", {20, 20}, 9, 7},
  };
  const fixture::TPuzzle whole = OneClue("домашний зверь"), halves = fixture::DoubleCluePuzzle();
  TAppearance look;
  look.TextLayout = tlTypeset;
  TSizedMeasure measure;
  TRecordingSurface surface(measure);
  for (const TRow& row : rows) {
    TRenderInput wholeInput{whole.Places, look, whole.EntryText()}, halvesInput{halves.Places, look, halves.EntryText()};
    wholeInput.Aims = halvesInput.Aims = row.Aims;
    const TRenderReport wholeReport = DrawPreview(surface, wholeInput, 69);
    const TRenderReport halvesReport = DrawPreview(surface, halvesInput, 69);
    EXPECT_EQ(wholeReport.SmallestFullSize, row.Full) << row.Name;
    EXPECT_EQ(halvesReport.SmallestHalfSize, row.Half) << row.Name;
    EXPECT_TRUE(halvesReport.UnfittedRiddles.empty()) << row.Name;
  }
}

// For a page the riddles are set in exact sizes, in quarter points and at
// the aim between two of them: a riddle too wide at 6.5 points that holds
// at 6.25 is set at 6.25, where whole sizes drop it to 6; at an aim of
// 6.3 it is set at the aim.
TEST(TypesetRendering, APageSetsARiddleAtItsAimBetweenTwoWholeSizes) {
  const fixture::TPuzzle puzzle = OneClue("Wordloomed");  // ten characters, no hyphenation point
  TAppearance look;
  look.TextLayout = tlTypeset;
  TSizedMeasure measure;
  TRecordingSurface surface(measure);
  TRenderInput input{puzzle.Places, look, puzzle.EntryText()};
  EXPECT_EQ(DrawPreview(surface, input, 69).SmallestFullSize, 6);
  input.Aims = {1, 1};
  EXPECT_EQ(DrawPreview(surface, input, 69).SmallestFullSize, 6.25);
  input.Aims = {6.3, 0};
  EXPECT_EQ(DrawPreview(surface, input, 69).SmallestFullSize, 6.3);
  input.Aims = {6.25, 0};
  EXPECT_EQ(DrawPreview(surface, input, 69).SmallestFullSize, 6.25);
  const auto texts = surface.Only("TextRect");
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().Font.ExactSize, 6.25);
  EXPECT_EQ(texts.back().Font.Size, 6);
}

TEST(TypesetRendering, TheClassicWrapReportsNothing) {
  const TDrawn drawn = Draw(OneClue("Wordloomisaverylongwordindeed, longer than any cell holds"), tlClassic);
  EXPECT_TRUE(drawn.Report.UnfittedRiddles.empty());
}

}  // namespace
}  // namespace wl
