/*
 * Gives each kind of pickup its effect by overriding OnPickupRoutine, which the base calls before
 * it tells its listeners. The kinds that act on the battle call the base for pulse and sound, then
 * look up the current run and do nothing more without one. The item kind works on the profile
 * instead and needs no run.
 */
#include "combat/pickups/pickup_kinds.h"

#include "abilities/combat_ability_system.h"
#include "combat/enemies/combat_enemies_controller.h"
#include "combat/player/combat_player_controller.h"
#include "combat/run/combat_game_state_controller.h"
#include "host/core/fields.h"
#include "shell/profile/user_controller.h"
#include "shell/the_game_mode.h"
#include "ui/combat/ui_combat.h"
#include "ui/ui_game.h"

void Pickup_AddEffectToEnemies::Describe(host::Fields& InFields) {
  // The base fields come first, or this kind would lose its ID, sound and layer settings.
  Pickup::Describe(InFields);
  InFields.Required("ApplyMe", ApplyMe);
}

void Pickup_AddEffectToEnemies::OnPickupRoutine(host::SceneObject& InCollector) {
  Pickup::OnPickupRoutine(InCollector);
  if (const CombatGameStateController* run = TheGameMode::Run()) run->EnemiesController->AddEffectToEnemies(ApplyMe);
}

void Pickup_AddEffectToPlayer::Describe(host::Fields& InFields) {
  Pickup::Describe(InFields);
  InFields.Required("ApplyMe", ApplyMe);
}

void Pickup_AddEffectToPlayer::OnPickupRoutine(host::SceneObject& InCollector) {
  Pickup::OnPickupRoutine(InCollector);
  if (const CombatGameStateController* run = TheGameMode::Run()) run->AbilitySystem->AddEffect(ApplyMe);
}

void Pickup_XPMagnet::OnPickupRoutine(host::SceneObject& InCollector) {
  Pickup::OnPickupRoutine(InCollector);
  if (const CombatGameStateController* run = TheGameMode::Run()) run->EnemiesController->ActivateXPMagnet();
}

void Pickup_BonusAbilities::OnPickupRoutine(host::SceneObject& InCollector) {
  Pickup::OnPickupRoutine(InCollector);
  const CombatGameStateController* run = TheGameMode::Run();
  UICombat* screen = TheGameMode::CombatScreen();
  // The abilities are asked for at collection, so they may differ from those counted when the
  // pickup was spawned.
  if (run && screen) screen->ToggleAbilityBonusPanel(true, run->PlayerCtr->GetBonusAbilities());
}

void Pickup_Item::Describe(host::Fields& InFields) {
  Pickup::Describe(InFields);
  InFields.Required("AddMe", AddMe);
}

// Does not call the base, so bHaptickOnPickup and PickupSound have no effect here.
void Pickup_Item::OnPickupRoutine(host::SceneObject& InCollector) {
  constexpr int FlyingIcons = 3;
  constexpr host::Vec3 IconsOffset{0, 0, -2};

  if (UserController* user = TheGameMode::Profile()) user->AddItem(AddMe);
  Item icons = AddMe;
  // Changes only the copy for show: an AddMe of 50 adds 50 to the profile but asks for 3 icons.
  icons.Amount = FlyingIcons;
  if (UIGame* screens = TheGameMode::Screens()) screens->ShowResVFX(icons, Object().Position() + IconsOffset);
}
