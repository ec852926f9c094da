/*
 * Checks ParseBitmap against bitmaps built in memory, and ReadBitmapFile against files in a
 * temporary folder. Bitmap lays out a well-formed image, and most refusal cases then overwrite one
 * header field through PutU16 or PutU32, so that a single departure is the reason for the refusal.
 * The table of cases runs through one parameterised test; two further tests look at the parsed
 * size and data split, and at the file name in error texts.
 */
#include "BitmapFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace wl {
namespace {

// Stores the low byte first, as the bitmap format does: 0x1234 at 10 gives 0x34 at 10 and 0x12 at
// 11. The caller must leave room for both bytes, since the index is not checked.
void PutU16(std::string& b, std::size_t at, unsigned v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}
void PutU32(std::string& b, std::size_t at, std::uint32_t v) {
  PutU16(b, at, v & 0xFFFF);
  PutU16(b, at + 2, v >> 16);
}

// A bitmap of width x height at bits per pixel (a grey palette below 16),
// uncompressed, as a paint program saves it.
std::string Bitmap(int width, int height, int bits) {
  // Depths up to 8 bits carry a full palette of four bytes an entry: 1 bit gives 2 entries and
  // pixels from byte 62, 8 bits give 256 and pixels from byte 1078. Deeper pixels hold their
  // colour themselves and start at byte 54.
  const std::uint32_t colours = bits <= 8 ? 1u << bits : 0;
  const std::uint32_t offset = 54 + 4 * colours;
  // Rows are padded to a multiple of four bytes. Five pixels of 24 bits are 120 bits; 151 / 32 is
  // 4, so the row takes 16 bytes.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * bits + 31) / 32 * 4;
  // A negative height marks rows stored from the top down. The size needs its absolute value,
  // while the header below receives the signed one.
  const std::uint32_t rows = static_cast<std::uint32_t>(height < 0 ? -height : height);
  std::string b(offset + rowBytes * rows, '\0');
  b[0] = 'B';
  b[1] = 'M';
  PutU32(b, 2, static_cast<std::uint32_t>(b.size()));
  PutU32(b, 10, offset);
  PutU32(b, 14, 40);
  PutU32(b, 18, static_cast<std::uint32_t>(width));
  PutU32(b, 22, static_cast<std::uint32_t>(height));
  PutU16(b, 26, 1);
  PutU16(b, 28, static_cast<unsigned>(bits));
  // Spreads the greys evenly from black to white; the multiplication copies the level into three
  // bytes and leaves the fourth zero. With two colours the entries are 0 and 0xFFFFFF.
  for (std::uint32_t i = 0; i < colours; ++i) PutU32(b, 54 + 4 * i, (i * 255 / (colours - 1)) * 0x010101u);
  return b;
}

struct TCase {
  const char* Name;
  std::function<std::string()> Bytes;
  bool Readable;
  const char* Reason;  // part of the reason given when not
};

class ParseBitmapTest : public testing::TestWithParam<TCase> {};

// The reason is compared only for refused input, so the empty reasons of the readable cases play
// no part.
TEST_P(ParseBitmapTest, AcceptsWhatEveryBackEndDrawsAndNamesWhyNot) {
  std::string why;
  const std::optional<TBitmapFile> file = ParseBitmap(GetParam().Bytes(), &why);
  EXPECT_EQ(file.has_value(), GetParam().Readable) << why;
  if (!GetParam().Readable) EXPECT_NE(why.find(GetParam().Reason), std::string::npos) << why;
}

const TCase kCases[] = {
    {"True24", [] { return Bitmap(5, 3, 24); }, true, ""},
    {"Palette8", [] { return Bitmap(7, 2, 8); }, true, ""},
    {"Mono1", [] { return Bitmap(9, 4, 1); }, true, ""},
    {"TopDown32", [] { return Bitmap(3, -3, 32); }, true, ""},
    {"NotABitmap", [] { return std::string(100, 'x'); }, false, "not a Windows bitmap"},
    {"Empty", [] { return std::string(); }, false, "not a Windows bitmap"},
    {"CutShort", [] { std::string b = Bitmap(20, 20, 24); b.resize(b.size() - 7); return b; }, false, "cut short"},
    {"PixelsBeforeTheHeaderEnds", [] { std::string b = Bitmap(2, 2, 24); PutU32(b, 10, 20); return b; }, false,
     "cut short"},
    {"PaletteCutOff", [] { std::string b = Bitmap(4, 4, 8); PutU32(b, 10, 60); return b; }, false, "cut short"},
    {"CoreHeader", [] { std::string b = Bitmap(2, 2, 24); PutU32(b, 14, 12); return b; }, false, "unknown kind"},
    {"ZeroWidth", [] { std::string b = Bitmap(2, 2, 24); PutU32(b, 18, 0); return b; }, false, "not a picture's"},
    {"Enormous", [] { std::string b = Bitmap(2, 2, 24); PutU32(b, 18, 100000); return b; }, false,
     "not a picture's"},
    {"TwoPlanes", [] { std::string b = Bitmap(2, 2, 24); PutU16(b, 26, 2); return b; }, false, "planes"},
    {"SevenBits", [] { std::string b = Bitmap(2, 2, 24); PutU16(b, 28, 7); return b; }, false, "unknown kind"},
    {"Jpeg", [] { std::string b = Bitmap(2, 2, 24); PutU32(b, 30, 4); return b; }, false, "unknown kind"},
    {"CompressedTopDown", [] { std::string b = Bitmap(2, -2, 8); PutU32(b, 30, 1); PutU32(b, 34, 4); return b; },
     false, "top down"},
};

INSTANTIATE_TEST_SUITE_P(Bitmaps, ParseBitmapTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

// The height of -3 comes back as 3. The 24-bit image has no palette, so Info() is just the 40-byte
// header.
TEST(ParseBitmap, KeepsThePixelsAndSplitsTheDib) {
  std::string bytes = Bitmap(5, -3, 24);
  bytes += "trailing";
  const std::optional<TBitmapFile> file = ParseBitmap(bytes);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Width, 5);
  EXPECT_EQ(file->Height, 3);
  EXPECT_EQ(file->Info().size(), 40u);
  EXPECT_EQ(file->Bits().size(), 16u * 3);  // 15 bytes a row, padded to 16; the trailing bytes dropped
}

TEST(ReadBitmapFile, NamesTheFileThatIsMissingOrNoBitmap) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wordloom-bitmap-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // This file exists but lacks the bitmap signature, so the message has to carry both the file
  // name and the parser's own reason.
  std::ofstream(dir / "text.bmp", std::ios::binary) << "not a picture";
  std::string why;
  EXPECT_FALSE(ReadBitmapFile(dir / "missing.bmp", &why));
  EXPECT_NE(why.find("missing.bmp"), std::string::npos) << why;
  EXPECT_FALSE(ReadBitmapFile(dir / "text.bmp", &why));
  EXPECT_NE(why.find("text.bmp"), std::string::npos) << why;
  EXPECT_NE(why.find("not a Windows bitmap"), std::string::npos) << why;
  std::ofstream(dir / "good.bmp", std::ios::binary) << Bitmap(4, 4, 24);
  EXPECT_TRUE(ReadBitmapFile(dir / "good.bmp"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wl
