/*
 * Collects the elapsed time of each call handed to it and reads percentiles from the sorted
 * samples.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

/// Times one kind of work, again and again.
class Stopwatch {
 public:
  explicit Stopwatch(std::size_t InExpectedCount = 0) { Milliseconds.reserve(InExpectedCount); }

  void Time(auto InWork) {
    const auto start = std::chrono::steady_clock::now();
    InWork();
    Milliseconds.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
  }

  /// In milliseconds; 100 gives the longest.
  float Percentile(std::size_t InPercent) {
    std::ranges::sort(Milliseconds);
    // The index rounds down: ten samples at 50 give 9 * 50 / 100 = 4, the fifth shortest.
    return Milliseconds.empty() ? 0 : Milliseconds[(Milliseconds.size() - 1) * InPercent / 100];
  }

 private:
  std::vector<float> Milliseconds;
};
