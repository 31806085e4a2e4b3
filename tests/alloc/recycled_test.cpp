// The recycling allocator of scene objects and components: a freed block is
// taken again by the next of its size on its thread, so churn costs no heap
// allocations; sizes never mix, large blocks and other threads are safe. This
// program counts every operator new.
#include "platform/core/recycled.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "tools/alloc_counter/alloc_counter.h"

namespace hf::test {
namespace {

template <size_t N>
struct Block {
  std::array<unsigned char, N> bytes{};
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycles = false;  // every block goes back to the heap, to catch a use after free
#else
constexpr bool kRecycles = true;
#endif

TEST(Recycled, ChurnOfSharedObjectsTakesTheFreedBlocks) {
  Recycled<Block<200>> allocator;
  // Warm: ten live at once, then let go.
  std::vector<std::shared_ptr<Block<200>>> live;
  for (int i = 0; i < 10; ++i) live.push_back(std::allocate_shared<Block<200>>(allocator));
  live.clear();
  live.reserve(10);
  alloc::Counting counting;
  for (int round = 0; round < 100; ++round) {
    for (int i = 0; i < 10; ++i) live.push_back(std::allocate_shared<Block<200>>(allocator));
    live.clear();
  }
  EXPECT_EQ(counting.Made(), kRecycles ? 0 : 1000);
}

// Each case: a block of one size freed, then one of another taken: the freed one is only reused for its own
// size class, and the taken block is whole (written end to end without touching the other).
struct SizeCase {
  size_t freed, taken;
  bool reused;
};

class RecycledSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RecycledSizes, AFreedBlockServesOnlyItsOwnSize) {
  auto c = GetParam();
  void* first = recycled::Take(c.freed);
  std::memset(first, 0xAB, c.freed);
  recycled::Give(first, c.freed);
  void* second = recycled::Take(c.taken);
  std::memset(second, 0xCD, c.taken);
  EXPECT_EQ(second == first, c.reused && kRecycles) << c.freed << " then " << c.taken;
  recycled::Give(second, c.taken);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecycledSizes,
                         ::testing::Values(SizeCase{24, 24, true}, SizeCase{17, 32, true},  // one class of 16
                                           SizeCase{32, 33, false}, SizeCase{64, 16, false}, SizeCase{1024, 1024, true},
                                           SizeCase{1024, 1025, false}));  // larger ones go to the heap

// A block made on one thread and let go on another ends up on that one's shelf, and every shelf is emptied
// when its thread ends (LeakSanitizer would see what was not).
TEST(Recycled, BlocksMayCrossThreads) {
  std::vector<std::shared_ptr<Block<48>>> made;
  for (int i = 0; i < 100; ++i) made.push_back(std::allocate_shared<Block<48>>(Recycled<Block<48>>{}));
  std::thread other([&] {
    made.clear();  // freed here
    for (int i = 0; i < 100; ++i) made.push_back(std::allocate_shared<Block<48>>(Recycled<Block<48>>{}));
  });
  other.join();
  EXPECT_EQ(made.size(), 100u);
  made.clear();  // the other thread's blocks, freed on this one
}

}  // namespace
}  // namespace hf::test
