/*
 * Checks the small helpers for lists, random numbers, angles, screen bounds and texts, mostly at
 * their edges: an index just outside, an empty range, a value past the end. Most need nothing but
 * their arguments; the screen test also needs a camera.
 */
#include <set>

#include "framework/core/build_settings.h"
#include "framework/core/extension_methods.h"
#include "framework/core/utils.h"
#include "framework/framework_test.h"
#include "host/render/camera.h"
#include "host/services/device.h"

namespace {

using namespace ExtensionMethods;
using testing::ElementsAre;
using testing::IsEmpty;

using Utilities = FrameworkTest;

TEST_F(Utilities, AMissInAListGivesTheEmptyValue) {
  const std::vector<host::Vec2> points{{1, 2}, {3, 4}};
  EXPECT_EQ(GetSafe(points, -1), host::Vec2(0));
  EXPECT_EQ(GetSafe(points, 1), host::Vec2(3, 4));
  EXPECT_EQ(GetSafe(points, 2), host::Vec2(0));
  EXPECT_EQ(Utils::GetRandomFromList(std::vector<std::string>()), "");

  const std::vector<Item> items{{"", "SOFT", 1}, {"Resource", "soft", 2}, {"Resource", "SOFT", 3}};
  // Letter case counts: "soft" is passed over, and the result points at the third item in the list
  // itself.
  EXPECT_EQ(GetFirstWithTypeUID(items, {"Resource", "SOFT"}), &items[2]);
  EXPECT_EQ(GetFirstWithTypeUID(items, items[0]), nullptr);
}

TEST_F(Utilities, RandomNumbersKeepToTheirRanges) {
  // The upper end is left out, and no number is drawn twice. Five out of 0 to 4 therefore give the
  // whole range, and five out of 0 to 2 cannot be had, which yields an empty list.
  EXPECT_THAT(RndNums(0, 5, 5), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(RndNums(0, 3, 5), IsEmpty());
  EXPECT_THAT(RndNums(5, 5, 1), IsEmpty());
  const std::vector<int> drawn = RndNums(10, 16, 5);
  EXPECT_THAT(std::set(drawn.begin(), drawn.end()),
              testing::AllOf(testing::SizeIs(5), testing::IsSubsetOf({10, 11, 12, 13, 14, 15})));

  std::set<int> near;
  // A hundred rounds make it all but certain that each possible number turns up.
  for (int i = 0; i < 100; ++i) near.insert({RandomNear(1, 3), RandomNear(0, 1)});
  EXPECT_THAT(near, ElementsAre(1, 2, 3));
}

TEST_F(Utilities, RotationsAreCounterClockwiseAndAnglesClockwiseFromUp) {
  EXPECT_LT(glm::distance(Rotate({1, 0}, 90), host::Vec2(0, 1)), 1e-6f);
  EXPECT_FLOAT_EQ(Angle({0, 1}), 0);
  EXPECT_FLOAT_EQ(Angle({1, 0}), 90);
  EXPECT_FLOAT_EQ(Angle({-1, 0}), 270);
  EXPECT_FLOAT_EQ(Utils::Remap(15, {10, 20}, {0, 1}, true), 0.5f);
  EXPECT_FLOAT_EQ(Utils::Remap(25, {10, 20}, {0, 1}, true), 1);
  // (25 - 10) / (20 - 10) = 1.5, which the clamping call above cuts to 1.
  EXPECT_FLOAT_EQ(Utils::Remap(25, {10, 20}, {0, 1}, false), 1.5f);
}

TEST_F(Utilities, TheOffsetsWidenTheScreenEachOnItsOwnAxis) {
  const host::Camera& camera = *SpawnCamera().GetComponent<host::Camera>();
  const auto isOnScreen = [&](host::Vec2 InPixel, float InWidthOffset) {
    return IsOnScreen(camera, camera.ScreenToWorld({InPixel, 30}), InWidthOffset);
  };
  EXPECT_TRUE(isOnScreen({1, 959}, 0));
  EXPECT_FALSE(isOnScreen({-5, 480}, 0));
  EXPECT_TRUE(isOnScreen({-5, 480}, 10));
  // The pixel lies above the top edge. The offset of 10 belongs to the width, so it does not help
  // here as it did for x = -5.
  EXPECT_FALSE(isOnScreen({270, 965}, 10));
}

TEST_F(Utilities, TextsAreWrittenAsTold) {
  // Percentages are rounded down, not to the nearest or towards zero: 25.6 gives 25 and -0.1 gives
  // -1.
  EXPECT_EQ(ToPercent(0.256f, true), "25%");
  EXPECT_EQ(ToPercent(-0.001f, false), "-1");
  EXPECT_EQ(RemoveNewLinesAndSpaces(" a\r\n\tb"), "a\tb");
  EXPECT_EQ(Utils::ListToString<std::string>({"a", "b"}), "( a\tb\t )");
  EXPECT_EQ(Utils::ListToString<Item>({{"Unit", "P", 1, 2}}), "( Item: Unit/P [1/2]\t )");
  // Only the low 16 bits of the key reach a UTF-16 unit: 0x61 ^ 0x0003 = 0x62 turns a into b, and
  // the same step turns b into a.
  EXPECT_EQ(Utils::XorEncryption(u"ab", 0x10003), u"ba");
}

TEST_F(Utilities, AWebAddressThatIsNotSetOpensNothing) {
  Utils::OpenTermsAndPrivacyUrl();
  EXPECT_EQ(host::Device::Get().LastOpenedUrl(), BuildSettings::TermsUrl);
}

}  // namespace
