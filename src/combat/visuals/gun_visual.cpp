/*
 * Binds a gun model's parts and shows its muzzle flash, if it has one.
 */
#include "combat/visuals/gun_visual.h"

#include "host/core/fields.h"

void GunVisual::Describe(host::Fields& InFields) {
  InFields("MuzzlePoint", MuzzlePoint);
  InFields("MuzzleFlashVFX", MuzzleFlashVFX);
}

void GunVisual::MuzzleFlash() {
  if (MuzzleFlashVFX) MuzzleFlashVFX->SetActive(true);
}
