#pragma once

#include "host/core/math.h"

class PlayerUnit;

/// The way that a careful player would steer now, judging by what is on the screen: away from enemies, shots and
/// obstacles, towards pickups, and no farther from the fight than the guns reach. Zero stands still.
host::Vec2 ChooseKitingDirection(const PlayerUnit& InHero);
