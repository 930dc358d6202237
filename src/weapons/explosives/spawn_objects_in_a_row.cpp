/*
 * BeginPlay fixes the direction and the length of the row, and a task then sets off the explosions
 * one by one, each after a delay.
 */
#include "weapons/explosives/spawn_objects_in_a_row.h"

#include "combat/units/unit.h"
#include "host/core/fields.h"
#include "shell/the_game_mode.h"
#include "weapons/parts/spawn_trigger_attrib_mf_with_combines.h"

void SpawnObjectsInARow::Describe(host::Fields& InFields) {
  CombatBPBase::Describe(InFields);
  InFields("DefaultSpawnAmount", DefaultSpawnAmount);
  InFields("MaxSpawnAmount", MaxSpawnAmount);
  InFields("SpawnStep", SpawnStep);
  InFields("SpawnDelay", SpawnDelay);
}

void SpawnObjectsInARow::BeginPlay(Unit* InInstigator) {
  MyUnit = InInstigator;
  // Stops a row left from an earlier use, so that two don't run at once.
  Row.Stop();
  SpawnComp = RequirePart<SpawnTriggerAttribMFWithCombines>();
  if (!MyUnit || !SpawnComp) return;
  FormDamage(SpawnComp);
  Row = SpawnTask(MyUnit->VisualFrontDirection(), GetAmountForLevel(GetAbilityLevel()));
}

int SpawnObjectsInARow::GetAmountForLevel(int InLevel) const {
  // With the default fields, level 2 gives 3 explosions, and level 7 gives 8, cut to 5.
  return glm::clamp(InLevel + DefaultSpawnAmount, 1, MaxSpawnAmount);
}

host::Task SpawnObjectsInARow::SpawnTask(host::Vec2 InDirection, int InAmount) {
  // Counts from 1 to keep the first explosion off the object itself: a step of 3 puts them 3, 6
  // and 9 units away.
  for (int i = 1; i <= InAmount; ++i) {
    co_await host::Delay(SpawnDelay, TheGameMode::GetCancellationToken());
    SpawnComp->SpawnPlease(Object().Position() + host::OnGround(InDirection) * (i * SpawnStep));
  }
}
