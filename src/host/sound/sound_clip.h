#pragma once

#include "host/scene/asset.h"
#include "host/sound/score.h"

namespace host {

/// A sound effect or a piece of music, as a score for the synthesiser. Loading one renders nothing. A variant is
/// another clip, higher or lower:
///
///     { "VariantOf": "sounds/S_Pop_1.json", "Transpose": -3 }
class SoundClip : public Asset {
 public:
  void Describe(Fields& InFields) override;

  const Score& GetScore() const { return Recipe; }
  /// Seconds.
  float Length() const { return Seconds; }

 private:
  void OnLoaded() override { Seconds = static_cast<float>(Recipe.Length()); }

  Score Recipe;
  float Seconds = 0;
};

}  // namespace host
