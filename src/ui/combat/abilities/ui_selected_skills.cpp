/*
 * Keeps two rows of slots in step with the abilities the run's ability system holds. Show builds
 * the rows, fills them and then subscribes to new grants; a grant refills both rows from the full
 * lists instead of patching one slot. InitInitialEntries has to run before Refresh, as it creates
 * the slots and works out the size that the refresh applies. Without a run these steps do nothing.
 */
#include "ui/combat/abilities/ui_selected_skills.h"

#include "abilities/combat_ability_system.h"
#include "combat/player/combat_player_controller.h"
#include "combat/run/combat_game_state_controller.h"
#include "framework/core/extension_methods.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/rect.h"
#include "shell/the_game_mode.h"
#include "ui/combat/abilities/ui_ability_entry.h"
#include "ui/shared/make_entry.h"

void UISelectedSkills::Describe(host::Fields& InFields) {
  InFields("BaseEntriesSize", BaseEntriesSize);
  InFields("DeltaSizeMultiplier", DeltaSizeMultiplier);
  InFields.Required("EntriesParent_A", EntriesParent_A);
  InFields.Required("EntriesParent_B", EntriesParent_B);
  InFields.Required("EntryPrefab", EntryPrefab);
  InFields("m_subsToAbilityAddFlag", m_subsToAbilityAddFlag);
}

void UISelectedSkills::Show() {
  InitInitialEntries();
  Refresh();
  ToggleSubsToAbilityAdd(true);
  Object().SetActive(true);
}

void UISelectedSkills::Hide() {
  ToggleSubsToAbilityAdd(false);
  // The slots stay in AEntries while hidden, so the next Show can reuse them.
  Object().SetActive(false);
}

void UISelectedSkills::InitInitialEntries() {
  const CombatGameStateController* run = TheGameMode::Run();
  if (!run) return;
  // The limit is shared by both rows and integer division drops a remainder: a limit of 12 gives 6
  // slots a row, a limit of 7 gives 3.
  const int count = run->PlayerCtr->AbilitiesSlotsLimit / 2;
  InitRow(AbilityData::EType::A, *EntriesParent_A, count);
  InitRow(AbilityData::EType::B, *EntriesParent_B, count);
  // With a base of 100, a delta of 5 and 6 slots a row, a slot measures 100 - 5 * 6 = 70. The
  // default delta of 0 leaves the base size.
  ActualEntriesSizeAccordingToAmount = BaseEntriesSize - DeltaSizeMultiplier * static_cast<float>(count);
}

void UISelectedSkills::InitRow(AbilityData::EType InType, host::SceneObject& InRow, int InSlotCount) {
  std::vector<host::Ref<UIAbilityEntry>>& slots = AEntries[InType];
  // A row that already has the right number of slots is kept. Otherwise it is rebuilt from
  // nothing, and the list is cleared along with the children so that it holds no destroyed slot.
  if (std::ssize(slots) == InSlotCount) return;
  for (host::SceneObject* child : InRow.Children()) child->Destroy();
  slots.clear();
  while (std::ssize(slots) < InSlotCount && AppendEntry(slots, *EntryPrefab, &InRow)) slots.back()->Refresh({});
}

void UISelectedSkills::Refresh() {
  const CombatGameStateController* run = TheGameMode::Run();
  if (!run) return;
  for (const AbilityData::EType type : {AbilityData::EType::A, AbilityData::EType::B}) {
    RefreshAbilitiesByType(type, run->AbilitySystem->GetAbilities({type}));
  }
}

void UISelectedSkills::RefreshAbilitiesByType(AbilityData::EType InType,
                                              const std::vector<AbilityUIDLevelpair>& InAbilities) {
  int index = 0;
  // The loop runs over slots, not abilities: abilities beyond the row's length are not shown, and
  // slots beyond the list's end are still refreshed, through GetSafe, which takes an index past
  // the end.
  for (UIAbilityEntry* slot : AEntries[InType]) {
    if (auto* rect = slot->Object().GetComponent<host::Rect>()) rect->SetSize(ActualEntriesSizeAccordingToAmount);
    slot->Refresh(ExtensionMethods::GetSafe(InAbilities, index++));
  }
}

void UISelectedSkills::ToggleSubsToAbilityAdd(bool bOn) {
  const CombatGameStateController* run = TheGameMode::Run();
  // The flag is off by default; the strip then changes only when Show is called.
  if (!m_subsToAbilityAddFlag || !run) return;
  run->AbilitySystem->EventOnAddAbility.Toggle(bOn, this, &UISelectedSkills::PlayerAbilitySystemOnEventOnAddAbility);
}
