#include "platform/core/recycled.h"

#include <new>

namespace hf::recycled {

namespace {

constexpr std::size_t kGrain = 16;    // sizes are rounded up to this
constexpr std::size_t kClasses = 64;  // blocks up to 1 KiB are kept
constexpr int kKeptPerClass = 1024;   // beyond this a freed block goes back to the heap

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeep = false;
#else
constexpr bool kKeep = true;
#endif

struct FreeBlock {
  FreeBlock* next;
};

// Trivially destructible, so it stays usable while the thread's other objects are destroyed; the closer
// below empties it when the thread ends and from then on every block goes straight to the heap.
struct Shelf {
  FreeBlock* heads[kClasses];
  int counts[kClasses];
  bool closed;
};
thread_local Shelf t_shelf{};

struct Closer {
  ~Closer() {
    t_shelf.closed = true;
    for (auto*& head : t_shelf.heads)
      while (head) {
        FreeBlock* next = head->next;
        ::operator delete(head);
        head = next;
      }
  }
};

// The class of a block of `bytes` (0: not kept).
std::size_t ClassOf(std::size_t bytes) {
  std::size_t c = (bytes + kGrain - 1) / kGrain;
  return kKeep && bytes > 0 && c <= kClasses ? c : 0;
}

// This thread's shelf, or nothing once the thread is ending.
Shelf* Open() {
  Shelf& shelf = t_shelf;
  if (shelf.closed) return nullptr;
  thread_local Closer closer;  // made with the thread's first kept block
  (void)closer;
  return &shelf;
}

}  // namespace

void* Take(std::size_t bytes) {
  std::size_t c = ClassOf(bytes);
  Shelf* shelf = c ? Open() : nullptr;
  if (!shelf) return ::operator new(bytes);
  if (FreeBlock* block = shelf->heads[c - 1]) {
    shelf->heads[c - 1] = block->next;
    --shelf->counts[c - 1];
    return block;
  }
  return ::operator new(c* kGrain);
}

void Give(void* block, std::size_t bytes) noexcept {
  std::size_t c = ClassOf(bytes);
  Shelf* shelf = c ? Open() : nullptr;
  if (!shelf || shelf->counts[c - 1] >= kKeptPerClass) {
    ::operator delete(block);
    return;
  }
  auto* free = static_cast<FreeBlock*>(block);
  free->next = shelf->heads[c - 1];
  shelf->heads[c - 1] = free;
  ++shelf->counts[c - 1];
}

}  // namespace hf::recycled
