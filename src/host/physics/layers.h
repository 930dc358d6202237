#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/core/containers.h"
#include "host/scene/asset.h"

namespace host {

/// The names of the physics layers, and which of them meet. Until it is read from a file, all do.
class Layers : public Asset {
 public:
  static constexpr int Count = 32;

  Map<std::string, int> Numbers;

  Layers() { Masks.fill(~0u); }

  void Describe(Fields& InFields) override;

  /// A bit for each layer that this one meets.
  std::uint32_t MetBy(int InLayer) const { return Masks[InLayer]; }
  bool Meet(int InFirst, int InSecond) const { return (Masks[InFirst] >> InSecond & 1) != 0; }

 private:
  std::array<std::uint32_t, Count> Masks;
};

}  // namespace host
