#pragma once

#include "host/scene/asset.h"
#include "host/sound/score.h"

namespace host {

/// A sound effect or a piece of music, as a score for the synthesiser. Loading one renders nothing.
class SoundClip : public Asset {
 public:
  void Describe(Fields& InFields) override { Recipe.Describe(InFields); }

  const Score& GetScore() const { return Recipe; }
  /// Seconds.
  float Length() const { return Seconds; }

 private:
  void OnLoaded() override { Seconds = static_cast<float>(Recipe.Length()); }

  Score Recipe;
  float Seconds = 0;
};

}  // namespace host
