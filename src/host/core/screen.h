#pragma once

#include "host/core/math.h"
#include "host/core/system.h"

namespace host {

/// The picture that the game fills. Screen positions are in its pixels, from the bottom left corner.
class Screen : public EngineSystem<Screen> {
 public:
  Int2 Size{540, 960};

  float Aspect() const { return static_cast<float>(Size.x) / static_cast<float>(Size.y); }
};

}  // namespace host
