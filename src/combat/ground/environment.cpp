/*
 * Passes the run's start and end on to the ground builder, if its object has one.
 */
#include "combat/ground/environment.h"

#include "host/scene/scene_object.h"

void Environment::OnCreate() { IEBuilder = Object().GetComponent<InfiniteEnvironmentBuilder>(); }

void Environment::BeginPlay() {
  if (IEBuilder) IEBuilder->BeginPlay();
}

void Environment::EndPlay() {
  if (IEBuilder) IEBuilder->EndPlay();
}
