#pragma once

#include <span>
#include <string>
#include <string_view>

#include "abilities/ability_data.h"
#include "abilities/attributes/attribute_modifier.h"
#include "combat/run/combat_result_data.h"
#include "framework/inventory/item.h"
#include "host/tween/tween.h"
#include "shell/game_state_controller.h"

namespace host {
class Image;
class Sprite;
}  // namespace host

class CombatGameStateController;

/// Helpers that all of the game shares. Without the game mode, the profile or the table that one needs, it does nothing
/// or gives an empty answer.
namespace QUAXStatics {

// Subscriptions

void ToggleSubsToTheGameStateSwitchEvents(bool bSubs, GameStateController::OnStateResult InActivateCallback,
                                          GameStateController::OnStateResult InDeactivateCallback);
void ToggleSubsToTheCombatOver(bool bSubs, CombatGameStateController* InCtr,
                               host::Handler<const CombatResultData&> InCombatOverCallback);
void ToggleSubsToPlayeLevelEvent(bool bSubs, CombatGameStateController* InCtr,
                                 host::Handler<int, int, int, int> InNewLevelCallback);

// The profile and the screens

/// Notes that the player is here now, and saves.
void UpdateLastOnline();
void PopUpMessage(std::string_view InSID);
/// Hides the object until the first run has started, and tells whether it did.
bool DisableIfFirstSession(host::SceneObject* InObject);
bool UserHasUnit(std::string_view InUnitID);
/// A whole statistic of the profile.
int UserStat(std::string_view InStatID);

bool IsUnit(const Item& InItem);
bool IsAbility(const Item& InItem);
bool IsUpgrade(const Item& InItem);

// Asset addresses; an empty one stands for no asset

std::string IconAddressablesPath(const Item& InItem, std::string_view InPostfix = {});
std::string UnitVisualAddressablePath(std::string_view InUnitID);
std::string GunVisualAddressablePath(std::string_view InGunID);
inline constexpr char BuffUpVFXAddressablePath[] = "Assets/_QD/Prefabs/VFX/VFX_BuffUp.prefab";

/// Puts the item's icon on the image and releases the previous one. The caller keeps the answer for its next call; it
/// is null when nothing changed. Leaving the state ends the wait.
host::TaskOf<const host::Sprite*> RefreshItemIcon(host::Ref<host::Image> InImage, Item InItem,
                                                  const host::Sprite* InPrevSprite, std::string InPostFix);

// Abilities

/// From "AB_GUN_2". The empty pair for a text that is no such key.
AbilityUIDLevelpair AsUIDAndLevel(std::string_view InString);
/// The empty pair when the list has none of that ability.
AbilityUIDLevelpair GetMaxByLevelFromList(std::span<const AbilityUIDLevelpair> InList, std::string_view InAbilityUID);
bool AbilityExists(const AbilityUIDLevelpair& InPair);
/// That of its level 0.
AbilityData::EType AbilityType(const AbilityUIDLevelpair& InPair);
/// From a name or a number; NONE for anything else.
Attribute::EType ToEnum(std::string_view InString);

// Effects and sounds, which play only where the player can see them

bool IsSeenByCamera(const host::Vec3& InPos);
void PlayVFXPool(std::string_view InVFXID, const host::Vec3& InPos);
void PlayHPChangeIndication(const host::Vec3& InPos, const AttributeModifier& InModifier);
void PlayInGameSound(std::string_view InSoundUID, const host::Vec3& InPosition, bool bOnScreenOnly);
host::Task ShowBuffUpVFX(host::Vec3 InPos, host::Quat InRotation);

// Analytics

void Analytics_CombatStartEvent();
void Analytics_CombatEndEvent(CombatResultData::EResult InResult);

/// In seconds. A rate that is not above 0 is an error, and gives 1.
float CooldownFromFirerate(float InFirerate);
/// The pop that all of the game uses.
host::Tween DODefaultPunchScale(host::SceneObject* InObject);
inline host::Tween DODefaultPunchScale(host::SceneObject& InObject) { return DODefaultPunchScale(&InObject); }

}  // namespace QUAXStatics
