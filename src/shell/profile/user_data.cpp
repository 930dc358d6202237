#include "shell/profile/user_data.h"

#include "framework/persistence/persistence.h"
#include "shell/config/configs.h"
#include "shell/constants.h"

UserData UserData::Load() {
  auto stored = Persistence::GetEncrypted<std::optional<UserData>>(Constants::SaveKeys::UserData);
  if (!stored) return New();
  host::LogWarning("User data loaded!");
  return std::move(*stored);
}

UserData UserData::New() {
  host::LogWarning("New user!");
  UserData data;
  if (const Configs* configs = Configs::Find()) data.Inv.Add(configs->Start->InitialInventory);
  data.ActiveUnitID = Constants::Inventory::DEFAULT_CHAR;
  data.Created = data.LastOnline = host::Calendar::Get().UtcNow();
  data.Stats = FStats::New();
  return data;
}

// A profile always holds all five: one without its inventory, say, is damaged and must not be taken for an empty one.
void UserData::Describe(host::Fields& InFields) {
  InFields.Required("Created", Created);
  InFields.Required("LastOnline", LastOnline);
  InFields.Required("ActiveUnitID", ActiveUnitID);
  InFields.Required("Inv", Inv);
  InFields.Required("Stats", Stats);
}
