#pragma once

#include <vector>

#include "abilities/ability_data.h"
#include "host/core/containers.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

namespace host {
class Template;
}

class UIAbilityEntry;

/// The owned abilities in two rows of slots: the weapons, and the passives.
class UISelectedSkills : public host::Behaviour {
 public:
  /// A slot's size is the base, less the delta for each slot of its row.
  host::Vec2 BaseEntriesSize{100};
  host::Vec2 DeltaSizeMultiplier{0};
  host::Ref<host::SceneObject> EntriesParent_A;
  host::Ref<host::SceneObject> EntriesParent_B;
  const host::Template* EntryPrefab = nullptr;
  /// Follows the grants while it is shown.
  bool m_subsToAbilityAddFlag = false;

  void Describe(host::Fields& InFields) override;

  void Show();
  void Hide();

 private:
  void InitInitialEntries();
  void InitRow(AbilityData::EType InType, host::SceneObject& InRow, int InSlotCount);
  void Refresh();
  void RefreshAbilitiesByType(AbilityData::EType InType, const std::vector<AbilityUIDLevelpair>& InAbilities);
  void ToggleSubsToAbilityAdd(bool bOn);
  void PlayerAbilitySystemOnEventOnAddAbility(const AbilityUIDLevelpair& InAdded) { Refresh(); }

  host::Vec2 ActualEntriesSizeAccordingToAmount{0};
  host::Map<AbilityData::EType, std::vector<host::Ref<UIAbilityEntry>>> AEntries;
};
