#pragma once

namespace host {
class ComponentTypes;
}

/// Adds the ability system's components to those that templates may name.
void RegisterAbilitiesComponents(host::ComponentTypes& InTypes);
