/*
 * Pairs a unit with its life token; once that is cancelled, Get returns null.
 */
#include "abilities/unit_set.h"

#include "combat/units/unit.h"

UnitLife::UnitLife(Unit& InUnit) : Target(&InUnit), Life(InUnit.LifeToken()) {}

Unit* UnitLife::Get() const { return Life.IsCancelled() ? nullptr : Target.Get(); }
