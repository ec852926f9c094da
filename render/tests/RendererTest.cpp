/*
 * Draws fixture puzzles with DrawPreview onto a recording surface and checks the list of
 * operations that comes back: their order, rectangles, colours and fonts. The expected order is
 * the background, then the answer cells with their letters, then for the filled places the arrow,
 * the clue cell and the riddle text. Several tests rely on that order and take the first LineTo as
 * the end of the answer cells. Tests built on the Renderer fixture change its puzzle or appearance
 * first and draw afterwards. The remaining ones check how a riddle is split off its entry, and how
 * a place finds its entry through the letter tree and the word list.
 */
#include "Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "CellGeometry.h"
#include "PuzzleFixture.h"
#include "RecordingSurface.h"
#include "LightTree.h"
#include "Text1251.h"
#include "WordList.h"

namespace wl {
namespace {

using testing::TFixedPitchMeasure;
using testing::TRecordedOp;
using testing::TRecordingSurface;

class Renderer : public ::testing::Test {
protected:
  // Records one drawing on a surface of its own, so repeated calls within a test never mix their
  // operations. The fixture's puzzle and look are read at the moment of the call; a change made
  // after it does not show in the returned list.
  std::vector<TRecordedOp> Draw(int a = 69) {
    TRecordingSurface surface(measure);
    DrawPreview(surface, TRenderInput{puzzle.Places, look, puzzle.EntryText()}, a);
    return surface.Ops;
  }
  // Shared edges count as inside, so a text box that exactly fills its cell passes.
  static bool Inside(const TRect& r, const TRect& square) {
    return r.Left >= square.Left && r.Top >= square.Top && r.Right <= square.Right && r.Bottom <= square.Bottom;
  }

  TFixedPitchMeasure measure;
  // A grid of 6 columns and 5 rows with 13 visible letters and 5 filled places. Its clue cell (1,
  // 1) still stores a letter, which the hidden-letter test needs. The counts and coordinates in
  // the tests below depend on this layout.
  fixture::TPuzzle puzzle = fixture::SmallPuzzle();
  TAppearance look;
};

TEST_F(Renderer, BackgroundFirst) {
  look.BackgroundBrush = 0x00FFEEDD;
  const auto ops = Draw();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].Name, "FillRect");
  // The whole picture in pixels: 6 columns and 5 rows of 69 give 414 by 345.
  EXPECT_EQ(ops[0].Rect, (TRect{0, 0, 6 * 69, 5 * 69}));
  EXPECT_EQ(ops[0].BrushStyle, bsSolid);
  EXPECT_EQ(ops[0].BrushColor, 0x00FFEEDDu);
  EXPECT_EQ(ops[0].PenStyle, psClear);
}

TEST_F(Renderer, AnswerCellsColumnByColumnWithTheirLetters) {
  look.AnswerPen = 0x000011;
  look.AnswerBrush = 0x002200;
  look.AnswerColor = 0x330000;
  const auto ops = Draw();
  // Pass 1 ends where the first arrow starts.
  const auto firstLine = std::find_if(ops.begin(), ops.end(), [](const auto& op) { return op.Name == "LineTo"; });
  // The slice leaves out operation 0, the background, and stops before the first arrow. What
  // remains is two operations for each letter, the cell at 2 * i and its text at 2 * i + 1, so 13
  // letters make 26. The table runs down each column before moving right, and a change of the
  // drawing order fails here even if the picture looks the same.
  const std::vector<TRecordedOp> pass1(ops.begin() + 1, firstLine);
  const TCellGeometry g = CellGeometryOf(69);
  const std::pair<int, int> letters[] = {{1, 4}, {1, 5}, {2, 1}, {2, 3}, {3, 1}, {3, 3}, {3, 5},
                                         {4, 1}, {4, 3}, {4, 5}, {5, 2}, {5, 3}, {5, 4}};
  ASSERT_EQ(pass1.size(), 2 * std::size(letters));
  for (std::size_t i = 0; i < std::size(letters); ++i) {
    const auto [x, y] = letters[i];
    SCOPED_TRACE(::testing::Message() << "cell " << x << "," << y);
    const TRecordedOp& cell = pass1[2 * i];
    EXPECT_EQ(cell.Name, "RoundRect");
    EXPECT_EQ(cell.Rect, g.CellOutline(x, y));
    EXPECT_EQ(cell.W, 34);
    EXPECT_EQ(cell.H, 34);
    EXPECT_EQ(cell.PenColor, look.AnswerPen);
    EXPECT_EQ(cell.BrushColor, look.AnswerBrush);
    const TRecordedOp& letter = pass1[2 * i + 1];
    EXPECT_EQ(letter.Name, "TextRect");
    EXPECT_EQ(letter.Text, std::string(1, puzzle.Grid.Cell(x, y).Letter));
    EXPECT_TRUE(Inside(letter.Rect, g.CellTextBox(x, y)));
    EXPECT_EQ(letter.BrushStyle, bsClear);
    EXPECT_EQ(letter.Font, (TFont{"Arial", 16, true, look.AnswerColor, kCyrillicCharset}));
  }
}

TEST_F(Renderer, ALetterLeftUnderAClueCellStaysHidden) {
  ASSERT_EQ(puzzle.Grid.Cell(1, 1).Kind, ckClue);
  // Codes up to 32 are blanks and control characters, which would not be seen anyway. Without this
  // check on the fixture the test could pass with nothing there to hide.
  ASSERT_GT(static_cast<unsigned char>(puzzle.Grid.Cell(1, 1).Letter), 32);
  const std::string hidden(1, puzzle.Grid.Cell(1, 1).Letter);
  const auto ops = Draw();
  const auto firstLine = std::find_if(ops.begin(), ops.end(), [](const auto& op) { return op.Name == "LineTo"; });
  for (auto op = ops.begin() + 1; op != firstLine; ++op) {
    EXPECT_NE(op->Rect, CellGeometryOf(69).CellOutline(1, 1)) << op->Name;
    EXPECT_NE(op->Text, hidden);
  }
}

TEST_F(Renderer, CellsThatShowTheBackgroundGetNothing) {
  const TCellGeometry g = CellGeometryOf(69);
  const auto ops = Draw();
  for (const TCellPos& c : fixture::SmallPuzzleBackgroundCells()) {
    SCOPED_TRACE(::testing::Message() << "cell " << c.X << "," << c.Y);
    // Operation 0 is the background, which covers these cells on purpose. Of the others, only a
    // rectangle lying completely within the cell's square counts as drawn for that cell.
    for (std::size_t i = 1; i < ops.size(); ++i) {
      const auto& op = ops[i];
      if (op.Name == "LineTo" || op.Name == "Polygon") continue;  // arrows may pass over
      EXPECT_FALSE(Inside(op.Rect, g.CellSquare(c.X, c.Y))) << op.Name;
    }
  }
}

TEST_F(Renderer, EachFilledPlaceGetsArrowClueCellAndRiddle) {
  look.ArrowColor = 0x0000AA;
  look.RiddlePen = 0x0000BB;
  look.RiddleBrush = 0x0000CC;
  look.RiddleColor = 0x0000DD;
  const auto ops = Draw();
  const auto firstLine = std::find_if(ops.begin(), ops.end(), [](const auto& op) { return op.Name == "LineTo"; });
  const TCellGeometry g = CellGeometryOf(69);

  // Anchors in column order: ЯК (1,4), КОТ (2,1), ВЕКО (2,3), ЁЖ (3,5), СОК (5,2).
  struct Place {
    int anchorX, anchorY;
    bool bent;
  };
  // A bent arrow has a second line that also starts at arrow.Point, so it records two LineTo
  // operations before its head and a straight one records a single LineTo. The loop walks the
  // operations with one iterator, which makes a missing, extra or swapped operation fail at the
  // place where it occurs.
  const Place places[] = {{1, 4, true}, {2, 1, false}, {2, 3, true}, {3, 5, true}, {5, 2, false}};
  auto op = firstLine;
  for (const Place& place : places) {
    const TCell& anchor = puzzle.Grid.Cell(place.anchorX, place.anchorY);
    SCOPED_TRACE(::testing::Message() << "place at " << anchor.StartX << "," << anchor.StartY);
    // A cell can belong to an across and a down place at once; the anchor's direction decides
    // which of its two place numbers is the one to look up.
    const TArrow arrow = ArrowOf(puzzle.Places.Place(anchor.Across ? anchor.HPlace : anchor.VPlace), 69);
    ASSERT_NE(op, ops.end());
    EXPECT_EQ(op->Name, "LineTo");
    EXPECT_EQ(op->From, arrow.Point);
    EXPECT_EQ(op->To, arrow.Clue);
    EXPECT_EQ(op->PenColor, look.ArrowColor);
    ++op;
    if (place.bent) {
      EXPECT_EQ(op->Name, "LineTo");
      EXPECT_EQ(op->From, arrow.Point);
      EXPECT_EQ(op->To, *arrow.BendEnd);
      ++op;
    }
    EXPECT_EQ(op->Name, "Polygon");
    EXPECT_EQ(op->Points, arrow.Head);
    ++op;
    EXPECT_EQ(op->Name, "RoundRect");
    EXPECT_EQ(op->Rect, g.CellOutline(anchor.ClueX, anchor.ClueY));
    EXPECT_EQ(op->PenColor, look.RiddlePen);
    EXPECT_EQ(op->BrushColor, look.RiddleBrush);
    ++op;
    // A long riddle is wrapped into several TextRect operations. The loop takes them all, whatever
    // their number, so that the iterator stands on the next place's first line afterwards.
    std::string riddle;
    while (op != ops.end() && op->Name == "TextRect") {
      EXPECT_TRUE(Inside(op->Rect, g.CellTextBox(anchor.ClueX, anchor.ClueY)));
      EXPECT_EQ(op->Font, (TFont{"Arial", 9, true, look.RiddleColor, kCyrillicCharset}));
      EXPECT_EQ(op->BrushStyle, bsClear);
      riddle += op->Text;
      ++op;
    }
    EXPECT_FALSE(riddle.empty());
  }
  // Nothing may follow the last riddle; an additional arrow or clue cell would leave the iterator
  // short of the end.
  EXPECT_EQ(op, ops.end());
}

// A double clue cell gets both arrows first, then its two halves, each
// with its own riddle in a smaller font; the upper half belongs to the
// place whose first letter stands higher (across on a tie).
TEST_F(Renderer, DoubleClueCellsAreDrawnOnceInTwoHalves) {
  puzzle = fixture::DoubleCluePuzzle();
  const auto ops = Draw();
  const TCellGeometry g = CellGeometryOf(69);
  struct Double {
    int clueX, clueY;
    const char* upper;
    const char* lower;
  };
  const Double doubles[] = {{1, 1, "домашний зверь", "горный бык"}, {2, 2, "местоимение", "хвойное дерево"}};
  for (const Double& d : doubles) {
    SCOPED_TRACE(::testing::Message() << "clue cell " << d.clueX << "," << d.clueY);
    const TRect outline = g.CellOutline(d.clueX, d.clueY);
    // The halves meet at outline.Top + g.H without a gap, and the lower one takes whatever height
    // is left down to the outline's bottom.
    const TRect halves[2] = {{outline.Left, outline.Top, outline.Right, outline.Top + g.H},
                             {outline.Left, outline.Top + g.H, outline.Right, outline.Bottom}};
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < ops.size(); ++i) {
      EXPECT_FALSE(ops[i].Name == "RoundRect" && ops[i].Rect == outline) << "drawn as a whole cell";
      if (ops[i].Name == "RoundRect" && (ops[i].Rect == halves[0] || ops[i].Rect == halves[1])) at.push_back(i);
    }
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(ops[at[0]].Rect, halves[0]);
    EXPECT_EQ(ops[at[1]].Rect, halves[1]);
    // Both arrows come before the halves, so neither is drawn over them.
    int arrows = 0;
    // Counted from the start of the drawing, so for the second double cell the arrows of the first
    // are included. That is why the check asks for at least two and not exactly two.
    for (std::size_t i = 0; i < at[0]; ++i)
      if (ops[i].Name == "Polygon") ++arrows;
    EXPECT_GE(arrows, 2);
    // Looks at the next arrowhead after the upper half, if there is one. It has to come later than
    // the lower half and the operation after it, or another place's arrow would have been drawn in
    // the middle of this cell.
    for (std::size_t i = at[0]; i < ops.size(); ++i)
      if (ops[i].Name == "Polygon") {
        EXPECT_GT(i, at[1] + 1);
        break;
      }
    const char* expected[2] = {d.upper, d.lower};
    for (int h = 0; h < 2; ++h) {
      std::string riddle;
      for (std::size_t i = at[h] + 1; i < ops.size() && ops[i].Name == "TextRect"; ++i) {
        EXPECT_TRUE(Inside(ops[i].Rect, halves[h]));
        // Integer arithmetic cuts the fraction off: a riddle size of 9 becomes 27 / 4 = 6 in a
        // half.
        EXPECT_EQ(ops[i].Font.Size, look.RiddleSize * 3 / 4);
        riddle += ops[i].Text;
      }
      // Lines may break inside a word; the letters are what counts.
      std::string letters = expected[h];
      std::erase(letters, ' ');
      std::erase(riddle, ' ');
      EXPECT_EQ(Cp1251ToUtf8(riddle), letters);
    }
  }
  // Each arrow's line leaves from the centre of its own half.
  for (const TPlace* place : FilledPlaces(puzzle.Places)) {
    // All filled places of this puzzle share their clue cell with another, so a null partner means
    // the pairing failed. TakesUpperHalf picks the half for the arrow, and a line from the centre
    // of the whole cell would not match either half's arrow.
    const TPlace* partner = puzzle.Places.CluePartner(*place);
    ASSERT_NE(partner, nullptr);
    const TArrow arrow = ArrowOf(*place, 69, TakesUpperHalf(*place, *partner) ? chUpper : chLower);
    const bool drawn = std::ranges::any_of(ops, [&](const TRecordedOp& op) {
      return op.Name == "LineTo" && op.From == arrow.Point && op.To == arrow.Clue;
    });
    EXPECT_TRUE(drawn) << "the arrow to " << place->Start.X << "," << place->Start.Y;
  }
}

TEST_F(Renderer, ArrowheadFill) {
  struct Row {
    TArrowStyle style;
    TBrushStyle brush;
    TColor colour;
  };
  look.ArrowColor = 0x0000AA;
  look.AnswerBrush = 0x00EEEEEE;
  // A filled head takes the answer cells' brush and a solid one the arrow's own colour. An
  // outlined head has a clear brush, so the 0 in its row is never compared.
  const Row rows[] = {{asOutline, bsClear, 0}, {asFilled, bsSolid, 0x00EEEEEE}, {asSolid, bsSolid, 0x0000AA}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.style);
    look.ArrowStyle = row.style;
    for (const auto& op : Draw()) {
      if (op.Name != "Polygon") continue;
      EXPECT_EQ(op.PenStyle, psSolid);
      EXPECT_EQ(op.PenColor, look.ArrowColor);
      EXPECT_EQ(op.BrushStyle, row.brush);
      if (row.brush == bsSolid) {
        EXPECT_EQ(op.BrushColor, row.colour);
      }
    }
  }
}

TEST_F(Renderer, SquareCellsArePlainRectangles) {
  look.CellStyle = csSquare;
  const auto ops = Draw();
  EXPECT_TRUE(std::none_of(ops.begin(), ops.end(), [](const auto& op) { return op.Name == "RoundRect"; }));
  // 13 answer cells and 5 clue cells. The background is recorded as FillRect and does not add to
  // the count.
  EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const auto& op) { return op.Name == "Rectangle"; }), 13 + 5);
}

TEST_F(Renderer, FontsScaleWithTheCellSize) {
  for (const auto& op : Draw(30)) {
    if (op.Name != "TextRect") continue;
    // At a cell size of 69 the fonts are 16 and 9. At 30 they become 16 * 30 / 69 = 6.96 and 9 *
    // 30 / 69 = 3.91, cut down to 6 and 3 instead of rounded. Letters and riddles are told apart
    // by colour, which works as long as the default look gives them different ones.
    EXPECT_EQ(op.Font.Size, op.Font.Color == look.AnswerColor ? 6 : 3);
  }
}

TEST_F(Renderer, AnEntryThatCannotBeReadLeavesTheClueCellEmpty) {
  TRecordingSurface surface(measure);
  DrawPreview(surface, TRenderInput{puzzle.Places, look, [](const TPlace&) { return std::string(); }}, 69);
  // With the default look at this cell size, riddles have font size 9 and letters 16, so the size
  // picks out the riddle text.
  for (const auto& op : surface.Only("TextRect"))
    if (op.Font.Size == 9) {
      EXPECT_EQ(op.Text, "");
    }
  // A missing text costs a place only its riddle; its arrow is still drawn.
  EXPECT_EQ(surface.Only("Polygon").size(), 5u);
}

// Drawn for paper (the print kinds): neighbouring cells' outlines share
// their border line, the picture's edge inside the picture; the key's
// letters darker than the default silver, a chosen colour kept; the seed's
// drawing as it was.
TEST_F(Renderer, OnPaperNeighboursShareTheirBorderAndTheKeysLettersAreDarker) {
  puzzle = fixture::GeneratedPuzzle(10, 2);  // rows of words, one cell beside the next
  const auto draw = [&](TDrawing drawing) {
    TRecordingSurface surface(measure);
    DrawPreview(surface, TRenderInput{puzzle.Places, look, puzzle.EntryText()}, 69, drawing);
    return surface.Ops;
  };
  const TCellGeometry g = CellGeometryOf(69);
  for (const TDrawing drawing : {TDrawing::drSeed, TDrawing::drPaper}) {
    SCOPED_TRACE(drawing == TDrawing::drPaper ? "paper" : "seed");
    const std::vector<TRecordedOp> ops = draw(drawing);
    std::vector<TRect> outlines;
    for (const TRecordedOp& op : ops)
      if (op.Name == "RoundRect") outlines.push_back(op.Rect);
    // Finds a cell's outline by its top left corner, which has to be that of the cell's square in
    // both drawings. An all-zero rectangle means not found; it cannot be confused with cell (1,
    // 1), whose corner is also 0, 0 but whose right and bottom edges are not.
    const auto outlineAt = [&](int x, int y) {
      for (const TRect& r : outlines)
        if (r.Left == g.CellSquare(x, y).Left && r.Top == g.CellSquare(x, y).Top) return r;
      return TRect{};
    };
    // Cells 1 and 2 of the first row: a clue cell and its word's first letter.
    const TRect left = outlineAt(1, 1), right = outlineAt(2, 1);
    ASSERT_NE(left, TRect{});
    ASSERT_NE(right, TRect{});
    // The pixel of the left cell's right line, against the right cell's left line.
    EXPECT_EQ(left.Right - 1, drawing == TDrawing::drPaper ? right.Left : right.Left - 2);
    const TRect last = outlineAt(10, 2);
    ASSERT_NE(last, TRect{});
    EXPECT_LE(last.Right, 10 * 69);
    EXPECT_LE(last.Bottom, 2 * 69);
    // Answer letters come before all clue cells, so the first text of one character is a letter
    // even if some riddle line is also that short.
    const auto letters = std::find_if(ops.begin(), ops.end(), [](const TRecordedOp& op) {
      return op.Name == "TextRect" && op.Text.size() == 1;
    });
    ASSERT_NE(letters, ops.end());
    EXPECT_EQ(letters->Font.Color, drawing == TDrawing::drPaper ? kPaperLetterColor : clSilver);
  }
  look.AnswerColor = clBlack;  // the user's own colour stays on paper too
  EXPECT_EQ(LetterColorOf(look, TDrawing::drPaper), clBlack);
}

TEST(RiddleOf, SplitsOffTheWord) {
  struct Row {
    const char* name;
    std::string entry, riddle;
  };
  // The first blank ends the word, and only the ends of the remainder are trimmed: the double
  // blank in "two  words" stays. With a leading blank the word is empty, so "word" itself becomes
  // part of the riddle.
  const Row rows[] = {
      {"word and explanation", Utf8ToCp1251("КОТ Домашнее животное"), Utf8ToCp1251("Домашнее животное")},
      {"no blank: the whole text", Utf8ToCp1251("Кот"), Utf8ToCp1251("Кот")},
      {"no blank, padded", "\tword\t", "word"},
      {"blanks around the explanation", "word   two  words  ", "two  words"},
      {"a leading blank", " word explanation", "word explanation"},
      {"empty", "", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(RiddleOf(row.entry), row.riddle) << row.name;
  }
}

}  // namespace
}  // namespace wl

namespace wl {
namespace {

// The riddle of a place through the letter tree and the word list, as the
// engine leaves them: the anchor's candidate node and index name the
// entry in the place list, and the entry's text is the word list's.
TEST(RendererEntryText, ComesFromTheWordListThroughTheLetterTree) {
  TWordList words;
  for (const char* entry : {"АБ первое слово", "ВГ второе", "АГ третье"}) words.Add(Utf8ToCp1251(entry), true);
  std::vector<TWordRecord> records;
  // The records are made in list order, so a record's index is also the index of its entry. Both
  // the tree and the place list rely on that match.
  for (const TWordEntry& e : words.Entries()) records.push_back(TWordRecord::Of(EntryWord(e.Text)));
  records.push_back(TWordRecord::Of("\xC4\xC5"));  // indexed, but no entry of the list (index 3)
  TBranchCounter counter;
  TLightTree tree(counter);
  tree.IndexLength(1, records, false);
  tree.IndexLength(2, records, false);

  fixture::TPuzzle puzzle = fixture::MakePuzzle(4, 4,
                                                {{2, 1, 1, 1, true, "ab", ""},
                                                 {2, 2, 1, 2, true, "cd", ""},
                                                 {2, 3, 1, 3, true, "ef", ""}});
  puzzle.Grid.Tree = &tree;
  // Place 1 holds entry 2 (ending in Г), place 2 entry 0, place 3 the
  // entry the list does not have.
  const TNodeRef endingInG = tree.Find("*\xC3", 2);
  const TNodeRef any = tree.Find("**", 2);
  ASSERT_NE(endingInG, kNoNode);
  ASSERT_EQ(tree.ChildCount(endingInG), 2);
  puzzle.Grid.Anchor(1).Cands = endingInG;
  puzzle.Grid.Anchor(1).CandIdx = 1;
  puzzle.Grid.Anchor(2).Cands = any;
  puzzle.Grid.Anchor(2).CandIdx = 0;
  puzzle.Grid.Anchor(3).Cands = any;
  puzzle.Grid.Anchor(3).CandIdx = 3;
  puzzle.Grid.WordTexts.resize(records.size());  // one per record, as the engine keeps them

  const TPlaceList places = ListPlaces(puzzle.Grid);
  ASSERT_EQ(places.Places.size(), 3u);
  EXPECT_EQ(places.Place(1).Entry, 2);
  EXPECT_EQ(places.Place(2).Entry, 0);
  EXPECT_EQ(places.Place(3).Entry, 3);
  const TEntryTextOf entryText = WordListEntryText(words);
  EXPECT_EQ(entryText(places.Place(1)), Utf8ToCp1251("АГ третье"));
  EXPECT_EQ(entryText(places.Place(2)), Utf8ToCp1251("АБ первое слово"));
  EXPECT_EQ(entryText(places.Place(3)), "");

  TFixedPitchMeasure measure;
  TRecordingSurface surface(measure);
  DrawPreview(surface, TRenderInput{places, TAppearance{}, entryText}, 69);
  std::vector<std::string> riddles;
  for (const auto& op : surface.Only("TextRect"))
    if (op.Font.Size == 9) riddles.push_back(op.Text);
  // The second riddle is wrapped into two lines, which is why three places give four texts. The
  // unknown entry still records one text, an empty one.
  EXPECT_EQ(riddles, (std::vector<std::string>{Utf8ToCp1251("третье"), Utf8ToCp1251("первое"),
                                               Utf8ToCp1251("слово"), ""}));
}

}  // namespace
}  // namespace wl
