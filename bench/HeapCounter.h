#pragma once
// Counts the heap bytes the benchmark binary holds (the global operator new
// and delete are replaced in HeapCounter.cpp), for the peak-memory figures.

#include <cstddef>

namespace wl::bench {

std::size_t HeapInUse();
// The most heap held since the last ResetHeapPeak.
std::size_t HeapPeak();
void ResetHeapPeak();

}  // namespace wl::bench
