#pragma once
// A Windows bitmap file (.bmp) read and checked, so that every back end can
// draw it: the metafiles embed its device-independent bitmap as it stands,
// the Qt surfaces decode the file's bytes. The check refuses what a reader
// would misdraw or choke on (a truncated file, an unknown header or
// compression, an absurd size) with the reason.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wl {

struct TBitmapFile {
  std::string Bytes;          // the whole file
  std::int32_t Width = 0;     // pixels
  std::int32_t Height = 0;    // pixels, always positive (a top-down bitmap too)
  std::uint32_t BitsOffset = 0;  // where the pixels start in Bytes

  // The BITMAPINFO (header and colour table) and the pixels, as a
  // metafile's bitmap records take them.
  std::string_view Info() const { return std::string_view(Bytes).substr(kFileHeaderSize, BitsOffset - kFileHeaderSize); }
  std::string_view Bits() const { return std::string_view(Bytes).substr(BitsOffset); }

  static constexpr std::uint32_t kFileHeaderSize = 14;
};

// The largest picture side and file accepted: far beyond a word's picture,
// small enough that a picture kind never holds an absurd image.
inline constexpr std::int32_t kMaxBitmapSide = 8192;
inline constexpr std::size_t kMaxBitmapBytes = 64u << 20;

// A word that names a picture file of its own in the images folder: no
// folder separator, drive or parent folder in it.
bool IsSafePictureName(const std::string& word);

// The bitmap in bytes, or nullopt with why (when given) set to the reason.
std::optional<TBitmapFile> ParseBitmap(std::string bytes, std::string* why = nullptr);

// The bitmap file at path, or nullopt with why set to the reason (the
// file cannot be read, or is no bitmap a picture can show).
std::optional<TBitmapFile> ReadBitmapFile(const std::filesystem::path& path, std::string* why = nullptr);

}  // namespace wl
