#include "HeapCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace wl::bench {
namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

void* Allocate(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  const std::size_t now = inUse += malloc_usable_size(p);
  std::size_t seen = peak.load(std::memory_order_relaxed);
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
  return p;
}

void Release(void* p) {
  if (!p) return;
  inUse -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace

std::size_t HeapInUse() { return inUse; }
std::size_t HeapPeak() { return peak; }
void ResetHeapPeak() { peak = inUse.load(); }

}  // namespace wl::bench

void* operator new(std::size_t size) { return wl::bench::Allocate(size); }
void* operator new[](std::size_t size) { return wl::bench::Allocate(size); }
void operator delete(void* p) noexcept { wl::bench::Release(p); }
void operator delete[](void* p) noexcept { wl::bench::Release(p); }
void operator delete(void* p, std::size_t) noexcept { wl::bench::Release(p); }
void operator delete[](void* p, std::size_t) noexcept { wl::bench::Release(p); }
