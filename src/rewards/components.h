#pragma once

namespace host {
class ComponentTypes;
}

/// Adds the reward modules' components to those that templates may name. A game that uses the modules calls it
/// beside the framework's.
void RegisterRewardsComponents(host::ComponentTypes& InTypes);
