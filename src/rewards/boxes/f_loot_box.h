#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/inventory/item.h"
#include "host/core/calendar.h"

namespace host {
class Fields;
}

/// One timed box: a kind from the configuration, or the player's own in a slot. Its timer counts in real time from
/// `TimeLabel`, so it runs on while the game is closed.
struct FLootBox {
  enum class EState { NONE = 0, NEW = 1, IDLE = 2, OPENING = 3, READY_TO_OPEN = 4 };

  /// The kind; an empty one stands for no box.
  std::string UID;
  /// `Amount`: whole seconds since the opening began. `MaxAmount`: the seconds that it takes.
  Item OpenConditions;
  /// The gacha box that gives the rewards.
  std::string GACHAuid;
  EState State = EState::NONE;
  /// When the opening began, in UTC; `host::NoDateTime` before that.
  host::DateTime TimeLabel = host::NoDateTime;
  /// How many rewards one opening draws.
  int RewardAmount = 0;

  static bool IsEmpty(const std::optional<FLootBox>& InBox) { return !InBox || InBox->UID.empty(); }

  /// The state is saved as its number; content may name it.
  void Describe(host::Fields& InFields);

  /// A supply box starts again after every opening and does not count against the opening limit.
  bool IsSupply() const;
};

/// The player's row of slots, as it is saved.
struct FLootBoxStore {
  /// One per slot, in order; none for an empty slot.
  std::vector<std::optional<FLootBox>> Slots;
  /// How many boxes other than supply boxes may be opening at once.
  int SimultaneousOpeningBoxesCount = 0;

  void Describe(host::Fields& InFields);
};
