/*
 * Gathers stateless helpers that other code calls one at a time: returning objects to pools,
 * drawing random numbers, converting angles and screen positions, matching items and loading
 * sprites. Most cases without an answer give an empty value, such as a null pointer or an empty
 * list, so callers test the result. Item matching goes through TypeUIDEqual, and both list lookups
 * share one template.
 */
#include "framework/core/extension_methods.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/core/saturate.h"
#include "framework/pool/pool_extension_methods.h"
#include "framework/pool/the_object_pool.h"
#include "host/core/screen.h"
#include "host/render/camera.h"
#include "host/scene/assets.h"
#include "host/widgets/image.h"

namespace ExtensionMethods {
namespace {

// TItems may be const or not, and the returned pointer follows suit. It points into the list, so
// it's good until the list grows or is reordered.
template <class TItems>
auto* FindSameKind(TItems& InItems, const Item& InOther) {
  const auto found = std::ranges::find_if(InItems, [&](const Item& InItem) { return TypeUIDEqual(InItem, InOther); });
  return found == InItems.end() ? nullptr : &*found;
}

}  // namespace

void CustomDestroy(host::SceneObject* InObject) {
  if (!InObject || !InObject->IsLive()) return;

  PoolObject* pooled = InObject->GetComponent<PoolObject>();
  // A PoolObject without a valid id and tag doesn't count as pooled, and its object is destroyed
  // instead.
  if (pooled && pooled->PoolID >= 0 && !pooled->PoolTag.empty()) {
    TheObjectPool::PutBack(pooled);
  } else {
    PoolExtensionMethods::ADestroy(InObject);
  }
}

std::vector<int> RndNums(int InMin, int InMax, int InAmount) {
  constexpr int MostDraws = 100;

  std::vector<int> numbers;
  // Taken in 64 bits, because the distance between two ints can exceed an int: from -2000000000 to
  // 2000000000 it is 4000000000.
  const std::int64_t choices = std::int64_t{InMax} - InMin;
  if (choices <= 0 || choices < InAmount) return numbers;

  // When the whole range is wanted, drawing could run out of tries on repeats, so it is listed in
  // order: 4 numbers from 3 to 7 are 3, 4, 5, 6.
  if (choices == InAmount) {
    numbers.resize(InAmount);
    std::iota(numbers.begin(), numbers.end(), InMin);
    return numbers;
  }

  // A repeat uses up a draw too.
  for (int draw = 0; draw < MostDraws && std::ssize(numbers) < InAmount; ++draw) {
    const int number = host::Random::Get().Int(InMin, InMax);
    if (std::ranges::find(numbers, number) == numbers.end()) numbers.push_back(number);
  }
  return numbers;
}

int RandomNear(int InValue, int InDelta) {
  // The floors of 1 and 2 leave at least the number 1 to draw when the range falls below it: value
  // 1 and delta 3 draw from 1 to 3, value 0 and delta 0 give 1.
  return host::Random::Get().Int(std::max(SaturatingSubtract(InValue, InDelta), 1),
                                 std::max(SaturatingAdd(InValue, InDelta), 2));
}

host::Vec3 NearInCircleRaidus(const host::Vec3& InInitialPos, float InRadius) {
  return InInitialPos + host::OnGround(host::Random::Get().InDisc() * InRadius);
}

host::Vec2 Rotate(const host::Vec2& InVector, float InDegrees) {
  const float cosine = std::cos(glm::radians(InDegrees));
  const float sine = std::sin(glm::radians(InDegrees));
  return {InVector.x * cosine - InVector.y * sine, InVector.y * cosine + InVector.x * sine};
}

float Angle(const host::Vec2& InVector) {
  // Passing x before y puts zero on +y: (1, 0) gives 90, and (-1, 0) gives -90, which becomes 270.
  const float degrees = glm::degrees(std::atan2(InVector.x, InVector.y));
  return degrees < 0 ? degrees + 360 : degrees;
}

bool IsOnScreen(const host::Camera& InCamera, const host::Vec3& InWorldPos, float InWidthOffset, float InHeightOffset) {
  const host::Vec3 point = InCamera.WorldToScreen(InWorldPos);
  const host::Vec2 size = host::Screen::Get().Size;
  // The comparisons are strict, so with no offset a point exactly on the edge is outside.
  const bool bWithinWidth = -InWidthOffset < point.x && point.x < size.x + InWidthOffset;
  return bWithinWidth && -InHeightOffset < point.y && point.y < size.y + InHeightOffset;
}

host::Vec2 WorldToCanvasCoords(const host::Vec3& InPos, const host::Vec2& InCanvasSize) {
  const host::Camera* camera = host::Camera::Main();
  // Subtracting half moves the origin to the centre: 0.75 across a canvas 800 wide gives 200.
  // Without a camera the result is the centre itself.
  return camera ? (host::Vec2(camera->WorldToViewport(InPos)) - 0.5f) * InCanvasSize : host::Vec2(0);
}

bool TypeUIDEqual(const Item& InFirst, const Item& InSecond) {
  // Testing one empty field on each side is enough, since equality carries it over to the other.
  // Two blank items therefore don't match.
  return !InFirst.Type.empty() && !InSecond.UID.empty() && InFirst.Type == InSecond.Type && InFirst.UID == InSecond.UID;
}

const Item* GetFirstWithTypeUID(const std::vector<Item>& InList, const Item& InOther) {
  return FindSameKind(InList, InOther);
}

Item* GetFirstWithTypeUID(std::vector<Item>& InList, const Item& InOther) { return FindSameKind(InList, InOther); }

// The address is held by value because the coroutine can outlast the caller's string. The image is
// a reference and must still exist when the load finishes.
host::Task LoadSpriteAsync(host::Image& InImage, std::string InAddress) {
  if (const host::Sprite* sprite = co_await host::Load<host::Sprite>(InAddress)) InImage.Sprite = sprite;
}

host::Routine LoadSprite(host::Image& InImage, std::string InAddress) {
  if (const host::Sprite* sprite = co_await host::Load<host::Sprite>(InAddress)) InImage.Sprite = sprite;
}

host::SceneObject* FindTransform(host::SceneObject& InRoot, std::string_view InName) {
  if (InName.empty()) return nullptr;
  if (InRoot.Name == InName) return &InRoot;
  for (host::SceneObject* child : InRoot.Children()) {
    // A child's whole subtree is searched before its next sibling.
    if (host::SceneObject* match = FindTransform(*child, InName)) return match;
  }
  return nullptr;
}

std::string ToPercent(float InValue, bool bAddSymbol) {
  // Rounds down, so 0.999 gives 99 and -0.001 gives -1.
  return std::to_string(host::FloorToInt(InValue * 100)) + (bAddSymbol ? "%" : "");
}

std::string RemoveNewLinesAndSpaces(std::string_view InText) {
  std::string text(InText);
  std::erase_if(text, [](char InLetter) { return InLetter == '\n' || InLetter == '\r' || InLetter == ' '; });
  return text;
}

}  // namespace ExtensionMethods
