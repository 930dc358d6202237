#pragma once

#include <vector>

#include "host/core/ref.h"

class CombatGameStateController;
class EnemyUnit;

/// Leaves the hero of a run unarmed and unhurt on a field where nothing else comes or lies, amid a spiral of basic
/// melee enemies, with its perception widened to hold them all. Gives the enemies, in the order of the spiral.
std::vector<host::Ref<EnemyUnit>> Besiege(CombatGameStateController& InRun, int InCount);
