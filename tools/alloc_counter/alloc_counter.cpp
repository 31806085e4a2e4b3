/*
 * Replaces the plain, array and nothrow forms of global new, so that each request passes through
 * one helper that bumps a process-wide tally and a per-thread one before calling malloc. The
 * matching deletes call free and count nothing, so the tallies only grow.
 */
#include "tools/alloc_counter/alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace hf::alloc {
namespace {
std::atomic<long long> g_count{0};
thread_local long long t_count = 0;

void* Take(std::size_t size) {
  g_count.fetch_add(1, std::memory_order_relaxed);
  ++t_count;
  // malloc(0) may return null, which operator new would report as bad_alloc, so an empty request
  // takes one byte.
  return std::malloc(size ? size : 1);
}
}  // namespace

long long Count() { return g_count.load(std::memory_order_relaxed); }

long long CountOnThisThread() { return t_count; }

}  // namespace hf::alloc

void* operator new(std::size_t size) {
  if (void* p = hf::alloc::Take(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = hf::alloc::Take(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return hf::alloc::Take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return hf::alloc::Take(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
