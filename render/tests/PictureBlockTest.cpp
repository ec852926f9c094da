// Picture blocks in every back end of the core: what the renderer draws,
// the records the metafiles hold, the script's frame and file name.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Base64.h"
#include "EmfSurface.h"
#include "ExchangePuzzle.h"
#include "HtmlPage.h"
#include "Jpz.h"
#include "MetafileReader.h"
#include "PuzzleFixture.h"
#include "RecordingSurface.h"
#include "Renderer.h"
#include "ScriptWriter.h"
#include "Text1251.h"
#include "WmfSurface.h"

namespace wl {
namespace {

using testing::TBytes;
using testing::TFixedPitchMeasure;
using testing::TRecordedOp;
using testing::TRecordingSurface;

class PictureBlock : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("wordloom-picture-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    bitmap_ = (dir_ / "cat.bmp").string();
    // A wide picture: it is fitted inside the square block, its proportions kept.
    std::ofstream(bitmap_, std::ios::binary) << fixture::BitmapBytes(40, 20, 0x000000FF, 0x000000FF);
    puzzle = fixture::PicturePuzzle(bitmap_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  TRenderInput Input() const { return TRenderInput{puzzle.Places, look, puzzle.EntryText()}; }
  std::vector<TRecordedOp> Draw(int a = 69) {
    TRecordingSurface surface(measure);
    DrawPreview(surface, Input(), a);
    return surface.Ops;
  }

  std::filesystem::path dir_;
  std::string bitmap_;
  TFixedPitchMeasure measure;
  TAppearance look;
  fixture::TPuzzle puzzle;
};

TEST(PictureShapes, TheImageNumberChoosesTheShape) {
  const TPictureShape expected[] = {{2, 2}, {3, 2}, {2, 3}, {4, 2}, {2, 4}, {3, 3}, {4, 3}, {3, 4}, {4, 4}};
  for (int n = 1; n <= kMaxImageNumber; ++n) EXPECT_EQ(PictureShapeOf(n), expected[n - 1]) << n;
  EXPECT_EQ(PictureShapeOf(0), TPictureShape{});
  EXPECT_EQ(PictureShapeOf(10), TPictureShape{});
}

TEST(FittedPicture, KeepsTheProportionsCentredInsideTheFrame) {
  const TRect outline{0, 0, 137, 137};
  EXPECT_EQ(FittedPicture(outline, 40, 20), (TRect{2, 35, 135, 101}));
  EXPECT_EQ(FittedPicture(outline, 20, 40), (TRect{35, 2, 101, 135}));
  EXPECT_EQ(FittedPicture(outline, 10, 10), (TRect{2, 2, 135, 135}));
  EXPECT_EQ(FittedPicture(outline, 0, 10), TRect{});
}

TEST_F(PictureBlock, TheBitmapStandsInItsFrameOverTheArrowsStart) {
  const auto ops = Draw();
  // The frame: the block's four cells' outlines joined.
  const auto frame = std::find_if(ops.begin(), ops.end(), [](const TRecordedOp& op) {
    return op.Name == "Rectangle" && op.Rect == TRect{0, 0, 137, 137};
  });
  ASSERT_NE(frame, ops.end());
  EXPECT_EQ(frame->PenColor, look.RiddlePen);
  std::vector<TRecordedOp> stretched;
  for (const TRecordedOp& op : ops)
    if (op.Name == "StretchBitmap") stretched.push_back(op);
  ASSERT_EQ(stretched.size(), 1u);
  EXPECT_EQ(stretched[0].Rect, FittedPicture(frame->Rect, 40, 20));
  EXPECT_EQ(stretched[0].BitmapSize, (TPoint{40, 20}));
  // The arrow of КОТ leaves the block's cell (2, 1) before the frame is
  // drawn over its start; the picture's cell holds no riddle.
  const TArrow arrow = ArrowOf(puzzle.Places.Place(1), 69);
  const auto line = std::find_if(ops.begin(), ops.end(), [&](const TRecordedOp& op) {
    return op.Name == "LineTo" && op.From == arrow.Point && op.To == arrow.Clue;
  });
  ASSERT_NE(line, ops.end());
  EXPECT_LT(line - ops.begin(), frame - ops.begin());
  for (const TRecordedOp& op : ops)
    if (op.Name == "TextRect") EXPECT_EQ(op.Text.find('#'), std::string::npos) << op.Text;
}

TEST_F(PictureBlock, AFileThatCannotBeReadLeavesTheFrameAlone) {
  for (const char* bytes : {"", "BM not a bitmap"}) {
    std::ofstream(bitmap_, std::ios::binary | std::ios::trunc) << bytes;
    const auto ops = Draw();
    EXPECT_TRUE(std::none_of(ops.begin(), ops.end(), [](auto& op) { return op.Name == "StretchBitmap"; }));
    EXPECT_TRUE(std::any_of(ops.begin(), ops.end(),
                            [](auto& op) { return op.Name == "Rectangle" && op.Rect == TRect{0, 0, 137, 137}; }));
  }
  std::filesystem::remove(bitmap_);
  EXPECT_FALSE(Draw().empty());
}

TEST_F(PictureBlock, EnhancedMetafileHoldsTheBitmapStretchedIntoPlace) {
  TEmfSurface surface(measure, 5 * 69, 3 * 69);
  DrawPreview(surface, Input(), 69);
  const TBytes file{surface.Finish()};
  constexpr std::uint32_t EMR_STRETCHDIBITS = 81;
  int found = 0;
  for (const auto& r : EmfRecords(file)) {
    if (r.Type != EMR_STRETCHDIBITS) continue;
    ++found;
    const TRect fitted = FittedPicture({0, 0, 137, 137}, 40, 20);
    EXPECT_EQ(file.I32(r.Offset + 24), fitted.Left);          // xDest
    EXPECT_EQ(file.I32(r.Offset + 28), fitted.Top);           // yDest
    EXPECT_EQ(file.I32(r.Offset + 40), 40);                   // cxSrc
    EXPECT_EQ(file.I32(r.Offset + 44), 20);                   // cySrc
    EXPECT_EQ(file.I32(r.Offset + 72), fitted.Width());       // cxDest
    EXPECT_EQ(file.I32(r.Offset + 76), fitted.Height());      // cyDest
    const std::uint32_t offBmi = file.U32(r.Offset + 48), offBits = file.U32(r.Offset + 56);
    EXPECT_EQ(file.U32(r.Offset + offBmi), 40u);              // the BITMAPINFOHEADER
    EXPECT_EQ(file.U32(r.Offset + 60), 120u * 20);            // the pixels: 40 x 3 bytes a row
    EXPECT_EQ(file.U8(r.Offset + offBits + 2), 0xFF);         // red
    EXPECT_LE(offBits + file.U32(r.Offset + 60), r.Size);
  }
  EXPECT_EQ(found, 1);
}

TEST_F(PictureBlock, WindowsMetafileHoldsTheBitmapStretchedIntoPlace) {
  TWmfSurface surface(measure, 5 * 69, 3 * 69);
  DrawPreview(surface, Input(), 69);
  const TBytes file{surface.Finish()};
  constexpr std::uint16_t META_STRETCHDIB = 0x0F43;
  int found = 0;
  for (const auto& r : WmfRecords(file)) {
    if (r.Function != META_STRETCHDIB) continue;
    ++found;
    const TRect fitted = FittedPicture({0, 0, 137, 137}, 40, 20);
    // Raster operation (two words), colour usage, then the source's and the
    // destination's height, width, y and x, in that order.
    EXPECT_EQ(file.I16(r.Param(3)), 20);
    EXPECT_EQ(file.I16(r.Param(4)), 40);
    EXPECT_EQ(file.I16(r.Param(7)), fitted.Height());
    EXPECT_EQ(file.I16(r.Param(8)), fitted.Width());
    EXPECT_EQ(file.I16(r.Param(9)), fitted.Top);
    EXPECT_EQ(file.I16(r.Param(10)), fitted.Left);
    EXPECT_EQ(file.U32(r.Param(11)), 40u);  // the DIB follows
    EXPECT_EQ(r.Words * 2, 6 + 22 + 40 + 120u * 20);
  }
  EXPECT_EQ(found, 1);
}

TEST_F(PictureBlock, TheScriptDrawsTheFrameAndNamesTheFile) {
  TScriptWriter script("picture", kDefaultCDRVersion);
  DrawScript(script, Input(), 69, measure);
  const std::string text = script.Text();
  const std::string name = CSCCHR(Utf8ToCp1251("КОТ.bmp"));
  const std::size_t at = text.find(name);
  ASSERT_NE(at, std::string::npos);
  // The frame over the block's 2 x 2 cells comes just before the name.
  const std::size_t frame = text.rfind(".CreateRectangle", at);
  ASSERT_NE(frame, std::string::npos);
  EXPECT_NE(text.find(std::to_string(2 * kScriptCell - kScriptGap), frame), std::string::npos);
  EXPECT_EQ(text.find(CSCCHR("#1")), std::string::npos);
}

TEST_F(PictureBlock, TheExchangeFilesKeepTheBlockOutOfTheLettersAndTellThePictureClue) {
  const TExchangePuzzle p = ExchangePuzzleOf(Input());
  for (int x = 1; x <= 2; ++x)
    for (int y = 1; y <= 2; ++y) EXPECT_EQ(p.At(x, y).Kind, ekPicture) << x << "," << y;
  EXPECT_EQ(p.At(2, 3).Kind, ekClue);
  ASSERT_EQ(p.Clues.size(), 2u);
  const TExchangeClue& cat = p.Clues[0].Word == Utf8ToCp1251("КОТ") ? p.Clues[0] : p.Clues[1];
  EXPECT_EQ(cat.Picture, 1);
  EXPECT_EQ(cat.Text, Utf8ToCp1251("(рисунок)"));  // never the entry's "#1"
  EXPECT_EQ(cat.ClueX, 2);
  EXPECT_EQ(cat.ClueY, 1);

  // JPZ: the block's cells are blocks, each with its part of the picture
  // behind it; the clue list says where its clue is. Without the images
  // (the bitmap cannot be read) they are plain blocks.
  const TPictureImages images{{1, 1, 2, 2, "whole", {"top left", "top right", "bottom left", "bottom right"}}};
  const std::string jpz = JpzBytes(Input(), "Title", "Author", images);
  EXPECT_NE(jpz.find("<cell x=\"2\" y=\"1\" type=\"block\"><background-picture format=\"PNG\"><encoded-image>" +
                     Base64("top right") + "</encoded-image></background-picture></cell>"),
            std::string::npos);
  EXPECT_NE(jpz.find("<cell x=\"1\" y=\"2\" type=\"block\"><background-picture format=\"PNG\"><encoded-image>" +
                     Base64("bottom left") + "</encoded-image>"),
            std::string::npos);
  EXPECT_NE(jpz.find("(рисунок)"), std::string::npos);
  EXPECT_EQ(jpz.find("#1"), std::string::npos);
  EXPECT_NE(JpzBytes(Input(), "Title", "Author", {}).find("<cell x=\"2\" y=\"1\" type=\"block\"/>"), std::string::npos);

  // The web page shows the whole picture over the block, as a data URL,
  // and knows the answer it heads (the first clue); the picture's clue has
  // no riddle box text.
  const std::string page = HtmlPageBytes(Input(), "Title", "Author", images);
  const std::string block = "\"pictures\":[{\"x\":1,\"y\":1,\"w\":2,\"h\":2,\"clue\":0";
  EXPECT_NE(page.find(block + ",\"src\":\"data:image/png;base64," + Base64("whole") + "\"}]"), std::string::npos);
  EXPECT_EQ(page.find("(рисунок)"), std::string::npos);
  // A bitmap that cannot be read leaves the block an empty frame.
  EXPECT_NE(HtmlPageBytes(Input(), "Title", "Author", {}).find(block + "}]"), std::string::npos);
}

}  // namespace
}  // namespace wl
