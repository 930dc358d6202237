#pragma once

namespace host {
class ComponentTypes;
}

/// Adds the framework's components to those that templates may name.
void RegisterFrameworkComponents(host::ComponentTypes& InTypes);
