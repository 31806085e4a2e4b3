#pragma once
// The engine's seeded random source; game code never uses rand() or the wall clock.
#include <cstdint>
#include <random>

namespace hf {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }
  // Uniform in [0, count); 0 when count is 0.
  int Index(int count) {
    if (count <= 0) return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(gen_);
  }
  double Unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
  float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen_); }
  uint64_t Next() { return gen_(); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace hf
