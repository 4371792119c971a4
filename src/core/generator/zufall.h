#pragma once
// The generator's random numbers. std::mt19937_64 is fully specified by the C++ standard, but the
// standard's distributions are not: std::uniform_int_distribution and std::shuffle may give other
// numbers with another library. So the draws are our own, and a seed makes the same puzzle on
// every machine.

#include <cstdint>
#include <random>
#include <span>
#include <utility>

class Zufall {
 public:
  explicit Zufall(uint64_t saat) : quelle_(saat) {}

  // Uniform in 0..n-1 (n >= 1): draws below 2^64 mod n are rejected, so that the values left are
  // a whole multiple of n and every remainder is equally likely.
  uint64_t Unter(uint64_t n) {
    const uint64_t verworfen = (0 - n) % n;
    for (;;) {
      const uint64_t x = quelle_();
      if (x >= verworfen) return x % n;
    }
  }

  // Fisher-Yates from the back.
  template <typename T>
  void Mische(std::span<T> folge) {
    for (std::size_t i = folge.size(); i > 1; --i) std::swap(folge[i - 1], folge[std::size_t(Unter(i))]);
  }

 private:
  std::mt19937_64 quelle_;
};
