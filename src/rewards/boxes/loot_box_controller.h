#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/inventory/item.h"
#include "host/core/event.h"
#include "host/core/task.h"
#include "host/scene/behaviour.h"
#include "rewards/boxes/f_loot_box.h"

class Gacha;
class LootBoxConfigSO;

/// The player's row of loot-box slots: boxes are received into free slots, opened a few at a time on real-time
/// timers, and finally opened for rewards, which only its event reports. Supply boxes keep their slot and start again
/// after every opening. The row is saved after every change.
///
/// Nothing runs by itself: the owner calls `BeginPlay`, and `ToggleTickCoroutine(true)` for the timers.
class LootBoxController : public host::Behaviour {
 public:
  using OnLootBoxUpdate = host::Event<const FLootBoxStore&>;
  /// The box, how many times it was opened, and the rewards, which are for the listener to grant.
  using OnLootBoxReward = host::Event<const FLootBox&, int, const std::vector<Item>&>;

  OnLootBoxUpdate EventOnInitDone;
  OnLootBoxUpdate EventOnUpdate;
  OnLootBoxReward EventOnLootBoxOpenReward;

  std::string SaveFileKey = "LootBoxesKey";
  const LootBoxConfigSO* Data = nullptr;
  host::Ref<Gacha> GACHA;

  /// None until `BeginPlay`.
  std::optional<FLootBoxStore> PlayerBoxes;

  void Describe(host::Fields& InFields) override;

  /// Builds the gacha and loads the player's slots, or gives a new player a fresh row.
  void BeginPlay();
  /// Starts or stops the timers' tick, once a second of scaled time. It also stops when the object is deactivated.
  void ToggleTickCoroutine(bool bNewTickFlag);

  /// The one button of a slot: whatever its box's state calls for. InAmount is the seconds of a speed-up.
  void BoxAction(int InSlotNum, int InAmount);
  /// Puts a box of that kind into the first free slot, and gives that slot; -1 when there is none.
  int AddBox(std::string_view InNewBoxUID);
  void StartOpen(int InSlotNum);
  void SetIdle(int InSlotNum);
  /// Takes that many seconds off a timer that has started.
  void SpeedUp(int InSlotNum, int InAmount);
  /// Reports the rewards. A supply box then starts again; any other leaves its slot.
  void OpenSlot(int InSlotNum);
  void RemoveBoxFromSlot(int InSlotNum);
  /// Reports InAmount openings' worth of rewards of a box that is in no slot. Nothing for no box.
  void OpenBox(const FLootBox* InBoxToOpen, int InAmount);

  /// Null for an empty slot, or for one that does not exist, which is an error.
  FLootBox* GetMyBox(int InSlotNum);
  /// -1 when no slot is free.
  int FreeSlotIndex() const;
  int FreeSlotsAmount() const;
  int OpeningBoxAmount(bool bExceptSupply) const;
  /// Whether another box that is not a supply box would be over the limit.
  bool OpeningLimitReached() const;

  /// Sets the elapsed seconds from the box's start, and marks it ready once they reach its length.
  void UpdateBoxTimer(FLootBox& InBox);
  /// Reports the slots and saves them.
  void UpdateEvent();
  void Save() const;
  /// None when nothing is saved, or what is saved cannot be read.
  std::optional<FLootBoxStore> Load() const;

 private:
  static constexpr float TickIntervalInSeconds = 1;

  void InitPlayerBoxes();
  FLootBoxStore NewStore() const;
  void ReconcileSlot(const std::optional<FLootBox>& InSetting, std::optional<FLootBox>& InOutBox) const;
  host::Routine Ticking();
  std::optional<FLootBox>* SlotAt(int InSlotNum);
  std::vector<Item> DrawRewards(std::string_view InGachaUID, int InAmount) const;

  std::optional<host::Routine> TickCoroutine;
};
