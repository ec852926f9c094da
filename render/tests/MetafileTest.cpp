// The EMF and WMF writers: well-formed files whose records say what the
// drawing did.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "EmfSurface.h"
#include "MetafileReader.h"
#include "RoundedOutline.h"
#include "PuzzleFixture.h"
#include "RecordingSurface.h"
#include "Text1251.h"
#include "WmfSurface.h"

namespace wl {
namespace {

using testing::TBytes;
using testing::TFixedPitchMeasure;

constexpr std::uint32_t EMR_HEADER = 1, EMR_POLYGON = 3, EMR_EOF = 14, EMR_SELECTOBJECT = 37, EMR_CREATEPEN = 38,
                        EMR_CREATEBRUSHINDIRECT = 39, EMR_DELETEOBJECT = 40, EMR_RECTANGLE = 43,
                        EMR_ROUNDRECT = 44, EMR_EXTCREATEFONTINDIRECTW = 82, EMR_EXTTEXTOUTW = 84;

std::string RenderEmf(const fixture::TPuzzle& p, const TTextMeasure& measure, int a = 69) {
  TEmfSurface surface(measure, p.Places.XMax * a, p.Places.YMax * a);
  const TAppearance look;
  DrawPreview(surface, TRenderInput{p.Places, look, p.EntryText()}, a);
  return surface.Finish();
}

std::string RenderWmf(const fixture::TPuzzle& p, const TTextMeasure& measure, int a = 69) {
  TWmfSurface surface(measure, p.Places.XMax * a, p.Places.YMax * a);
  const TAppearance look;
  DrawPreview(surface, TRenderInput{p.Places, look, p.EntryText()}, a);
  return surface.Finish();
}

class Emf : public ::testing::Test {
protected:
  TFixedPitchMeasure measure;
  TBytes file{RenderEmf(fixture::SmallPuzzle(), measure)};
  std::vector<testing::TEmfRecord> records = testing::EmfRecords(file);
};

TEST_F(Emf, HeaderDescribesTheFile) {
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records[0].Type, EMR_HEADER);
  EXPECT_EQ(file.U32(40), 0x464D4520u);  // " EMF"
  // Bounds in pixels and frame in 0.01 mm, both inclusive: 414 x 345 pixels.
  EXPECT_EQ(file.I32(8), 0);
  EXPECT_EQ(file.I32(16), 413);
  EXPECT_EQ(file.I32(20), 344);
  EXPECT_EQ(file.I32(32), 10953);  // 414 px at 96 per inch = 109.54 mm
  EXPECT_EQ(file.I32(36), 9127);
  EXPECT_EQ(file.U32(48), file.Size());
  EXPECT_EQ(file.U32(52), records.size());
  // The reference device: 96 pixels per inch.
  EXPECT_NEAR(file.I32(72) * 25.4 / file.I32(80), 96.0, 0.5);
  EXPECT_NEAR(file.I32(76) * 25.4 / file.I32(84), 96.0, 0.5);
  EXPECT_EQ(records.back().Type, EMR_EOF);
  EXPECT_EQ(records.back().Offset + records.back().Size, file.Size());
  for (const auto& r : records) {
    EXPECT_EQ(r.Size % 4, 0u) << r.Type;
  }
}

TEST_F(Emf, ObjectsAreCreatedSelectedAndDeletedInOrder) {
  const std::uint32_t handles = file.U16(56);
  std::set<std::uint32_t> live;
  for (const auto& r : records) {
    const std::uint32_t h = r.Type == EMR_HEADER ? 0 : file.U32(r.Offset + 8);
    switch (r.Type) {
      case EMR_CREATEPEN:
      case EMR_CREATEBRUSHINDIRECT:
      case EMR_EXTCREATEFONTINDIRECTW:
        EXPECT_LT(h, handles);
        EXPECT_GT(h, 0u);
        EXPECT_TRUE(live.insert(h).second) << "handle " << h << " reused while live";
        break;
      case EMR_SELECTOBJECT:
        if (!(h & 0x80000000u)) {
          EXPECT_TRUE(live.count(h)) << "selecting dead handle " << h;
        }
        break;
      case EMR_DELETEOBJECT:
        EXPECT_EQ(live.erase(h), 1u) << "deleting dead handle " << h;
        break;
    }
  }
}

TEST_F(Emf, FontsAreBoldCyrillicAndSizedInPixels) {
  std::set<int> heights;
  for (const auto& r : records) {
    if (r.Type != EMR_EXTCREATEFONTINDIRECTW) continue;
    heights.insert(file.I32(r.Offset + 12));
    EXPECT_EQ(file.I32(r.Offset + 28), 700);
    EXPECT_EQ(file.U8(r.Offset + 35), 204);
    EXPECT_EQ(file.U16(r.Offset + 40), 'A');
    EXPECT_EQ(file.U16(r.Offset + 46), 'a');  // "Arial"
  }
  EXPECT_EQ(heights, (std::set<int>{-21, -12}));  // 16 pt and 9 pt at 96 per inch
}

TEST_F(Emf, TextIsClippedUtf16WithTheMeasuredAdvances) {
  int texts = 0;
  for (const auto& r : records) {
    if (r.Type != EMR_EXTTEXTOUTW) continue;
    ++texts;
    const std::size_t at = r.Offset;
    const std::uint32_t n = file.U32(at + 44);
    const std::uint32_t offString = file.U32(at + 48);
    const std::uint32_t offDx = file.U32(at + 72);
    EXPECT_EQ(file.U32(at + 52) & 0x4, 0x4u);  // clipped
    ASSERT_LE(offDx + 4 * n, r.Size);
    int sum = 0;
    for (std::uint32_t i = 0; i < n; ++i) sum += file.I32(at + offDx + 4 * i);
    EXPECT_EQ(sum, static_cast<int>(n) * measure.CharWidth);
    if (texts == 1) {
      // The first text is the letter Я of cell (1, 4).
      EXPECT_EQ(n, 1u);
      EXPECT_EQ(file.U16(at + offString), 0x042F);
      EXPECT_EQ(file.I32(at + 56), 1 + 1);  // clip left: the text box's line
    }
  }
  EXPECT_GT(texts, 13);
}

TEST_F(Emf, ShapesKeepTheirGeometry) {
  // Arrowheads are triangles; rounded cells are polygons too, which every
  // reader draws alike, never EMR_ROUNDRECT.
  int triangles = 0, roundedCells = 0;
  for (const auto& r : records) {
    EXPECT_NE(r.Type, EMR_ROUNDRECT);
    if (r.Type != EMR_POLYGON) continue;
    const std::uint32_t points = file.U32(r.Offset + 24);
    if (points == 3) {
      ++triangles;
      continue;
    }
    ++roundedCells;
    EXPECT_EQ(points, RoundedOutline({0, 0, 68, 68}, 34, 34).size());
    EXPECT_EQ(file.I32(r.Offset + 16) - file.I32(r.Offset + 8), 67);  // bounds, inclusive: right - left
    EXPECT_EQ(file.I32(r.Offset + 20) - file.I32(r.Offset + 12), 67);
  }
  EXPECT_EQ(triangles, 5);
  EXPECT_EQ(roundedCells, 13 + 5);
  // The background: a rectangle outlined in its own colour, so that it
  // covers the picture exactly and nothing beyond it.
  const auto background = std::find_if(records.begin(), records.end(), [](auto& r) { return r.Type == EMR_RECTANGLE; });
  ASSERT_NE(background, records.end());
  EXPECT_EQ(file.I32(background->Offset + 16), 414);
  EXPECT_EQ(file.I32(background->Offset + 20), 345);
}

constexpr std::uint16_t META_EOF = 0, META_SELECTOBJECT = 0x012D, META_DELETEOBJECT = 0x01F0,
                        META_CREATEPENINDIRECT = 0x02FA, META_CREATEFONTINDIRECT = 0x02FB,
                        META_CREATEBRUSHINDIRECT = 0x02FC, META_EXTTEXTOUT = 0x0A32, META_ROUNDRECT = 0x061C,
                        META_POLYGON = 0x0324;

class Wmf : public ::testing::Test {
protected:
  TFixedPitchMeasure measure;
  TBytes file{RenderWmf(fixture::SmallPuzzle(), measure)};
  std::vector<testing::TWmfRecord> records = testing::WmfRecords(file);
};

TEST_F(Wmf, PlaceableHeaderAt96UnitsPerInch) {
  EXPECT_EQ(file.U32(0), 0x9AC6CDD7u);
  EXPECT_EQ(file.I16(6), 0);
  EXPECT_EQ(file.I16(8), 0);
  EXPECT_EQ(file.I16(10), 414);
  EXPECT_EQ(file.I16(12), 345);
  EXPECT_EQ(file.U16(14), 96);
  std::uint16_t checksum = 0;
  for (std::size_t i = 0; i < 20; i += 2) checksum ^= file.U16(i);
  EXPECT_EQ(file.U16(20), checksum);
}

TEST_F(Wmf, HeaderDescribesTheRecords) {
  EXPECT_EQ(file.U16(22), 1);
  EXPECT_EQ(file.U16(24), 9);
  EXPECT_EQ(file.U16(26), 0x0300);
  EXPECT_EQ(file.U32(28), (file.Size() - 22) / 2);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().Function, META_EOF);
  EXPECT_EQ(records.back().Offset + 2 * records.back().Words, file.Size());
  std::uint32_t largest = 0;
  for (const auto& r : records) largest = std::max(largest, r.Words);
  EXPECT_EQ(file.U32(34), largest);
}

TEST_F(Wmf, ObjectsTakeTheLowestFreeIndex) {
  std::set<int> live;
  int highest = -1;
  for (const auto& r : records) {
    switch (r.Function) {
      case META_CREATEPENINDIRECT:
      case META_CREATEBRUSHINDIRECT:
      case META_CREATEFONTINDIRECT: {
        int index = 0;
        while (live.count(index)) ++index;
        live.insert(index);
        highest = std::max(highest, index);
        // The next record selects it.
        break;
      }
      case META_SELECTOBJECT:
        EXPECT_TRUE(live.count(file.U16(r.Param(0)))) << "selecting a free index";
        break;
      case META_DELETEOBJECT:
        EXPECT_EQ(live.erase(file.U16(r.Param(0))), 1u);
        break;
    }
  }
  EXPECT_EQ(file.U16(32), highest + 1);  // number of objects
}

TEST_F(Wmf, TextIsWindows1251WithTheCyrillicCharacterSet) {
  std::set<int> heights;
  int texts = 0;
  for (const auto& r : records) {
    if (r.Function == META_CREATEFONTINDIRECT) {
      heights.insert(file.I16(r.Param(0)));
      EXPECT_EQ(file.I16(r.Param(4)), 700);
      EXPECT_EQ(file.U8(r.Param(6) + 1), 204);
      EXPECT_EQ(file.Str(r.Param(9), 6), std::string("Arial\0", 6));
    }
    if (r.Function == META_EXTTEXTOUT) {
      const int n = file.I16(r.Param(2));
      const std::size_t text = r.Param(8);
      const std::size_t dx = text + static_cast<std::size_t>((n + 1) / 2 * 2);
      int sum = 0;
      for (int i = 0; i < n; ++i) sum += file.I16(dx + 2 * static_cast<std::size_t>(i));
      EXPECT_EQ(sum, n * measure.CharWidth);
      if (++texts == 1) {
        EXPECT_EQ(n, 1);
        EXPECT_EQ(file.Str(text, 1), "\xDF");  // Я
      }
    }
    EXPECT_NE(r.Function, META_ROUNDRECT);
    if (r.Function == META_POLYGON) {
      const int points = file.I16(r.Param(0));
      EXPECT_TRUE(points == 3 || points == static_cast<int>(RoundedOutline({0, 0, 68, 68}, 34, 34).size())) << points;
    }
  }
  EXPECT_EQ(heights, (std::set<int>{-21, -12}));
  EXPECT_GT(texts, 13);
}

}  // namespace
}  // namespace wl
