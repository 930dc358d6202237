#pragma once

#include <vector>

#include "host/core/math.h"

namespace host {

class Fields;

/// A colour over time, straight between its keys. Content writes `[[time, "#RRGGBBAA"], ...]`.
struct ColorRamp {
  struct Key {
    float At = 0;
    Color Value;

    void DescribeValue(Fields& InFields);
  };

  std::vector<Key> Keys;

  void DescribeValue(Fields& InFields);
  /// White for a ramp without keys.
  Color Evaluate(float InTime) const;
};

}  // namespace host
