/*
 * Implements the number, text and device helpers that are too large or too dependent on the host
 * for the header. The three store and page functions funnel into OpenURL, which drops empty
 * addresses.
 */
#include "framework/core/utils.h"

#include "framework/core/build_settings.h"
#include "host/core/log.h"
#include "host/scene/assets.h"
#include "host/services/device.h"

float Utils::Remap(float InValue, float InAOld, float InBOld, float InANew, float InBNew) {
  // 5 carried from 0..10 to 100..200 gives 150. The old bounds must differ, as their distance is
  // the divisor.
  return InANew + (InValue - InAOld) / (InBOld - InAOld) * (InBNew - InANew);
}

float Utils::Remap(float InValue, const host::Vec2& InFrom, const host::Vec2& InTo, bool bClamped) {
  const float result = Remap(InValue, InFrom.x, InFrom.y, InTo.x, InTo.y);
  if (!bClamped) return result;
  // InTo.x serves as the lower limit and InTo.y as the upper, so clamping needs them in ascending
  // order.
  return result < InTo.x ? InTo.x : std::min(result, InTo.y);
}

std::u16string Utils::XorEncryption(std::u16string InEncryptMe, int InKey) {
  // Applying the same key again restores the text: 65 with key 1 becomes 64, then 65.
  for (char16_t& code : InEncryptMe) code ^= static_cast<char16_t>(InKey);
  return InEncryptMe;
}

void Utils::SleepAndLogDisable() { host::Device::Get().SetScreenNeverSleeps(true); }

void Utils::OpenURL(std::string_view InUrl, std::string_view InPageTitle) {
  if (!InUrl.empty()) host::Device::Get().OpenUrl(std::string(InUrl));
}

void Utils::OpenGameStoreUrl() { OpenURL(fmt::format("market://details?id={}", host::Device::ApplicationId)); }

void Utils::OpenTermsAndPrivacyUrl() { OpenURL(BuildSettings::TermsUrl); }

void Utils::OpenInstagramUrl() { OpenURL(BuildSettings::SocialUrl); }

host::Task Utils::LoadConfigPrefab(host::Ref<host::SceneObject> InParent) {
  host::SceneObject* configs = co_await host::Instantiate("Assets/_WBT/Prefabs/General/Configs.prefab");
  // A failed load is only logged; the task still completes, so awaiting it doesn't prove that the
  // object exists.
  if (configs) {
    configs->SetParent(InParent, host::EKeep::World);
  } else {
    host::LogError("Unable to load Confgis!");
  }
}
