#include "shell/profile/user_data.h"

#include "framework/inventory/trophy_road.h"
#include "framework/persistence/persistence.h"
#include "shell/config/configs.h"
#include "shell/constants.h"

namespace {

/// The lobby pays the road's unclaimed levels into the profile, and the profile's trophies move the road: read from
/// two moments, they would pay a level twice or never.
void RecoverWithTheRoad() {
  using Persistence::detail::ProblemReading;
  std::vector<Persistence::TiedValue> tied{
      {std::string(Constants::SaveKeys::UserData), ProblemReading<std::optional<UserData>>}};
  const Configs* configs = Configs::Find();
  if (configs && configs->TrophyRoad)
    tied.push_back({configs->TrophyRoad->SaveKey, ProblemReading<std::optional<TrophyRoad>>});
  Persistence::RecoverTogether(tied);
}

}  // namespace

UserData UserData::Load() {
  RecoverWithTheRoad();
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

// A profile without its inventory, say, is damaged and must not be taken for an empty one. Without its statistics it
// is read, inventory and all, and counts none.
void UserData::Describe(host::Fields& InFields) {
  InFields.Required("Created", Created);
  InFields.Required("LastOnline", LastOnline);
  InFields.Required("ActiveUnitID", ActiveUnitID);
  InFields.Required("Inv", Inv);
  InFields("Stats", Stats);
}
