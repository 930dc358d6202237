/*
 * Hands both box components to the type registry in a single call.
 */
#include "rewards/boxes/components.h"

#include "host/scene/component_types.h"
#include "rewards/boxes/gacha.h"
#include "rewards/boxes/loot_box_controller.h"

void RegisterBoxesComponents(host::ComponentTypes& InTypes) { InTypes.Add<Gacha, LootBoxController>(); }
