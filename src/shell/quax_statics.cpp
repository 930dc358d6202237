/*
 * Free functions that stand between game code and the shared services: the game mode, the profile,
 * the configs, the object pool, audio, assets and analytics. They keep no state of their own;
 * those that need the mode, the profile or the tables look them up on each call and check for
 * null, so they can be called while a scene is starting or closing. Profile questions go through
 * UserStat and UserHasUnit, icon loading through IconAddressablesPath, and pooled effects through
 * IsSeenByCamera, so a change to one of these reaches the functions built on it.
 */
#include "shell/quax_statics.h"

#include "combat/run/combat_game_state_controller.h"
#include "framework/audio/audio.h"
#include "framework/core/extension_methods.h"
#include "framework/pool/the_object_pool.h"
#include "host/core/text.h"
#include "host/render/camera.h"
#include "host/scene/assets.h"
#include "host/services/analytics.h"
#include "host/widgets/image.h"
#include "shell/camera_controller.h"
#include "shell/config/configs.h"
#include "shell/constants.h"
#include "shell/profile/user_controller.h"
#include "shell/the_game_mode.h"
#include "ui/combat/ui_unit_hp_change_indication.h"
#include "ui/ui_game.h"

namespace QUAXStatics {

namespace Inventory = Constants::Inventory;
namespace Stats = Constants::UserStats;

// Subscriptions

void ToggleSubsToTheGameStateSwitchEvents(bool bSubs, GameStateController::OnStateResult InActivateCallback,
                                          GameStateController::OnStateResult InDeactivateCallback) {
  TheGameMode* mode = TheGameMode::Find();
  // Both callbacks must be set, or neither event is touched. A caller that needs just one of them
  // still has to pass a handler for the other.
  if (!mode || !InActivateCallback || !InDeactivateCallback) return;
  mode->EventOnStateActivated.Toggle(bSubs, InActivateCallback);
  mode->EventOnStateDeactivated.Toggle(bSubs, InDeactivateCallback);
}

void ToggleSubsToTheCombatOver(bool bSubs, CombatGameStateController* InCtr,
                               host::Handler<const CombatResultData&> InCombatOverCallback) {
  if (InCtr) InCtr->EventOnCombatOver.Toggle(bSubs, InCombatOverCallback);
}

void ToggleSubsToPlayeLevelEvent(bool bSubs, CombatGameStateController* InCtr,
                                 host::Handler<int, int, int, int> InNewLevelCallback) {
  // The event belongs to the run's State, so a call made before State exists subscribes nothing
  // and has to be repeated later.
  if (InCtr && InCtr->State) InCtr->State->EventOnNewLevel.Toggle(bSubs, InNewLevelCallback);
}

// The profile and the screens

void UpdateLastOnline() {
  UserController* user = TheGameMode::Profile();
  if (!user) return host::LogError("Unable to update LastOnline var!");
  user->SetLastOnline(host::Calendar::Get().UtcNow());
  user->Save();
}

void PopUpMessage(std::string_view InSID) {
  UIGame* screens = TheGameMode::Screens();
  if (!screens) return;
  Audio::Play(Constants::Sounds::Notification, Audio::ESFXType::UI);
  screens->ShowInfoPanel(std::string(InSID));
}

bool DisableIfFirstSession(host::SceneObject* InObject) {
  // The profile is checked on its own because UserStat gives 0 without one, which would pass for a
  // first session and hide the object.
  if (!InObject || !TheGameMode::Profile() || UserStat(Stats::TotalCombats) > 0) return false;
  InObject->SetActive(false);
  return true;
}

bool UserHasUnit(std::string_view InUnitID) {
  const UserController* user = TheGameMode::Profile();
  return user && user->GetItem(Inventory::Type_Unit, InUnitID);
}

int UserStat(std::string_view InStatID) {
  const UserController* user = TheGameMode::Profile();
  return user ? user->GetIntStat(InStatID) : 0;
}

bool IsUnit(const Item& InItem) { return InItem.Type == Inventory::Type_Unit; }

bool IsAbility(const Item& InItem) { return InItem.Type == Inventory::Type_Ability; }

bool IsUpgrade(const Item& InItem) { return InItem.Type == Inventory::Type_Upgrade; }

// Asset addresses

std::string IconAddressablesPath(const Item& InItem, std::string_view InPostfix) {
  // The postfix becomes part of the asset's name: an ability "AB_GUN" with postfix "_S" gives
  // "Assets/_QD/Art/2D/AbilityIcons/AbilityIcons.spriteatlas[AB_GUN_S]". Resources are single
  // files, while abilities and heroes are entries of an atlas. Any other type has no icon and
  // gives an empty path.
  const std::string name = InItem.UID + std::string(InPostfix);
  if (ExtensionMethods::IsResource(InItem)) return fmt::format("Assets/_QD/Art/2D/ResIcons/{}.png", name);
  if (IsAbility(InItem)) return fmt::format("Assets/_QD/Art/2D/AbilityIcons/AbilityIcons.spriteatlas[{}]", name);
  if (IsUnit(InItem)) return fmt::format("Assets/_QD/Art/2D/HeroIcons/HeroIcons.spriteatlas[{}]", name);
  return {};
}

std::string UnitVisualAddressablePath(std::string_view InUnitID) {
  if (InUnitID.empty()) return {};
  // The folder depends on the first letter alone, so a hero whose ID began with a capital E would
  // be looked for among the enemies.
  return fmt::format("Assets/_QD/Prefabs/Units/Visual/{}/{}.prefab", InUnitID.starts_with('E') ? "Enemies" : "Heroes",
                     InUnitID);
}

std::string GunVisualAddressablePath(std::string_view InGunID) {
  return InGunID.empty() ? "" : fmt::format("Assets/_QD/Prefabs/Units/Visual/Weapons/{}.prefab", InGunID);
}

// The item and the postfix are taken by value because the coroutine outlives the call that started
// it, and references could dangle across the wait.
host::TaskOf<const host::Sprite*> RefreshItemIcon(host::Ref<host::Image> InImage, Item InItem,
                                                  const host::Sprite* InPrevSprite, std::string InPostFix) {
  const std::string address = IconAddressablesPath(InItem, InPostFix);
  if (!InImage || address.empty()) co_return nullptr;

  const host::Sprite* sprite = co_await host::Load<host::Sprite>(address, TheGameMode::GetCancellationToken());
  if (!sprite) co_return nullptr;
  // The image can go away during the load. The new sprite is then released here, since the caller
  // gets null and could not release it.
  if (!InImage) {
    host::Assets::Get().Release(sprite);
    co_return nullptr;
  }
  // The previous sprite is released only once its replacement has loaded. After a null answer it
  // has not been released, so the caller must hold on to it and not overwrite its pointer with the
  // null.
  if (InPrevSprite) host::Assets::Get().Release(InPrevSprite);
  InImage->Sprite = sprite;
  co_return sprite;
}

// Abilities

AbilityUIDLevelpair AsUIDAndLevel(std::string_view InString) {
  // Splitting at the last underscore lets the ability's ID contain underscores itself: "AB_GUN_2"
  // becomes "AB_GUN" and 2. Without an underscore, with nothing before the last one, or without a
  // number after it, the answer is the empty pair.
  const std::size_t split = InString.rfind('_');
  if (split == 0 || split == std::string_view::npos) return {};
  const std::optional<int> level = host::ParseInt(InString.substr(split + 1));
  if (!level) return {};
  return {std::string(InString.substr(0, split)), *level};
}

AbilityUIDLevelpair GetMaxByLevelFromList(std::span<const AbilityUIDLevelpair> InList, std::string_view InAbilityUID) {
  const AbilityUIDLevelpair* highest = nullptr;
  for (const AbilityUIDLevelpair& pair : InList) {
    // Strictly greater, so the first of two equal levels wins. Levels 1, 3 and 2 of one ability
    // give the pair with 3.
    if (pair.AbilityUID == InAbilityUID && (!highest || pair.Level > highest->Level)) highest = &pair;
  }
  // An empty ID would match the empty pairs in a list, so it is turned away here whatever was
  // found.
  return highest && !InAbilityUID.empty() ? *highest : AbilityUIDLevelpair();
}

bool AbilityExists(const AbilityUIDLevelpair& InPair) {
  const Configs* configs = Configs::Find();
  return configs && configs->Abilities->GetAbilityData(InPair.AbilityUID, InPair.Level);
}

AbilityData::EType AbilityType(const AbilityUIDLevelpair& InPair) {
  const Configs* configs = Configs::Find();
  // An invalid pair is refused before the lookup, because the level is replaced by 0 and the table
  // would not see that the pair's own was wrong.
  const AbilityData* row =
      configs && InPair.IsValid() ? configs->Abilities->GetAbilityData(InPair.AbilityUID, 0) : nullptr;
  return row ? row->Type : AbilityData::EType::NONE;
}

Attribute::EType ToEnum(std::string_view InString) {
  // Numbers are tried first: "3" becomes the enumerator whose value is 3, and text that is no
  // number is looked up by name.
  if (const std::optional<int> number = host::ParseInt(InString)) return static_cast<Attribute::EType>(*number);
  return host::ParseEnum<Attribute::EType>(InString).value_or(Attribute::EType::NONE);
}

// Effects and sounds

bool IsSeenByCamera(const host::Vec3& InPos) {
  const TheGameMode* mode = TheGameMode::Find();
  // With no mode, controller or camera, nothing counts as seen, so the pooled effects below stay
  // away.
  const host::Camera* camera = mode && mode->CamController ? mode->CamController->MyCam.Get() : nullptr;
  return camera && ExtensionMethods::IsOnScreen(*camera, InPos);
}

void PlayVFXPool(std::string_view InVFXID, const host::Vec3& InPos) {
  if (IsSeenByCamera(InPos)) TheObjectPool::Get(InVFXID, InPos);
}

void PlayHPChangeIndication(const host::Vec3& InPos, const AttributeModifier& InModifier) {
  if (!IsSeenByCamera(InPos)) return;
  const host::SceneObject* object = TheObjectPool::Get(Constants::PoolObjects::UIUnitHPChangeIndication, InPos);
  // The pool may give no object, or one without the component; either way no number is shown.
  if (auto* number = object ? object->GetComponent<UIUnitHPChangeIndication>() : nullptr) number->Show(InModifier);
}

void PlayInGameSound(std::string_view InSoundUID, const host::Vec3& InPosition, bool bOnScreenOnly) {
  const host::Camera* camera = host::Camera::Main();
  // Asks the main camera and not the game mode's, so this works without a mode. The position only
  // decides whether the sound plays and is not passed on to the audio. With bOnScreenOnly false it
  // has no influence at all.
  if (InSoundUID.empty() || (bOnScreenOnly && !(camera && ExtensionMethods::IsOnScreen(*camera, InPosition)))) return;
  Audio::Play(InSoundUID, Audio::ESFXType::INGAME);
}

host::Task ShowBuffUpVFX(host::Vec3 InPos, host::Quat InRotation) {
  co_await host::Instantiate(BuffUpVFXAddressablePath, InPos, InRotation, TheGameMode::GetCancellationToken());
}

// Analytics

void Analytics_CombatStartEvent() {
  using namespace Constants::Analytics;
  // Without a profile both statistics would read 0 and be sent as if they were real counts.
  if (!TheGameMode::Profile()) return;
  host::Analytics::Get().Send(Event::CombatStart, {{Params::TotalCombats, UserStat(Stats::TotalCombats)},
                                                   {Params::TotalWins, UserStat(Stats::TotalWins)}});
}

void Analytics_CombatEndEvent(CombatResultData::EResult InResult) {
  using namespace Constants::Analytics;
  if (!TheGameMode::Profile()) return;
  host::Analytics::Get().Send(Event::CombatEnd, {{Params::TotalCombats, UserStat(Stats::TotalCombats)},
                                                 {Params::CombatResult, host::NameOf(InResult)}});
}

float CooldownFromFirerate(float InFirerate) {
  // Four shots a second give 0.25 seconds between them. Zero, negative rates and NaN all fail this
  // test, so the division never sees them.
  if (InFirerate > 0) return 1 / InFirerate;
  host::LogError("Something went wrong! Please fix it! Firerate value is wrong: {}", host::FormatFloat(InFirerate));
  return 1;
}

host::Tween DODefaultPunchScale(host::SceneObject* InObject) {
  if (!InObject) return {};
  return host::TweenPunchScale(*InObject, host::Vec3(0.25f), 0.5f, 1, 1).Eased(host::Ease::InOutSine);
}

}  // namespace QUAXStatics
