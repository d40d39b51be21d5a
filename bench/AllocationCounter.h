#pragma once

// Counts the heap allocations of a benchmark binary. Include this header from exactly one source
// file of the binary: it replaces the global operator new, so every allocation of the process
// (engine, game, library) passes through the counter.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

class AllocationCounter {
 public:
  static std::uint64_t count() { return counter().load(std::memory_order_relaxed); }
  static void note() { counter().fetch_add(1, std::memory_order_relaxed); }

 private:
  static std::atomic<std::uint64_t>& counter() {
    static std::atomic<std::uint64_t> allocations{0};
    return allocations;
  }
};

// The allocations made between its construction and a call to allocations().
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCounter::count()) {}
  std::uint64_t allocations() const { return AllocationCounter::count() - start_; }

 private:
  std::uint64_t start_;
};

namespace detail {
inline void* allocate(std::size_t size) {
  AllocationCounter::note();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
inline void* allocateAligned(std::size_t size, std::align_val_t align) {
  AllocationCounter::note();
  const auto a = static_cast<std::size_t>(align);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded = (size + a - 1) / a * a;
  if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
  throw std::bad_alloc();
}
}  // namespace detail

}  // namespace bench

void* operator new(std::size_t size) { return bench::detail::allocate(size); }
void* operator new[](std::size_t size) { return bench::detail::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  bench::AllocationCounter::note();
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  bench::AllocationCounter::note();
  return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) {
  return bench::detail::allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return bench::detail::allocateAligned(size, align);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
