#pragma once
// Counts heap allocations made through operator new. A program that links the
// hf_alloc_counter library has its global operator new and delete replaced.
namespace hf::alloc {

long long Count();

// Allocations made while it lives.
class Counting {
 public:
  Counting() : start_(Count()) {}
  long long Made() const { return Count() - start_; }

 private:
  long long start_;
};

}  // namespace hf::alloc
