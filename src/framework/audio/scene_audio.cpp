/*
 * Registers the clips in `OnStart`, so `Audio::Init` must have run by then, or they are silently
 * left out.
 */
#include "framework/audio/scene_audio.h"

#include "framework/audio/audio.h"
#include "host/core/fields.h"
#include "host/sound/sound_clip.h"

void SceneAudio::Describe(host::Fields& InFields) {
  InFields("AllClips", AllClips);
  InFields("BGMusic", BGMusic);
  InFields("bSetBGMusicAtStart", bSetBGMusicAtStart);
}

void SceneAudio::OnStart() {
  if (Audio::I) Audio::I->InitSoundTableForScene(this);
}
