#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "abilities/effects/effect_data.h"
#include "host/core/event.h"
#include "host/scene/behaviour.h"
#include "shell/profile/user_data.h"

struct UnitData;

/// The gateway to the player's profile: the inventory, the statistics and the chosen hero.
class UserController : public host::Behaviour {
 public:
  /// The item, the change, and whether to show it at once. It comes before the save.
  host::Event<const Item&, int, bool> EventOnItemChange;

  /// Loads the profile. Before that it is empty, and nothing is saved.
  void BeginPlay();
  void EndPlay();
  void Save() const;

  /// Neither setter saves.
  const std::string& ActiveUnitID() const { return MyData.ActiveUnitID; }
  void SetActiveUnitID(std::string_view InUnitID) { MyData.ActiveUnitID = InUnitID; }
  host::DateTime LastOnline() const { return MyData.LastOnline; }
  void SetLastOnline(host::DateTime InTime) { MyData.LastOnline = InTime; }
  /// The row of the chosen hero or, when the table has none, of the default hero.
  const UnitData* GetActiveUnitData() const;

  /// Saves.
  void AddItem(const Item& InAddMe);
  /// Does not save. False, with nothing changed, when there is not enough.
  bool RemoveItem(const Item& InRemoveMe);
  const Item* GetItem(std::string_view InType, std::string_view InUID) const;
  std::vector<Item> GetAbilityItems() const;
  /// What the bought upgrades do to the hero at the start of a run.
  std::vector<EffectData> GetUpgradesEffects() const;

  /// Saves.
  void UpdateIntStat(std::string_view InStatID, int InDelta);
  int GetIntStat(std::string_view InStatID) const;

 private:
  std::vector<Item> GetItems(std::string_view InType) const;
  void InvOnEventOnItemChanged(const Item& InItem, int InDelta, bool bInstant) {
    EventOnItemChange.Raise(InItem, InDelta, bInstant);
  }

  UserData MyData;
  bool bLoaded = false;
};
