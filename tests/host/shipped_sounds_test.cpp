/*
 * Synthesises the sounds that ship with the game and measures the samples, so that a badly written
 * score fails here and not in a player's ears. Render applies the limits on level, peak and
 * balance that effects and loops share. The tests add their own: effects must start and end near
 * silence, and loops must join up with their own beginning. Samples are interleaved, left then
 * right.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "host/sound/levels.h"
#include "host/sound/sound_clip.h"
#include "host/sound/synthesiser.h"
#include "support/host_test.h"

namespace host {
namespace {

class ShippedSounds : public HostTest {
 protected:
  ShippedSounds() { UseShippedContent(); }

  /// Renders a sound and checks what holds for effects and music alike.
  Samples Render(const SoundClip& InClip) {
    const Samples samples = Synthesise(InClip.GetScore());
    EXPECT_GT(RmsOf(samples), 0.015) << "too faint";
    EXPECT_LT(RmsOf(samples), 0.25) << "too loud";
    EXPECT_LT(PeakOf(samples), 0.9f) << "no headroom";
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.005) << "off centre";
    return samples;
  }
};

TEST_F(ShippedSounds, EffectsAreListedShortAndFreeOfClicks) {
  // An unreadable list becomes empty text, so each sound is reported as missing from it.
  const std::string list = Assets::Get().ReadFile("sounds/scene_clips.json").value_or("");
  std::vector<std::string> paths = Assets::Get().List("sounds");
  std::erase_if(paths, [](const std::string& InPath) { return !InPath.starts_with("sounds/S_"); });
  // Without this, finding no effects would pass as a success.
  ASSERT_FALSE(paths.empty());

  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    // Searched with its quotes, so that a longer path containing this one doesn't count.
    EXPECT_NE(list.find('"' + path + '"'), list.npos) << "missing from the scenes' list";
    const SoundClip* clip = Assets::Get().File<SoundClip>(path);
    ASSERT_TRUE(clip);
    EXPECT_LT(clip->Length(), 2.5f);
    const Samples samples = Render(*clip);
    // Eight samples are four frames of left and right; the 64 at the end are 32 frames.
    EXPECT_LT(PeakOf(std::span(samples).first(8)), 0.01f) << "clicks at its start";
    EXPECT_LT(PeakOf(std::span(samples).last(64)), 0.002f) << "clicks at its end";
  }
}

TEST_F(ShippedSounds, LoopsAreLongAndSeamless) {
  for (const char* path : {"sounds/lobby_loop.json", "sounds/combat_loop.json"}) {
    SCOPED_TRACE(path);
    const SoundClip* clip = Assets::Get().File<SoundClip>(path);
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->GetScore().LoopBars, 16);
    const Samples samples = Render(*clip);

    // A fiftieth of the rate in samples is a hundredth of a second in stereo. The count must be
    // even for the span to begin with a left sample, as the loop below assumes.
    const std::span ending = std::span(samples).last(SampleRate / 50);
    EXPECT_GT(RmsOf(ending), 0.001) << "a gap before the seam";
    for (const size_t side : {0, 1}) {
      float steepest = 0;
      for (size_t i = 2 + side; i < ending.size(); i += 2) {
        // Compares neighbours of the same channel, two samples apart. The step from the last frame
        // back to the first may be no larger than the largest step found here.
        steepest = std::max(steepest, std::abs(ending[i] - ending[i - 2]));
      }
      EXPECT_LE(std::abs(samples[side] - ending.last(2)[side]), steepest) << "a jump at the seam";
    }
  }
}

}  // namespace
}  // namespace host
