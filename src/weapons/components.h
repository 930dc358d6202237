/*
 * Lets a caller register the weapon components without including their headers.
 */
#pragma once

namespace host {
class ComponentTypes;
}

void RegisterWeaponsComponents(host::ComponentTypes& InTypes);
