#pragma once

#include "host/scene/behaviour.h"

/// Marks the circle with which the hero collects pickups.
class PickupTrigger : public host::Behaviour {};

/// Marks the trigger by which the ground knows where the hero is.
class PlayerEnvironmentBuilderTrigger : public host::Behaviour {};
