#pragma once
#include <cstdint>

namespace wl {

// The machine's total physical memory in bytes (0 when unknown).
std::uint64_t TotalPhysicalMemory();

}  // namespace wl
