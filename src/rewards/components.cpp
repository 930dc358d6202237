#include "rewards/components.h"

#include "host/scene/component_types.h"
#include "rewards/bases/a_cloud_service.h"
#include "rewards/boxes/gacha.h"
#include "rewards/boxes/loot_box_controller.h"
#include "rewards/server/server_connection.h"
#include "rewards/server/stats.h"
#include "rewards/tasks/a_task_master.h"

void RegisterRewardsComponents(host::ComponentTypes& InTypes) {
  InTypes.Add<Gacha, LootBoxController, ATaskMaster, ServerConnection, Stats, ACloudService>();
}
