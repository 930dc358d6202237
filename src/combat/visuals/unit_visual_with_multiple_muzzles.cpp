/*
 * Rotates through the muzzles, with one index shared by shot and flash. A shot must ask for its
 * muzzle first and flash afterwards, or the flash appears at the previous one.
 */
#include "combat/visuals/unit_visual_with_multiple_muzzles.h"

#include "framework/core/extension_methods.h"
#include "host/core/fields.h"

void UnitVisualWithMultipleMuzzles::Describe(host::Fields& InFields) {
  UnitVisual::Describe(InFields);
  InFields("Muzzles", Muzzles);
  InFields("MuzzleVFXs", MuzzleVFXs);
}

host::SceneObject* UnitVisualWithMultipleMuzzles::GetMuzzlePoint(std::string_view InUID) {
  if (Muzzles.empty()) return UnitVisual::GetMuzzlePoint(InUID);
  // Steps before it reads: with three muzzles the calls give 1, 2, 0, so the first shot leaves
  // from the second muzzle.
  CurrentMuzzleIndex = (CurrentMuzzleIndex + 1) % static_cast<int>(Muzzles.size());
  return Muzzles[CurrentMuzzleIndex];
}

void UnitVisualWithMultipleMuzzles::PlayMuzzleFlash(std::string_view InUID) {
  if (host::SceneObject* flash = ExtensionMethods::GetSafe(MuzzleVFXs, CurrentMuzzleIndex)) flash->SetActive(true);
}
