#pragma once
// An allocator for the small blocks a match makes and lets go of all the time:
// scene objects, their components and their component lists (a paintball
// fired, a splat cleared). A freed block waits on its thread's shelf for the
// next one of its size instead of going back to the heap, so a steady frame
// allocates nothing. Under AddressSanitizer every block goes to the heap, so a
// use after free is still caught.
#include <cstddef>

namespace hf {

namespace recycled {
void* Take(std::size_t bytes);
void Give(void* block, std::size_t bytes) noexcept;
}  // namespace recycled

template <class T>
struct Recycled {
  using value_type = T;
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

  Recycled() = default;
  template <class U>
  Recycled(const Recycled<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(recycled::Take(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { recycled::Give(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const Recycled<U>&) const noexcept {
    return true;
  }
};

}  // namespace hf
