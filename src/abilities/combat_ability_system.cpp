/*
 * Runs one side's abilities and effects on a repeating tick. BeginPlay points the units at this
 * system, builds both controllers over the same unit set and starts the loop; each tick steps the
 * abilities, then the effects, and then activates the abilities whose cooldown has run out. Calls
 * from outside are passed on to the controllers, and before the first begin they do nothing or
 * give an empty answer. The end of combat disables the behaviour, which lets the loop run out,
 * while the controllers stay until the next begin.
 */
#include "abilities/combat_ability_system.h"

#include "combat/run/combat_game_state_controller.h"
#include "combat/units/unit.h"
#include "host/core/fields.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"

void CombatAbilitySystem::Describe(host::Fields& InFields) { InFields("TickRate", TickRate); }

void CombatAbilitySystem::BeginPlay(CombatGameStateController* InCombatController, const UnitSet& InUnits) {
  for (Unit* unit : InUnits) {
    if (unit) unit->AbilitySystem = this;
  }
  SetEnabled(true);
  // Built before the abilities controller, which is handed a reference to it.
  EController.emplace(InUnits);
  AController.emplace(InUnits, *EController);
  MyCombatController = InCombatController;
  QUAXStatics::ToggleSubsToTheCombatOver(true, MyCombatController, {this, &CombatAbilitySystem::OnCombatOver});
  // A loop left from an earlier begin is stopped first, so that two never tick the side at once.
  // The behaviour has to be enabled by now, because the loop's condition reads that.
  Ticking.Stop();
  Ticking = TickTask();
}

void CombatAbilitySystem::EndPlay() {
  QUAXStatics::ToggleSubsToTheCombatOver(false, MyCombatController, {this, &CombatAbilitySystem::OnCombatOver});
  SetEnabled(false);
  Ticking.Stop();
  if (!AController) return;
  AController->EndPlay();
  EController->EndPlay();
}

host::Task CombatAbilitySystem::TickTask() {
  while (IsActiveAndEnabled()) {
    co_await host::Delay(TickRate, TheGameMode::GetCancellationToken());
    Tick();
  }
}

void CombatAbilitySystem::Tick() {
  AController->Tick(TickRate);
  EController->Tick(TickRate);
  // The size is read anew on each pass, since an activation may change the list. A persistent
  // effect that an activation adds here waits for the next tick.
  for (std::size_t i = 0; i < AController->TickingAbilities.size(); ++i) {
    Ability& ability = *AController->TickingAbilities[i];
    if (ability.RemainedCooldown <= 0) ability.Activate(*EController);
  }
}

void CombatAbilitySystem::AddAbility(AbilityUIDLevelpair InPair) {
  if (AController && AController->AddAbility(InPair)) EventOnAddAbility.Raise(InPair);
}

void CombatAbilitySystem::AddEffect(std::string_view InEffectUID) {
  if (EController) EController->AddEffect(InEffectUID);
}

void CombatAbilitySystem::AddEffect(const EffectData& InData) {
  if (EController) EController->AddEffect(InData);
}

bool CombatAbilitySystem::ActivateAbility(std::string_view InUID, bool bIgnoreCooldown) {
  Ability* ability = AController ? AController->GetAbility(InUID) : nullptr;
  // An ability can only be found once AController exists, and that is built after EController, so
  // the dereference holds.
  return ability && (bIgnoreCooldown || ability->RemainedCooldown <= 0) && ability->Activate(*EController);
}

int CombatAbilitySystem::GetAbilityLevel(std::string_view InUID) const {
  return AController ? AController->GetAbilityLevel(InUID) : -1;
}

int CombatAbilitySystem::GetCummulativeAbilitesLevel() const {
  return AController ? AController->GetCummulativeAbilitiesLevel() : 0;
}

int CombatAbilitySystem::GetAbilitiesAverageLevel() const {
  // Levels are stored from 0, hence the + 1 below: stored levels 0, 1 and 3 count as 1, 2 and 4,
  // and 7 / 3 rounds to 2.
  const std::vector<AbilityUIDLevelpair> owned = GetAbilities({AbilityData::EType::A, AbilityData::EType::B});
  if (owned.empty()) return 0;
  int sum = 0;
  for (const AbilityUIDLevelpair& pair : owned) sum += pair.Level + 1;
  return host::RoundToInt(static_cast<float>(sum) / static_cast<float>(owned.size()));
}

std::vector<AbilityUIDLevelpair> CombatAbilitySystem::GetAbilities(const std::vector<AbilityData::EType>& InTypes,
                                                                   int InLimit) const {
  if (!AController) return {};
  return AController->GetAbilities(InTypes, InLimit);
}

int CombatAbilitySystem::GetEffectsAmount(std::string_view InEffectUID) const {
  return EController ? EController->GetEffectAmount(InEffectUID) : 0;
}

std::vector<host::SceneObject*> CombatAbilitySystem::EffectsRelatedGameObjects() const {
  if (!EController) return {};
  return EController->GetEffectsRelatedGameObjects();
}
