#pragma once

namespace host {
class ComponentTypes;
}

/// Adds the shell's components to those that templates may name.
void RegisterShellComponents(host::ComponentTypes& InTypes);
