#pragma once
// Minimal readers of the records of EMF and WMF files, for checking what
// the writers produce.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace wl::testing {

class TBytes {
public:
  explicit TBytes(std::string data) : data_(std::move(data)) {}
  std::size_t Size() const { return data_.size(); }
  std::uint8_t U8(std::size_t at) const { return static_cast<std::uint8_t>(data_.at(at)); }
  std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(U8(at) | U8(at + 1) << 8); }
  std::int16_t I16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
  std::uint32_t U32(std::size_t at) const { return U16(at) | static_cast<std::uint32_t>(U16(at + 2)) << 16; }
  std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
  std::string Str(std::size_t at, std::size_t n) const { return data_.substr(at, n); }

private:
  std::string data_;
};

struct TEmfRecord {
  std::uint32_t Type;
  std::size_t Offset;
  std::uint32_t Size;
};

// Records in file order; stops at a malformed size.
inline std::vector<TEmfRecord> EmfRecords(const TBytes& b) {
  std::vector<TEmfRecord> out;
  std::size_t at = 0;
  while (at + 8 <= b.Size()) {
    const std::uint32_t size = b.U32(at + 4);
    if (size < 8 || at + size > b.Size()) break;
    out.push_back({b.U32(at), at, size});
    at += size;
  }
  return out;
}

struct TWmfRecord {
  std::uint16_t Function;
  std::size_t Offset;  // of the record, in bytes
  std::uint32_t Words;
  std::size_t Param(int i) const { return Offset + 6 + 2 * static_cast<std::size_t>(i); }
};

// Records after the placeable header (22 bytes) and the header (18 bytes).
inline std::vector<TWmfRecord> WmfRecords(const TBytes& b) {
  std::vector<TWmfRecord> out;
  std::size_t at = 22 + 18;
  while (at + 6 <= b.Size()) {
    const std::uint32_t words = b.U32(at);
    if (words < 3 || at + 2 * words > b.Size()) break;
    out.push_back({b.U16(at + 4), at, words});
    at += 2 * words;
  }
  return out;
}

}  // namespace wl::testing
