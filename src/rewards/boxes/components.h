#pragma once

namespace host {
class ComponentTypes;
}

/// Adds the gacha and loot-box components to those that templates may name.
void RegisterBoxesComponents(host::ComponentTypes& InTypes);
