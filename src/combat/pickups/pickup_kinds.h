#pragma once

#include <string>

#include "combat/pickups/pickup.h"
#include "framework/inventory/item.h"

/// Gives every regular enemy an effect: the bomb and the freeze.
class Pickup_AddEffectToEnemies : public Pickup {
 public:
  std::string ApplyMe;

  void Describe(host::Fields& InFields) override;

 private:
  void OnPickupRoutine(host::SceneObject& InCollector) override;
};

/// Gives the hero an effect: the heal.
class Pickup_AddEffectToPlayer : public Pickup {
 public:
  std::string ApplyMe;

  void Describe(host::Fields& InFields) override;

 private:
  void OnPickupRoutine(host::SceneObject& InCollector) override;
};

/// Draws in all the experience on the field.
class Pickup_XPMagnet : public Pickup {
 private:
  void OnPickupRoutine(host::SceneObject& InCollector) override;
};

/// Opens the chest.
class Pickup_BonusAbilities : public Pickup {
 private:
  void OnPickupRoutine(host::SceneObject& InCollector) override;
};

/// Puts an item into the inventory: the coins.
class Pickup_Item : public Pickup {
 public:
  Item AddMe;

  void Describe(host::Fields& InFields) override;

 private:
  void OnPickupRoutine(host::SceneObject& InCollector) override;
};
