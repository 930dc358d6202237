/*
 * Takes experience pickups through three stages, each with its own container: SpawnedXP while they
 * wait, IntermidiateContainer while they rise and PickedUp while they fly. A touch or
 * CollectAllCurrentXP starts the rise, the end of the rise calls TakeOff, and Tick moves the
 * fliers and lands those whose time is up. Experience is added on landing, not on touch. Tick has
 * to be called from outside with the player's current position, for without it nothing flies or
 * lands.
 */
#include "combat/pickups/experience_pickups_controller.h"

#include <algorithm>
#include <utility>

#include "combat/pickups/pickup.h"
#include "combat/player/combat_player_controller.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "framework/core/extension_methods.h"
#include "framework/pool/the_object_pool.h"
#include "host/core/clock.h"
#include "host/core/fields.h"
#include "host/core/random.h"
#include "host/tween/tween.h"
#include "shell/the_game_mode.h"

namespace {

constexpr float ShortestFlight = 0.1f;
constexpr float LongestFlight = 3;
/// The z to which a touched pickup rises.
constexpr float LiftHeight = -3;

void HandBack(Pickup* InPickup) {
  if (InPickup) ExtensionMethods::CustomDestroy(InPickup->Object());
}

}  // namespace

void ExperiencePickupsController::Describe(host::Fields& InFields) {
  InFields("XPFlySpeed", XPFlySpeed);
  InFields("AnimLenght", AnimLenght);
  InFields("XPObjectsLimit", XPObjectsLimit);
  InFields("XPRotation", XPRotation);
}

void ExperiencePickupsController::BeginPlay() {
  SpawnedXP.clear();
  IntermidiateContainer.clear();
  PickedUp.clear();
  SetEnabled(true);
}

void ExperiencePickupsController::EndPlay() {
  SetEnabled(false);
  // Walks a copy, because DestroyPickup erases from SpawnedXP.
  for (Pickup* pickup : host::Set<host::Ref<Pickup>>(SpawnedXP)) {
    if (pickup) DestroyPickup(*pickup);
  }
  // Pickups already touched go back without giving their experience.
  for (Pickup* pickup : std::exchange(IntermidiateContainer, {})) HandBack(pickup);
  for (const Flight& flight : std::exchange(PickedUp, {})) HandBack(flight.Flier);
}

void ExperiencePickupsController::SpawnXPPickup(const host::Vec3& InSpawnPos) {
  // Only waiting pickups count towards the limit, so those that rise or fly leave room for new
  // ones.
  if (ActiveXPAmount() >= XPObjectsLimit) return;
  const host::SceneObject* object = TheObjectPool::Get(Constants::PoolObjects::XPPickup, InSpawnPos);
  Pickup* pickup = object ? object->GetComponent<Pickup>() : nullptr;
  if (!pickup) return;
  SpawnedXP.insert(pickup);
  pickup->EventOnPickup.Add(this, &ExperiencePickupsController::XPOnEventOnPickup);
}

void ExperiencePickupsController::SpawnPickupsAroundThePos(const host::Vec3& InCenter, int InAmount) {
  host::Random& random = host::Random::Get();
  for (int i = 0; i < InAmount; ++i) {
    const auto ring = static_cast<float>(random.Int(3, 5));
    // Each one must still pass the limit, so fewer than InAmount may appear.
    SpawnXPPickup(InCenter + host::OnGround(random.Direction() * ring));
  }
}

void ExperiencePickupsController::CollectAllCurrentXP() {
  for (Pickup* pickup : host::Set<host::Ref<Pickup>>(SpawnedXP)) XPOnEventOnPickup(*pickup);
}

void ExperiencePickupsController::DestroyPickup(Pickup& InPickup) {
  if (StopWaiting(InPickup)) HandBack(&InPickup);
}

bool ExperiencePickupsController::StopWaiting(Pickup& InPickup) {
  // Without this, a reused pickup would carry the old subscription into its next spawn.
  InPickup.EventOnPickup.Remove(this, &ExperiencePickupsController::XPOnEventOnPickup);
  return SpawnedXP.erase(&InPickup) > 0;
}

void ExperiencePickupsController::XPOnEventOnPickup(Pickup& InPickup) {
  // Lets a pickup through only once, so a second report of the same touch cannot start another
  // flight.
  if (!StopWaiting(InPickup)) return;
  IntermidiateContainer.emplace_back(&InPickup);

  host::SceneObject& object = InPickup.Object();
  const PlayerUnit* player = TheGameMode::Player();
  const float distance = player ? glm::distance(player->Position(), object.Position()) : 0;
  // At speed 5, a distance of 10 takes 2 seconds, 0.2 is raised from 0.04 to 0.1, and 40 is cut
  // from 8 to 3. A speed of zero or less gets the longest flight and avoids the division.
  const float seconds =
      XPFlySpeed > 0 ? std::clamp(distance / XPFlySpeed, ShortestFlight, LongestFlight) : LongestFlight;

  const auto angle = [] { return static_cast<float>(host::Random::Get().Int(-180, 180)); };
  // Comes before the new tweens, which it would otherwise stop as well.
  InPickup.StopTweens();
  host::TweenRotation(object, {angle(), angle(), angle()}, AnimLenght);
  // A pickup that is handed back stops its tweens, so this never reaches its next use.
  host::TweenPosition(object, host::EAxis::Z, LiftHeight, AnimLenght)
      .OnComplete([self = host::Ref(this), &InPickup, seconds] {
        if (self) self->TakeOff(InPickup, seconds);
      });
}

void ExperiencePickupsController::TakeOff(Pickup& InPickup, float InFlightSeconds) {
  std::erase(IntermidiateContainer, host::Ref(&InPickup));
  PickedUp.push_back({&InPickup, InPickup.Object().Position(), InFlightSeconds});
}

void ExperiencePickupsController::Tick(const host::Vec3& InPlayerPos, float InDeltaTime) {
  for (Flight& flight : PickedUp) {
    flight.Elapsed += InDeltaTime;
    // The start is fixed but the target is where the player is now, so the flier homes in. After
    // 0.5 of 2 seconds it is a quarter of the way there.
    flight.Flier->Object().SetPosition(host::Lerp(flight.Start, InPlayerPos, flight.Elapsed / flight.Seconds));
  }
  // Kept out of the loop above, because it erases from PickedUp.
  LandArrivals();

  if (host::IsZero(XPRotation)) return;
  for (Pickup* pickup : SpawnedXP) pickup->Object().Rotate(XPRotation * InDeltaTime);
}

void ExperiencePickupsController::LandArrivals() {
  // An arrival may bring a level, whose offer pauses the game. The others wait, lest a second offer replace it.
  while (host::Clock::Get().TimeScale > 0) {
    const auto arrival =
        std::ranges::find_if(PickedUp, [](const Flight& InFlight) { return InFlight.Elapsed >= InFlight.Seconds; });
    if (arrival == PickedUp.end()) return;

    Pickup* pickup = arrival->Flier;
    // Unlisted before AddXP, so that whatever the new experience sets off no longer finds this
    // pickup among the fliers.
    PickedUp.erase(arrival);
    const CombatGameStateController* run = TheGameMode::Run();
    if (run && IsActiveAndEnabled()) run->PlayerCtr->AddXP(1);
    HandBack(pickup);
  }
}
