/*
 * Declares the single entry point for registering the UI's component types.
 */
#pragma once

namespace host {
class ComponentTypes;
}

void RegisterUIComponents(host::ComponentTypes& InTypes);
