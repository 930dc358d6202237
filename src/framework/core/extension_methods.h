#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "framework/inventory/item.h"
#include "host/core/math.h"
#include "host/core/random.h"
#include "host/core/task.h"

namespace host {
class Camera;
class Image;
class SceneObject;
}  // namespace host

/// Small helpers for lists, vectors, the screen, items and objects.
namespace ExtensionMethods {

/// The one way to remove a spawned object: back to its pool when it has one, else destroyed. Null is ignored.
void CustomDestroy(host::SceneObject* InObject);
inline void CustomDestroy(host::SceneObject& InObject) { CustomDestroy(&InObject); }

/// The element of a vector or an array, or the empty value for an index outside it.
template <class TList>
std::iter_value_t<decltype(std::begin(std::declval<const TList&>()))> GetSafe(const TList& InList, int InIndex) {
  if (InIndex < 0 || InIndex >= std::ssize(InList)) return {};
  return InList[InIndex];
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>* InList) {
  return !InList || InList->empty();
}

/// Any one element; the empty value for an empty list.
template <class TList>
auto Random(const TList& InChooseFrom) {
  return GetSafe(InChooseFrom, host::Random::Get().Int(0, static_cast<int>(std::size(InChooseFrom))));
}

/// Distinct numbers from InMin up to but without InMax. It gives up after 100 draws, and so may find too few.
std::vector<int> RndNums(int InMin, int InMax, int InAmount);
/// From InValue - InDelta up to but without InValue + InDelta, and never below 1.
int RandomNear(int InValue, int InDelta);
host::Vec3 NearInCircleRaidus(const host::Vec3& InInitialPos, float InRadius);

/// Counter-clockwise.
host::Vec2 Rotate(const host::Vec2& InVector, float InDegrees);
/// Degrees from +y towards +x, from 0 to 360.
float Angle(const host::Vec2& InVector);

/// The offsets widen the screen on each side, in pixels. Depth is not tested.
bool IsOnScreen(const host::Camera& InCamera, const host::Vec3& InWorldPos, float InWidthOffset = 0,
                float InHeightOffset = 0);
/// Where the main camera sees a point, from the centre of a canvas of that size.
host::Vec2 WorldToCanvasCoords(const host::Vec3& InPos, const host::Vec2& InCanvasSize);

bool TypeUIDEqual(const Item& InFirst, const Item& InSecond);
const Item* GetFirstWithTypeUID(const std::vector<Item>& InList, const Item& InOther);
Item* GetFirstWithTypeUID(std::vector<Item>& InList, const Item& InOther);
inline bool IsLootBox(const Item& InItem) { return InItem.Type == "LootBox"; }
inline bool IsResource(const Item& InItem) { return InItem.Type == "Resource"; }

/// Shows the sprite once it has loaded. The image stays as it is when the load fails.
host::Task LoadSpriteAsync(host::Image& InImage, std::string InAddress);
/// The same, but it ends when the image's object is deactivated.
host::Routine LoadSprite(host::Image& InImage, std::string InAddress);

/// The first object of that name, depth first, from InRoot itself on.
host::SceneObject* FindTransform(host::SceneObject& InRoot, std::string_view InName);

inline bool NotNulAndEmpty(std::string_view InText) { return !InText.empty(); }
/// 0.256 gives "25", or "25%".
std::string ToPercent(float InValue, bool bAddSymbol);
/// Tabs stay.
std::string RemoveNewLinesAndSpaces(std::string_view InText);

}  // namespace ExtensionMethods
