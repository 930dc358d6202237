#pragma once

#include <optional>
#include <string>

#include "framework/inventory/f_stats.h"
#include "framework/inventory/item_store.h"
#include "host/core/calendar.h"

/// All that is saved of a player, as one record. Its times are UTC.
struct UserData {
  host::DateTime Created = host::NoDateTime;
  host::DateTime LastOnline = host::NoDateTime;
  std::string ActiveUnitID;
  ItemStore Inv;
  /// None in a profile that lost them: then no statistic counts.
  std::optional<FStats> Stats;

  /// The stored profile, or else a new one. It comes from the moment that the trophy road comes from.
  static UserData Load();
  /// With the starting inventory. It is not saved yet.
  static UserData New();

  void Describe(host::Fields& InFields);
};
