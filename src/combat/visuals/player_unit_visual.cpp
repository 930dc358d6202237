/*
 * Extends the base visual for a hero: it turns movement into animator values, mounts guns that
 * load asynchronously, scales the model by level and hands its parts to the explosion at death.
 * `GVisuals` ties these together, since muzzle lookups, outlines and the explosion all read it; a
 * gun that is still loading does not exist for them. `BeginPlay` refills it from the sockets,
 * `EquipGun` adds to it later, and `DisableAllExposiveParts` empties it.
 */
#include "combat/visuals/player_unit_visual.h"

#include <algorithm>
#include <cmath>

#include "abilities/abilities_statics.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/units/unit.h"
#include "combat/visuals/parts_explosion.h"
#include "framework/core/extension_methods.h"
#include "framework/pool/the_object_pool.h"
#include "host/animation/animator.h"
#include "host/render/mesh_renderer.h"
#include "host/render/outline.h"
#include "host/scene/assets.h"
#include "shell/config/configs.h"
#include "shell/constants.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"

namespace {

constexpr float PunchSeconds = 0.5f;

void ToggleOutlineOf(const host::SceneObject& InObject, bool bEnable) {
  if (host::Outline* outline = InObject.GetComponent<host::Outline>()) outline->SetEnabled(bEnable);
}

}  // namespace

void PlayerUnitVisual::Describe(host::Fields& InFields) {
  UnitVisual::Describe(InFields);
  InFields("TrailsSpawnPoint", TrailsSpawnPoint);
  InFields("GunSockets", GunSockets);
  InFields("MainMat", MainMat);
  InFields("RotatedCockpit", RotatedCockpit);
  InFields("WheelTrails", WheelTrails);
  InFields("ExplosionHelper", ExplosionHelper);
}

// `Revive` comes before the socket search below, so that guns which an explosion threw off are
// back in place when they are looked for.
void PlayerUnitVisual::BeginPlay(Unit& InUnit) {
  UnitVisual::BeginPlay(InUnit);
  Revive();
  SetScaleForLevel(0);

  // The unit turns this part to aim, so the rotation left from an earlier life is cleared here.
  if (RotatedCockpit) {
    InUnit.RotatedTransform = RotatedCockpit;
    RotatedCockpit->SetLocalRotation(host::NoRotation);
    RotatedCockpit->SetActive(true);
  }

  // A gun that is built in, or left from the last run, answers for the basic one.
  GVisuals.clear();
  for (const host::SceneObject* socket : GunSockets) {
    if (GunVisual* gun = socket->GetComponentInChildren<GunVisual>()) AddGunVisual(Constants::Weapon::GUN, *gun);
  }
}

// Killing the tweens also drops a level-up punch that is still waiting, whose callback would
// otherwise spawn an effect on a model that is no longer in play.
void PlayerUnitVisual::EndPlay() {
  UnitVisual::EndPlay();
  host::KillTweens(Object());
  ReturnLvlUpVFX();
}

void PlayerUnitVisual::UnitVisualUpdate(float InDeltaTime) {
  UnitVisual::UnitVisualUpdate(InDeltaTime);
  if (!MyUnit || !MyAnimator) return;

  // Which way it steps, seen from the way it looks.
  const host::Vec2 look = MyUnit->Movement->LookAt;
  const host::Vec2 move = MyUnit->Movement->MoveInput;
  // The dot product over both lengths is the cosine of the angle. Without input the lengths give
  // 0, so the angle is set to 0 rather than divided by zero, and X is 0 and Y is 1. Looking along
  // (0, 1) and moving along (0, -1) gives -1, half a turn, and Y is -1. The clamp is for rounding:
  // a cosine just above 1 would make `acos` return NaN.
  const float lengths = glm::length(look) * glm::length(move);
  const float angle = lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(look, move) / lengths, -1.f, 1.f));
  MyAnimator->SetFloat("X", -std::sin(angle));
  MyAnimator->SetFloat("Y", std::cos(angle));
}

host::SceneObject* PlayerUnitVisual::GetTrailsSpawnPoint() {
  return TrailsSpawnPoint ? TrailsSpawnPoint.Get() : &Object();
}

void PlayerUnitVisual::ToggleOutline(bool bEnable) {
  ToggleOutlineOf(Object(), bEnable);
  for (const auto& [uid, gun] : GVisuals) {
    if (gun) ToggleOutlineOf(gun->Object(), bEnable);
  }
}

// Guns

host::SceneObject* PlayerUnitVisual::GetMuzzlePoint(std::string_view InUID) {
  // An empty id means the hero itself. An id without a mounted gun gives null, so callers must
  // check.
  if (InUID.empty()) return &Object();
  const GunVisual* gun = GetGunVisual(InUID);
  return gun ? gun->MuzzlePoint.Get() : nullptr;
}

void PlayerUnitVisual::PlayMuzzleFlash(std::string_view InUID) {
  if (GunVisual* gun = GetGunVisual(InUID)) gun->MuzzleFlash();
}

GunVisual* PlayerUnitVisual::GetGunVisual(std::string_view InGunUID) const {
  const host::Ref<GunVisual>* gun = host::FindIn(GVisuals, InGunUID);
  return gun ? gun->Get() : nullptr;
}

void PlayerUnitVisual::AddGunVisual(std::string_view InUID, GunVisual& InGun) { GVisuals[std::string(InUID)] = &InGun; }

// Returns before the gun is mounted; until the load ends, lookups still find the old gun or none.
void PlayerUnitVisual::EquipGun(std::string_view InGunUID, int InLevel) {
  if (!InGunUID.empty()) EquipGunTask(std::string(InGunUID), InLevel);
}

// The id is taken by value because the coroutine outlives the call: a view could dangle once the
// load suspends it.
host::Task PlayerUnitVisual::EquipGunTask(std::string InUID, int InLevel) {
  const std::string key = AbilitiesStatics::AbilityKey(InUID, InLevel);
  host::SceneObject* object = co_await host::Instantiate(QUAXStatics::GunVisualAddressablePath(key));
  // A failed load leaves the gun that is already mounted in place.
  if (!object) co_return;

  GunVisual* gun = object->GetComponent<GunVisual>();
  if (!gun) {
    host::LogError("There is no GunVisual component on the object: {}", key);
    ExtensionMethods::CustomDestroy(object);
    co_return;
  }

  // The place is chosen only now, so that loads which overlap neither share a socket nor leave a model behind.
  const GunVisual* old = GetGunVisual(InUID);
  // The old gun must still be in its socket here, because its parent is the place that the new one
  // takes. Only then is it destroyed and its entry overwritten.
  object->SetParent(&GetGunSocket(InUID, old), host::EKeep::Local);
  if (old) ExtensionMethods::CustomDestroy(old->Object());
  AddGunVisual(InUID, *gun);

  host::MeshRenderer* renderer = object->GetComponentInChildren<host::MeshRenderer>();
  if (renderer && MainMat) renderer->Material = MainMat;
  // Unscaled, so the punch also plays while game time stands still.
  host::TweenPunchScale(*object, host::Vec3(0.1f), PunchSeconds, 1, 1).Unscaled();
}

// A replacement inherits its predecessor's place. Otherwise the basic gun takes the first socket
// even if it is occupied, and other guns take the first empty one. With two sockets and the basic
// gun mounted, the next gun gets the second socket, and the one after that hangs on the model's
// root.
host::SceneObject& PlayerUnitVisual::GetGunSocket(std::string_view InUID, const GunVisual* InOldGun) {
  if (InOldGun) return *InOldGun->Object().Parent();
  for (host::SceneObject* socket : GunSockets) {
    if (InUID == Constants::Weapon::GUN || socket->Children().empty()) return *socket;
  }
  return Object();
}

// Growing

void PlayerUnitVisual::SetNewScale() {
  constexpr float PunchDelay = 0.2f;
  const CombatGameStateController* run = TheGameMode::Run();
  // This must precede the punch, since it kills every tween on the object. Outside a run the level
  // counts as 0.
  SetScaleForLevel(run ? run->State->LevelProgress.CurrentLevel : 0);
  host::TweenPunchScale(Object(), host::Vec3(0.5f), PunchSeconds, 1, 1).Delayed(PunchDelay).OnStart([this] {
    PlayLvlUpVFX();
  });
}

void PlayerUnitVisual::SetScaleForLevel(int InLevel) {
  // A punch still running would go on writing the scale over the new one.
  host::KillTweens(Object());
  float scale = Configs::GetLvlUpScale(InLevel);
  // A configured 0.005 is replaced by 1, so a bad entry cannot make the hero vanish.
  if (scale < 0.01f) {
    host::LogError("New scale is too small!");
    scale = 1;
  }
  Object().SetLocalScale(scale);
}

void PlayerUnitVisual::PlayLvlUpVFX() {
  host::SceneObject* effect = TheObjectPool::Get(Constants::PoolObjects::VFX::LVL_UP, Object().Position());
  if (!effect) return;
  // Its local scale is left alone. The pool keeps that, so a change would add up from one use to the next.
  effect->SetParent(&Object(), host::EKeep::Local);
  effect->SetLocalPosition(host::Vec3(0));
  effect->SetLocalRotation(host::NoRotation);
}

void PlayerUnitVisual::ReturnLvlUpVFX() {
  // Under a hidden hero its lifetime stands still, and with a replaced one it would be lost to its pool.
  for (host::SceneObject* child : std::vector(Object().Children())) {
    if (child->GetComponent<PoolObject>()) ExtensionMethods::CustomDestroy(child);
  }
}

// Dying

void PlayerUnitVisual::HandleDeath() {
  if (WheelTrails) WheelTrails->SetActive(false);
  ExplosionTween();
}

void PlayerUnitVisual::ExplosionTween() {
  if (ExplosionHelper) ExplosionHelper->Explosion(RotatedCockpit, GVisuals);
}

void PlayerUnitVisual::Revive() {
  if (ExplosionHelper) ExplosionHelper->Revive();
  if (WheelTrails) WheelTrails->SetActive(true);
}

void PlayerUnitVisual::DisableAllExposiveParts() {
  // Parts are put back first, while the guns among them still exist.
  if (ExplosionHelper) ExplosionHelper->ClearExplInfos(true);
  for (const auto& [uid, gun] : GVisuals) {
    if (gun) ExtensionMethods::CustomDestroy(gun->Object());
  }
  GVisuals.clear();
}
