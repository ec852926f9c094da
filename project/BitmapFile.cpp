/*
 * Turns the bytes of a Windows bitmap into a TBitmapFile, or gives back nullopt and a reason.
 * ReadBitmapFile loads the file and hands its bytes to ParseBitmap, which picks the header fields
 * out at fixed offsets and checks them in an order that matters: the early tests bound the values
 * that the later size arithmetic relies on. Refusals pass through Refuse, and no state is kept
 * between calls.
 */
#include "BitmapFile.h"

#include "Files.h"
#include "Messages.h"
#include "Text1251.h"

namespace wl {
namespace {

// Assembles a little-endian value from its highest byte down, so 28 00 00 00 (hex) gives 40 on any
// host. The index is not checked: the caller must know that at + 3 lies inside b.
std::uint32_t U32At(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}
std::uint16_t U16At(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

enum TCompression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// Returns nullopt in every case, so that a check can set the reason and leave in one statement; a
// null why just drops the reason.
std::optional<TBitmapFile> Refuse(std::string* why, std::string reason) {
  if (why != nullptr) *why = std::move(reason);
  return std::nullopt;
}

}  // namespace

// Two dots are refused anywhere in the word, so "a..b" fails too.
bool IsSafePictureName(const std::string& word) {
  return !word.empty() && word.find_first_of("/\\:") == std::string::npos && word.find("..") == std::string::npos;
}

std::optional<TBitmapFile> ParseBitmap(std::string bytes, std::string* why) {
  constexpr std::size_t kInfoAt = TBitmapFile::kFileHeaderSize;
  // The size is tested first: with at least 54 bytes present, the fixed header reads below, the
  // last ending at byte 50, stay in bounds.
  if (bytes.size() < kInfoAt + 40 || bytes[0] != 'B' || bytes[1] != 'M')
    return Refuse(why, "it is not a Windows bitmap");
  if (bytes.size() > kMaxBitmapBytes)
    return Refuse(why, "it is larger than " + std::to_string(kMaxBitmapBytes >> 20) + " MB");
  const std::string_view b = bytes;
  const std::uint32_t bitsOffset = U32At(b, 10);
  const std::uint32_t headerSize = U32At(b, kInfoAt);
  // BITMAPINFOHEADER and its later forms (V2, V3, V4, V5); the OS/2 core
  // header has no place in a metafile's bitmap records.
  if (headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124)
    return Refuse(why, "its bitmap header (" + std::to_string(headerSize) + " bytes) is of an unknown kind");
  const auto width = static_cast<std::int32_t>(U32At(b, kInfoAt + 4));
  const auto height = static_cast<std::int32_t>(U32At(b, kInfoAt + 8));
  const std::uint16_t planes = U16At(b, kInfoAt + 12);
  const std::uint16_t bitCount = U16At(b, kInfoAt + 14);
  const std::uint32_t compression = U32At(b, kInfoAt + 16);
  const std::uint32_t imageSize = U32At(b, kInfoAt + 20);
  const std::uint32_t colorsUsed = U32At(b, kInfoAt + 32);
  // INT32_MIN must be ruled out before the negation, which would overflow. A negative height marks
  // a top-down bitmap.
  if (width <= 0 || height == 0 || height == INT32_MIN || width > kMaxBitmapSide ||
      (height < 0 ? -height : height) > kMaxBitmapSide)
    return Refuse(why, "its size " + std::to_string(width) + " x " + std::to_string(height) + " is not a picture's");
  if (planes != 1) return Refuse(why, "it has " + std::to_string(planes) + " planes");
  const bool rle = compression == kRle8 || compression == kRle4;
  const bool known = (compression == kRgb && (bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
                                              bitCount == 24 || bitCount == 32)) ||
                     (compression == kRle8 && bitCount == 8) || (compression == kRle4 && bitCount == 4) ||
                     (compression == kBitFields && (bitCount == 16 || bitCount == 32));
  if (!known)
    return Refuse(why, "its pixels (" + std::to_string(bitCount) + " bits, compression " +
                           std::to_string(compression) + ") are of an unknown kind");
  if (rle && height < 0) return Refuse(why, "a compressed bitmap cannot run from the top down");

  // The header, the bit masks a short header keeps after it, the colours.
  std::uint64_t tableEnd = kInfoAt + headerSize + (compression == kBitFields && headerSize == 40 ? 12 : 0);
  if (bitCount <= 8) {
    // Zero colours used means a full table: at 8 bits 256 entries of 4 bytes, so with a 40-byte
    // header tableEnd becomes 14 + 40 + 1024 = 1078.
    const std::uint64_t colors = colorsUsed != 0 ? colorsUsed : 1u << bitCount;
    if (colors > (1u << bitCount)) return Refuse(why, "it names more colours than its pixels can");
    tableEnd += 4 * colors;
  }
  // Keeps the subtraction from bytes.size() below from wrapping around.
  if (bitsOffset < tableEnd || bitsOffset > bytes.size()) return Refuse(why, "it is cut short");
  const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
  // Rows are padded to whole 4-byte units: 5 pixels of 24 bits take 15 bytes, stored as 16.
  const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
  // The length of run-length data does not follow from the dimensions, so the header's own figure
  // is used and must not be zero.
  const std::uint64_t pixelBytes = rle ? imageSize : rowBytes * rows;
  if (bytes.size() - bitsOffset < pixelBytes || (rle && imageSize == 0)) return Refuse(why, "it is cut short");

  TBitmapFile file;
  file.Width = width;
  file.Height = static_cast<std::int32_t>(rows);
  file.BitsOffset = bitsOffset;
  // The pixels end where the picture needs them to: trailing bytes stay out
  // of the metafiles.
  bytes.resize(static_cast<std::size_t>(bitsOffset + pixelBytes));
  file.Bytes = std::move(bytes);
  return file;
}

std::optional<TBitmapFile> ReadBitmapFile(const std::filesystem::path& path, std::string* why) {
  std::string bytes;
  try {
    bytes = ReadFileBytes(path);
  } catch (const TFileError& e) {
    // Passed on unchanged, since this message already names the file; ParseBitmap's reasons do
    // not, so they are wrapped with the path below.
    return Refuse(why, e.what());
  }
  std::string reason;
  std::optional<TBitmapFile> file = ParseBitmap(std::move(bytes), &reason);
  if (!file) return Refuse(why, FormatMessage(Message(msgCannotReadFile), {StoredPath(path), reason}));
  return file;
}

}  // namespace wl
