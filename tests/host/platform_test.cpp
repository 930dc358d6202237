/*
 * Checks three calculations from plain values, without starting the engine: command line to
 * options, window to picture area, and elapsed time to frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/platform/frame_pacer.h"
#include "host/platform/options.h"
#include "host/platform/viewport.h"

namespace host {
namespace {

using Arguments = std::vector<const char*>;

TEST(Platform, OptionsAreReadAndMistakesRefused) {
  const Options options =
      Options::Parse(Arguments{"--size", "300x700", "--debug", "--data-dir", "a", "--content", "b"});
  EXPECT_EQ(options.WindowSize, Int2(300, 700));
  EXPECT_TRUE(options.bDebug);
  EXPECT_EQ(options.DataFolder, "a");
  EXPECT_EQ(options.ContentFolder, "b");

  // In turn: an unknown option, a missing value, a missing height, a zero width, a third dimension
  // and an empty folder name.
  for (const Arguments& wrong : std::vector<Arguments>{{"--fast"},
                                                       {"--size"},
                                                       {"--size", "540"},
                                                       {"--size", "0x960"},
                                                       {"--size", "540x960x2"},
                                                       {"--data-dir", ""}}) {
    EXPECT_THROW(Options::Parse(wrong), std::invalid_argument) << wrong.back();
  }
}

TEST(Platform, TheGameFillsAPortraitWindowAndStandsBetweenBarsInAnyOther) {
  struct Case {
    Int2 Window, Corner, Size;
  };
  // Shapes from 3:4 down to 3:7 are accepted. A 1600x800 window gets 600x800 with bars of (1600 -
  // 600) / 2 = 500; a 90x410 one gets 90x210 with bars of 100. An empty window still yields a size
  // of 1x1, never zero.
  for (const Case& c : {Case{{540, 960}, {0, 0}, {540, 960}},
                        {{600, 800}, {0, 0}, {600, 800}},
                        {{1600, 800}, {500, 0}, {600, 800}},
                        {{90, 410}, {0, 100}, {90, 210}},
                        {{0, 0}, {0, 0}, {1, 1}}}) {
    const Viewport viewport = Viewport::Within(c.Window);
    EXPECT_EQ(viewport.Corner, c.Corner) << c.Window.x;
    EXPECT_EQ(viewport.Size, c.Size) << c.Window.x;
  }
}

TEST(Platform, ASlowPictureRunsSeveralShortFrames) {
  struct Case {
    float Elapsed;
    FramePlan Plan;
  };
  // 0.033 s is split into two frames of 0.0165 s. A stall of 3 s runs five frames of 0.02 s, so
  // the game advances 0.1 s and the rest is dropped.
  for (const Case& c : {Case{0.016f, {1, 0.016f}}, {0.033f, {2, 0.0165f}}, {3, {5, 0.02f}}}) {
    EXPECT_EQ(FramePlan::For(c.Elapsed).Count, c.Plan.Count) << c.Elapsed;
    EXPECT_FLOAT_EQ(FramePlan::For(c.Elapsed).Seconds, c.Plan.Seconds) << c.Elapsed;
  }
}

}  // namespace
}  // namespace host
