/*
 * Spawns the flying icons of one gain and launches each toward a destination. Both variants share
 * the icon count and the launch step; they differ in where an icon comes from and in whether the
 * start position is local or in the world. Each icon gets its index, and the last one also gets
 * the bunch's object to remove.
 */
#include "framework/ui/flying_icons/ui_res_vfx_bunch.h"

#include <algorithm>

#include "framework/core/extension_methods.h"
#include "framework/pool/the_object_pool.h"
#include "framework/ui/flying_icons/ui_res_vfx.h"
#include "host/scene/assets.h"
#include "host/widgets/image.h"

namespace {

// An amount of 50 gives 12 icons, 3 gives 3, and zero or less gives none.
int IconCountFor(const std::optional<Item>& InItem) { return InItem ? std::clamp(InItem->Amount, 0, 12) : 10; }

/// Sends off an icon that has been put in its place.
void Launch(host::SceneObject& InIcon, float InScale, const std::string& InSpriteAddress, int InIndex,
            host::SceneObject* InDestination, host::SceneObject* InBunchToRemove) {
  // Without this component nothing would move the icon, so it is destroyed instead of being left
  // at the start position.
  UIResVFX* flight = InIcon.GetComponent<UIResVFX>();
  if (!flight) {
    host::LogError("{} has no UIResVFX", InIcon.Path());
    return ExtensionMethods::CustomDestroy(InIcon);
  }

  InIcon.SetLocalScale(InScale);
  if (auto* image = InIcon.GetComponent<host::Image>()) ExtensionMethods::LoadSpriteAsync(*image, InSpriteAddress);
  flight->SetDistort(InIndex, InDestination, InBunchToRemove);
}

}  // namespace

void UIResVFXBunch::Init(const std::optional<Item>& InItem, host::SceneObject* InDestination,
                         const host::Vec3& InStartPosLocal, float InScale) {
  const std::string sprite = InItem ? fmt::format("{}/{}.png", InItem->Type, InItem->UID) : "Resource/SOFT.png";
  const int count = IconCountFor(InItem);
  for (int i = 0; i < count; ++i) {
    host::SceneObject* icon = TheObjectPool::Get("UIResVFX");
    if (!icon) continue;
    // The parent comes before the position, because InStartPosLocal is measured from the bunch.
    icon->SetParent(&Object(), host::EKeep::Local);
    icon->SetLocalPosition(InStartPosLocal);
    // With a count of 5, index 4 carries the bunch and indexes 0 to 3 carry null.
    Launch(*icon, InScale, sprite, i, InDestination, i == count - 1 ? &Object() : nullptr);
  }
}

void UIResVFXBunchAsync::Describe(host::Fields& InFields) {
  InFields.Required("ResVFXAsyncAddressablePath", ResVFXAsyncAddressablePath);
  host::CheckTemplateAddress(InFields, ResVFXAsyncAddressablePath);
}

// The arguments are held by value, since the coroutine is suspended at each load and may outlive
// what the caller passed.
host::Task UIResVFXBunchAsync::Init(std::optional<Item> InItem, std::string InIconPath,
                                    host::Ref<host::SceneObject> InDestination, host::Vec3 InStartPos, float InScale) {
  const int count = IconCountFor(InItem);
  for (int i = 0; i < count; ++i) {
    host::SceneObject* icon = co_await host::Instantiate(ResVFXAsyncAddressablePath, &Object());
    if (!icon) continue;
    icon->SetPosition(InStartPos);
    Launch(*icon, InScale, InIconPath, i, InDestination, i == count - 1 ? &Object() : nullptr);
  }
}
