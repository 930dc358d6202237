/*
 * Places a ground block at the GridPos that its owner has set, listens to its centre trigger while
 * it is in play, and reshuffles its obstacles on enabling.
 */
#include "combat/ground/environment_block.h"

#include "host/core/fields.h"
#include "host/core/random.h"
#include "host/scene/scene_object.h"

void EnvironmentBlock::Describe(host::Fields& InFields) {
  InFields("Obstacles", Obstacles);
  InFields.Required("CenterTrigger", CenterTrigger);
}

void EnvironmentBlock::BeginPlay() {
  Object().SetPosition(host::OnGround(GridPos));
  ToggleSubsToTriggerEvents(true);
  CenterTrigger->Object().SetActive(true);
  Object().SetActive(true);
}

void EnvironmentBlock::EndPlay() {
  ToggleSubsToTriggerEvents(false);
  CenterTrigger->Object().SetActive(false);
  Object().SetActive(false);
}

void EnvironmentBlock::OnEnable() {
  constexpr int Reach = 8;
  const auto draw = [](int InMin, int InMax) { return static_cast<float>(host::Random::Get().Int(InMin, InMax)); };

  // Quarter turns keep the square's edges in line with its neighbours. A draw of 3 gives 270
  // degrees.
  Object().SetLocalEuler({0, 0, 90 * draw(0, 4)});
  for (host::SceneObject* obstacle : Obstacles) {
    const bool bShown = draw(0, 2) == 1;
    if (bShown) {
      // The position is local, so obstacles turn with the block. A hidden one keeps its old place.
      obstacle->SetLocalPosition({draw(-Reach, Reach), draw(-Reach, Reach), 0});
      obstacle->SetLocalEuler({180, 0, draw(0, 360)});
    }
    obstacle->SetActive(bShown);
  }
}

void EnvironmentBlock::ToggleSubsToTriggerEvents(bool bSubs) {
  CenterTrigger->EventOnSideTrigger.Toggle(bSubs, this, &EnvironmentBlock::TrigOnEventOnSideTrigger);
}
