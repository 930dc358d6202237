#pragma once

#include <vector>

#include "host/core/math.h"

namespace host {

class Fields;

/// A value over time, straight between its keys. Content writes `[[time, value], ...]`, one number for a constant, or
/// `{"Keys": [...], "Wrap": "Loop"}`.
struct Curve {
  enum class EWrap { Clamp, Loop, PingPong };

  std::vector<Vec2> Keys;
  EWrap Wrap = EWrap::Clamp;

  void DescribeValue(Fields& InFields);

  /// 0 for a curve without keys.
  float Evaluate(float InTime) const;
  float LastKeyTime() const { return Keys.empty() ? 0 : Keys.back().x; }
};

}  // namespace host
