#pragma once

namespace host {
class ComponentTypes;
}

/// Adds the run's components to those that templates may name.
void RegisterCombatComponents(host::ComponentTypes& InTypes);
