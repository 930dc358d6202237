/*
 * Brings the root of the tuning into being from its prefab, binds its tables by name and reads the
 * hero's scale from a curve.
 */
#include "shell/config/configs.h"

#include "host/scene/assets.h"

host::Task Configs::Load() {
  if (co_await host::Instantiate(AddressablePrefabPath)) host::LogWarning("Configs are loaded!");
}

// `Exist` is asked first, because `I` would make an empty root.
float Configs::GetLvlUpScale(int InLevel) { return Exist() ? I().LvlUpCurve.Evaluate(static_cast<float>(InLevel)) : 1; }

void Configs::Describe(host::Fields& InFields) {
  InFields.Required("Start", Start);
  InFields.Required("Abilities", Abilities);
  InFields.Required("AbilitiesSelection", AbilitiesSelection);
  InFields.Required("Combat", Combat);
  InFields.Required("Units", Units);
  InFields.Required("Pickups", Pickups);
  InFields.Required("TrophyRoad", TrophyRoad);
  InFields.Required("LobbyUpgrades", LobbyUpgrades);
  InFields.Required("LvlUpCurve", LvlUpCurve);
}
