#pragma once

#include <vector>

#include "host/scene/behaviour.h"

namespace host {
class SoundClip;
}

/// Hands its scene's clips and music to `Audio` when it starts.
class SceneAudio : public host::Behaviour {
 public:
  std::vector<const host::SoundClip*> AllClips;
  const host::SoundClip* BGMusic = nullptr;
  bool bSetBGMusicAtStart = true;

  void Describe(host::Fields& InFields) override;

 private:
  void OnStart() override;
};
