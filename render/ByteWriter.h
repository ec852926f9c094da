#pragma once
// Little-endian binary output for the metafile writers.

#include <cstdint>
#include <cstring>
#include <string>

namespace wl {

class TByteWriter {
public:
  void U8(std::uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
  void U16(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
  }
  void I16(int v) { U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))); }
  void U32(std::uint32_t v) {
    U16(static_cast<std::uint16_t>(v));
    U16(static_cast<std::uint16_t>(v >> 16));
  }
  void I32(int v) { U32(static_cast<std::uint32_t>(v)); }
  void F32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
  }
  void Bytes(std::string_view b) { bytes_.append(b); }
  void PadTo(std::size_t multiple) {
    while (bytes_.size() % multiple != 0) U8(0);
  }

  std::size_t Size() const { return bytes_.size(); }
  // Overwrites four bytes at offset (for sizes known only at the end).
  void PatchU32(std::size_t offset, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<char>(v >> (8 * i));
  }
  void PatchU16(std::size_t offset, std::uint16_t v) {
    bytes_[offset] = static_cast<char>(v);
    bytes_[offset + 1] = static_cast<char>(v >> 8);
  }
  const std::string& Data() const { return bytes_; }
  std::string Take() { return std::move(bytes_); }

private:
  std::string bytes_;
};

}  // namespace wl
