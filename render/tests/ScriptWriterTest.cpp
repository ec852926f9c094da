/*
 * Checks the script that DrawScript writes for a puzzle, line by line and mostly as literal text.
 * ScriptOf turns a puzzle into its lines, while ArrowHeadLines and Curve assemble the repeated
 * blocks that the arrow cases expect. Cells lie 69000 script units apart and their outlines are
 * 68000 wide, and most expected coordinates follow from these two figures. The tests that index
 * into the lines also depend on a start of three lines and on 11 lines for each letter cell.
 */
#include "ScriptWriter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PuzzleFixture.h"
#include "RecordingSurface.h"
#include "Text1251.h"

namespace wl {
namespace {

using testing::TFixedPitchMeasure;

// Each call uses a writer of its own, so two scripts can be compared without sharing lines. The
// default project and version are those of the sample script.
std::vector<std::string> ScriptOf(const fixture::TPuzzle& puzzle, const TAppearance& look, int a = 69,
                                  const std::string& project = "Project1", int version = 10) {
  TFixedPitchMeasure measure;
  TScriptWriter script(project, version);
  DrawScript(script, TRenderInput{puzzle.Places, look, puzzle.EntryText()}, a, measure);
  return script.Lines();
}

// A 4 x 4 grid whose only letter is А in cell (1, 1).
fixture::TPuzzle OneLetter() {
  fixture::TPuzzle p = fixture::MakePuzzle(4, 4, {});
  p.Grid.Cell(1, 1).Kind = ckLetter;
  p.Grid.Cell(1, 1).Letter = '\xC0';
  // The drawing is given puzzle.Places and not puzzle.Grid, so the list is renewed once the cell
  // has been edited.
  p.Relist();
  return p;
}

std::vector<std::string> ArrowHeadLines() {
  // No script is begun here, so the lines hold the arrowheads alone, without the three starting
  // lines.
  TScriptWriter w("", 10);
  w.ScriptArrowHeads();
  return w.Lines();
}

TEST(ScriptWriter, TheSampleScriptByteForByte) {
  TFixedPitchMeasure measure;
  TScriptWriter script("Project1", 10);
  const fixture::TPuzzle puzzle = OneLetter();
  const TAppearance look;
  DrawScript(script, TRenderInput{puzzle.Places, look, puzzle.EntryText()}, 69, measure);
  EXPECT_EQ(script.Text(),
            "rem Wordloom project: Project1\r\n"
            "WITHOBJECT \"CorelDRAW.Automation.10\"\r\n"
            ".FileNew\r\n"
            ".CreateRectangle -(0),0,-(68000),68000,   17250,17250,17250,17250\r\n"
            ".StoreColor 5, 0, 0, 0, 0, 0, 0, 0\r\n"
            ".SetOutlineColor\r\n"
            ".StoreColor 5, 255, 255, 255, 0, 0, 0, 0\r\n"
            ".ApplyUniformFillColor\r\n"
            ".CreateTextString -(1380),1380,-(66620),66620,CHR(192)+\"\"\r\n"
            ".UnSelectAll\r\n"
            ".SelectObjectAtPoint 1480, -(1280), 0\r\n"
            ".SetCharacterAttributes 0, 0, \"Arial\", 13, 110, 0, 0, 0, 0, 0, 0,1000, 2\r\n"
            ".StoreColor 5, 192, 192, 192, 0, 0, 0, 0\r\n"
            ".ApplyUniformFillColor\r\n"
            "END WITHOBJECT\r\n");
}

// Two blocks of seven lines with the same five points, differing only in the TRUE or FALSE of
// their first line. The products such as 5000*69 stand in the script as written and are not
// multiplied out.
TEST(ScriptWriter, ArrowHeadsAreFourteenLines) {
  const std::vector<std::string> expected = {
      ".BeginDrawArrow TRUE, 0, 5",
      ".AddArrowPoint 0, 0, FALSE, FALSE, TRUE, TRUE, 0, 0",
      ".AddArrowPoint 0, -2500*69, FALSE, FALSE, TRUE, FALSE, 0, 1",
      ".AddArrowPoint 5000*69, 0, FALSE, FALSE, TRUE, FALSE, 0, 1",
      ".AddArrowPoint 0, 2500*69, FALSE, FALSE, TRUE, FALSE, 0, 1",
      ".AddArrowPoint 0, 0, FALSE, FALSE, TRUE, FALSE, 0, 1",
      ".EndDrawArrow",
      ".BeginDrawArrow FALSE, 0, 5",
      ".AddArrowPoint 0, 0, FALSE, FALSE, TRUE, TRUE, 0, 0",
      ".AddArrowPoint 0, -2500*69, FALSE, FALSE, TRUE, FALSE, 0, 1",
      ".AddArrowPoint 5000*69, 0, FALSE, FALSE, TRUE, FALSE, 0, 1",
      ".AddArrowPoint 0, 2500*69, FALSE, FALSE, TRUE, FALSE, 0, 1",
      ".AddArrowPoint 0, 0, FALSE, FALSE, TRUE, FALSE, 0, 1",
      ".EndDrawArrow",
  };
  EXPECT_EQ(ArrowHeadLines(), expected);
}

// The lines of one curve: its block, the arrowheads, the outline colour.
std::vector<std::string> Curve(const std::string& begin, const std::string& lineTo) {
  // The order matters: the curve is closed before the arrowheads are defined, and the outline
  // colour comes last. A bent arrow is two such curves, each with the full set of arrowhead lines.
  std::vector<std::string> lines = {begin, lineTo, ".EndDrawCurve"};
  for (const std::string& l : ArrowHeadLines()) lines.push_back(l);
  lines.push_back(".StoreColor 5, 0, 0, 0, 0, 0, 0, 0");
  lines.push_back(".SetOutlineColor");
  return lines;
}

TEST(ScriptWriter, ArrowCases) {
  struct Row {
    const char* name;
    fixture::TPlaceLayout place;
    std::vector<std::vector<std::string>> parts;
  };
  // Each line runs to the centre of the clue cell: for column 2, row 2 that is 69000 + 34000 =
  // 103000 both ways. The bent cases add a curve from the same starting point, 18000 long, in the
  // direction of the word, and end with .SetOutlineArrow 1 where the straight ones have 0. Only
  // the first row also checks the colour lines after it, because the comparison stops at the end
  // of the expected lines.
  const Row rows[] = {
      {"across, clue before the word",
       {3, 2, 2, 2, true, "ab", "ab x"},
       {Curve(".BeginDrawCurve 154000, -(103000)", ".DrawCurveLineTo 103000,-(103000)"),
        {".SetOutlineArrow 0", ".StoreColor 5, 0, 0, 0, 0, 0, 0, 0", ".SetOutlineColor"}}},
      {"across, clue below the first letter",
       {3, 2, 3, 3, true, "ab", "ab x"},
       {Curve(".BeginDrawCurve 172000, -(121000)", ".DrawCurveLineTo 172000,-(172000)"),
        Curve(".BeginDrawCurve 172000, -(121000)", ".DrawCurveLineTo 190000,-(121000)"),
        {".SetOutlineArrow 1"}}},
      {"down, clue right of the first letter",
       {3, 2, 4, 2, false, "ab", "ab x"},
       {Curve(".BeginDrawCurve 190000, -(103000)", ".DrawCurveLineTo 241000,-(103000)"),
        Curve(".BeginDrawCurve 190000, -(103000)", ".DrawCurveLineTo 190000,-(121000)"),
        {".SetOutlineArrow 1"}}},
      {"down, clue above the word",
       {3, 2, 3, 1, false, "ab", "ab x"},
       {Curve(".BeginDrawCurve 172000, -(85000)", ".DrawCurveLineTo 172000,-(34000)"), {".SetOutlineArrow 0"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<std::string> lines = ScriptOf(fixture::MakePuzzle(5, 5, {row.place}), TAppearance{});
    std::vector<std::string> expected;
    for (const auto& part : row.parts) expected.insert(expected.end(), part.begin(), part.end());
    // The arrow follows the two letter cells (3 + 2 * 11 lines).
    ASSERT_GE(lines.size(), 25 + expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 25, lines.begin() + 25 + static_cast<long>(expected.size())),
              expected);
  }
}

TEST(ScriptWriter, FontSizes) {
  // The figures fit factors of 6.9 for answers and 4.6 for riddles with the fraction cut off: an
  // answer size of 4 gives 27.6 and so 27, a riddle size of 9 gives 41.4 and so 41.
  const std::pair<int, int> answers[] = {{16, 110}, {36, 248}, {4, 27}};
  for (auto [size, script] : answers) {
    EXPECT_EQ(ScriptAnswerSize(size), script) << size;
  }
  const std::pair<int, int> riddles[] = {{9, 41}, {4, 18}, {24, 110}};
  for (auto [size, script] : riddles) {
    EXPECT_EQ(ScriptRiddleSize(size), script) << size;
  }
}

TEST(ScriptWriter, CellRectanglesAndTextFrames) {
  const fixture::TPuzzle puzzle = fixture::MakePuzzle(4, 4, {{2, 3, 1, 1, false, "ab", "ab riddle"}});
  const std::vector<std::string> lines = ScriptOf(puzzle, TAppearance{});
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  // The order is top, left, bottom, right, with the vertical values negated. Column 2 starts at
  // 69000 and row 3 at 138000, and adding 68000 gives the other two edges. The letter's frame on
  // the next line lies 1380 further in on all four sides.
  EXPECT_TRUE(has(".CreateRectangle -(138000),69000,-(206000),137000,   17250,17250,17250,17250"));
  EXPECT_TRUE(has(".CreateTextString -(139380),70380,-(204620),135620,CHR(97)+\"\""));
  // A riddle's frame keeps the gap off its right edge only.
  EXPECT_TRUE(has(".CreateTextString -(1380),1380,-(67620),66620,"
                  "CHR(114)+CHR(105)+CHR(100)+CHR(100)+CHR(108)+CHR(101)+\"\""));
  EXPECT_TRUE(has(".SetCharacterAttributes 0, 0, \"Arial\", 13, 41, 0, 0, 0, 0, 0, 0,1000, 2"));
}

TEST(ScriptWriter, ADoubleClueCellIsTwoHalvesWithARiddleEach) {
  const fixture::TPuzzle puzzle = fixture::MakePuzzle(
      4, 4, {{2, 1, 1, 1, true, "ab", "ab upper"}, {1, 2, 1, 1, false, "cd", "cd lower"}});
  const std::vector<std::string> lines = ScriptOf(puzzle, TAppearance{});
  std::vector<std::string> rectangles;
  for (const std::string& line : lines)
    if (line.starts_with(".CreateRectangle")) rectangles.push_back(line);
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  // The cell is split at 34500, half of 69000, and the corner radius is halved as well, from 17250
  // to 8625. The across word takes the upper half, since it starts in row 1 and the down word in
  // row 2. The text frames keep 1380 at the sides but only 690 above and below: 34500 - 690 =
  // 33810 ends the upper one.
  EXPECT_TRUE(has(".CreateRectangle -(0),0,-(34500),68000,   8625,8625,8625,8625"));
  EXPECT_TRUE(has(".CreateRectangle -(34500),0,-(68000),68000,   8625,8625,8625,8625"));
  EXPECT_FALSE(has(".CreateRectangle -(0),0,-(68000),68000,   17250,17250,17250,17250"));
  EXPECT_TRUE(has(".CreateTextString -(690),1380,-(33810),66620,CHR(117)+CHR(112)+CHR(112)+CHR(101)+CHR(114)+\"\""));
  EXPECT_TRUE(has(".CreateTextString -(35190),1380,-(67310),66620,"
                  "CHR(108)+CHR(111)+CHR(119)+CHR(101)+CHR(114)+\"\""));
}

TEST(ScriptWriter, SquareCellsHaveNoCornerRadius) {
  TAppearance look;
  look.CellStyle = csSquare;
  for (const std::string& line : ScriptOf(fixture::SmallPuzzle(), look))
    if (line.starts_with(".CreateRectangle")) {
      EXPECT_TRUE(line.ends_with(",   0,0,0,0")) << line;
    }
}

TEST(ScriptWriter, ColoursAreRedGreenBlue) {
  TAppearance look;
  look.AnswerPen = 0x00336699;
  const std::vector<std::string> lines = ScriptOf(OneLetter(), look);
  EXPECT_EQ(lines[4], ".StoreColor 5, 153, 102, 51, 0, 0, 0, 0");
}

TEST(ScriptWriter, DoesNotDependOnTheZoom) {
  const fixture::TPuzzle puzzle = fixture::SmallPuzzle();
  const std::vector<std::string> nominal = ScriptOf(puzzle, TAppearance{}, 69);
  // One cell size below 69 and one above it; positions taken from zoomed pixels would be rounded
  // differently and change the numbers.
  EXPECT_EQ(ScriptOf(puzzle, TAppearance{}, 39), nominal);
  EXPECT_EQ(ScriptOf(puzzle, TAppearance{}, 107), nominal);
}

TEST(ScriptWriter, AnEmptyRiddleIsTwoQuotes) {
  TFixedPitchMeasure measure;
  TScriptWriter script("p", 10);
  const fixture::TPuzzle puzzle = fixture::MakePuzzle(4, 4, {{2, 1, 1, 1, true, "ab", ""}});
  DrawScript(script, TRenderInput{puzzle.Places, TAppearance{}, puzzle.EntryText()}, 69, measure);
  // The text object is written even without a text, and its argument is then just the closing pair
  // of quotes.
  EXPECT_NE(std::find(script.Lines().begin(), script.Lines().end(), ".CreateTextString -(1380),1380,-(67620),66620,\"\""),
            script.Lines().end());
}

TEST(ScriptWriter, HiddenLettersWriteNoObject) {
  // SmallPuzzle: 13 letters shown, 5 filled places; the letter left in a
  // clue cell and the blank letter write nothing.
  const std::vector<std::string> lines = ScriptOf(fixture::SmallPuzzle(), TAppearance{});
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.starts_with(".CreateTextString"); }),
            13 + 5);
  EXPECT_EQ(lines.back(), "END WITHOBJECT");
}

TEST(ScriptWriter, SpellsOutWordListText) {
  // Every byte is written as a number and the closing quotes are always added, so quotes and line
  // ends in a text cannot end the script's string or line. Bytes above 127 count as unsigned: \xC0
  // is 192 and not -64.
  EXPECT_EQ(CSCCHR("abc"), "CHR(97)+CHR(98)+CHR(99)+\"\"");
  EXPECT_EQ(CSCCHR("\xC0"), "CHR(192)+\"\"");
  EXPECT_EQ(CSCCHR(""), "\"\"");
  EXPECT_EQ(CSCCHR("\"\r\n"), "CHR(34)+CHR(13)+CHR(10)+\"\"");
}

TEST(ScriptWriter, NamesCannotBreakTheScript) {
  TAppearance look;
  look.AnswerFont = "Evil\", 13, 1\r\n.FileClose";
  const std::vector<std::string> lines = ScriptOf(OneLetter(), look, 69, "My\r\nEND WITHOBJECT\nproject", 12);
  // Carriage return and line feed each become one blank, so the pair leaves two blanks and the
  // single line feed one. In the font name the double quote is dropped too, which keeps the rest
  // of the name inside the quoted argument.
  EXPECT_EQ(lines[0], "rem Wordloom project: My  END WITHOBJECT project");
  EXPECT_EQ(lines[1], "WITHOBJECT \"CorelDRAW.Automation.12\"");
  EXPECT_EQ(lines[11], ".SetCharacterAttributes 0, 0, \"Evil, 13, 1  .FileClose\", 13, 110, 0, 0, 0, 0, 0, 0,1000, 2");
  // As many lines as the sample script has: 3 at the start, 11 for the cell and 1 at the end. The
  // names have added none.
  EXPECT_EQ(lines.size(), 15u);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
  }
}

TEST(ScriptWriter, BeginClearsThePreviousScript) {
  TScriptWriter writer("p", 10);
  writer.BeginScript();
  writer.ScriptArrowEnd(true);
  writer.BeginScript();
  // Just the three starting lines of the second script; if the first were kept, its lines and the
  // arrow end would be counted too.
  EXPECT_EQ(writer.Lines().size(), 3u);
}

}  // namespace
}  // namespace wl
