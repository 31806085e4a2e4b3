#pragma once
// Counts heap allocations made through operator new. A program that links the
// hf_alloc_counter library has its global operator new and delete replaced.
namespace hf::alloc {

long long Count();
// Those made on the calling thread.
long long CountOnThisThread();

// Allocations made on this thread while it lives: a frame's own, not those of the store's
// I/O thread writing a save beside it.
class Counting {
 public:
  Counting() : start_(CountOnThisThread()) {}
  long long Made() const { return CountOnThisThread() - start_; }

 private:
  long long start_;
};

}  // namespace hf::alloc
