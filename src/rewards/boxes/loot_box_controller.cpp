/*
 * Runs the player's row of timed boxes, from restoring it to handing out rewards. `BeginPlay`
 * fills `PlayerBoxes`, and until then the slot methods find no box. A box goes from `NEW` through
 * `IDLE` and `OPENING` to `READY_TO_OPEN`, mostly by way of `BoxAction`. Changes end in
 * `UpdateEvent`, which tells the listeners and then saves. Time is worked out from `TimeLabel`, so
 * the ticking, which has to be switched on through `ToggleTickCoroutine`, merely refreshes it.
 * Rewards leave through `EventOnLootBoxOpenReward`; nothing here adds them to an inventory.
 */
#include "rewards/boxes/loot_box_controller.h"

#include <algorithm>

#include "framework/core/saturate.h"
#include "framework/persistence/persistence.h"
#include "host/core/calendar.h"
#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/core/math.h"
#include "rewards/boxes/gacha.h"
#include "rewards/boxes/loot_box_config_so.h"

namespace {

using EState = FLootBox::EState;

host::DateTime UtcNow() { return host::Calendar::Get().UtcNow(); }

bool IsSupplyBox(const std::optional<FLootBox>& InBox) { return InBox && InBox->IsSupply(); }

}  // namespace

void LootBoxController::Describe(host::Fields& InFields) {
  InFields("SaveFileKey", SaveFileKey);
  InFields.Required("Data", Data);
  InFields.Required("GACHA", GACHA);
}

void LootBoxController::BeginPlay() {
  // `InitPlayerBoxes` and its helpers use `Data` without testing it, so they must not run when
  // this check fails.
  if (!Data || !GACHA) return host::LogError("Loot boxes need their configuration and a gacha!");
  GACHA->Init(Data->GACHAData);
  InitPlayerBoxes();
}

void LootBoxController::ToggleTickCoroutine(bool bNewTickFlag) {
  const bool bRunning = TickCoroutine && TickCoroutine->IsRunning();
  if (bNewTickFlag) {
    if (bRunning) return host::LogError("Tick Coroutine is already running!");
    TickCoroutine = Ticking();
  } else {
    if (!bRunning) return host::LogError("Unable to stop coroutine: Tick Coroutine is not running!");
    TickCoroutine->Stop();
    TickCoroutine.reset();
  }
}

// Does whatever the box's state calls for next. `InAmount` matters only while the box is opening,
// when it is the seconds to skip.
void LootBoxController::BoxAction(int InSlotNum, int InAmount) {
  FLootBox* box = GetMyBox(InSlotNum);
  if (!box) return;

  switch (box->State) {
    case EState::NEW:
      box->State = EState::IDLE;
      return UpdateEvent();
    case EState::IDLE:
      return StartOpen(InSlotNum);
    case EState::OPENING:
      return SpeedUp(InSlotNum, InAmount);
    case EState::READY_TO_OPEN:
      return OpenSlot(InSlotNum);
    case EState::NONE:
      return;
  }
}

int LootBoxController::AddBox(std::string_view InNewBoxUID) {
  const FLootBox* kind = Data ? Data->GetBox(InNewBoxUID) : nullptr;
  if (!kind) {
    host::LogError("Unable to find loot box by UID: {}", InNewBoxUID);
    return -1;
  }
  const int slot = FreeSlotIndex();
  if (slot < 0) {
    host::LogError("There is no free slot!");
    return -1;
  }

  // The slot gets its own copy of the kind, so its timer and state never touch the configuration.
  PlayerBoxes->Slots[slot].emplace(*kind).State = EState::NEW;
  UpdateEvent();
  return slot;
}

void LootBoxController::StartOpen(int InSlotNum) {
  FLootBox* box = GetMyBox(InSlotNum);
  if (!box) return host::LogError("Unablet o fidn box in slot! {}", InSlotNum);
  // With a limit of 1 and one ordinary box opening, a second is refused, but a supply box still
  // starts.
  if (!box->IsSupply() && OpeningLimitReached()) return host::LogError("Simultaneous opening boxes limit reached!");

  box->TimeLabel = UtcNow();
  box->OpenConditions.Amount = 0;
  box->State = EState::OPENING;
  UpdateEvent();
}

void LootBoxController::SetIdle(int InSlotNum) {
  FLootBox* box = GetMyBox(InSlotNum);
  if (!box) return;
  box->State = EState::IDLE;
  UpdateEvent();
}

void LootBoxController::SpeedUp(int InSlotNum, int InAmount) {
  FLootBox* box = GetMyBox(InSlotNum);
  if (!box || box->TimeLabel == host::NoDateTime) return;

  // Time is skipped by moving the start into the past: a box begun 600 seconds ago and sped up by
  // 1200 counts 1800 seconds.
  box->TimeLabel -= host::SpanOfSeconds(InAmount);
  // Refreshed at once, so that a finished box is ready without waiting for a tick.
  UpdateBoxTimer(*box);
  UpdateEvent();
}

// Draws the rewards and then empties the slot, or restarts it for a supply box. The state is not
// tested here; `BoxAction` comes here only for a box that is ready.
void LootBoxController::OpenSlot(int InSlotNum) {
  const FLootBox* box = GetMyBox(InSlotNum);
  if (!box) return;

  // A copy, since the listener may change the slots.
  const FLootBox opened = *box;
  EventOnLootBoxOpenReward.Raise(opened, 1, DrawRewards(opened.GACHAuid, opened.RewardAmount));
  if (!opened.IsSupply()) return RemoveBoxFromSlot(InSlotNum);

  // Looked up again, because a listener may have emptied the slot or replaced the row.
  FLootBox* supply = GetMyBox(InSlotNum);
  if (!supply) return;
  supply->OpenConditions.Amount = 0;
  supply->TimeLabel = host::NoDateTime;
  supply->State = EState::IDLE;
  StartOpen(InSlotNum);
}

void LootBoxController::RemoveBoxFromSlot(int InSlotNum) {
  std::optional<FLootBox>* slot = SlotAt(InSlotNum);
  if (!slot) return;
  slot->reset();
  UpdateEvent();
}

void LootBoxController::OpenBox(const FLootBox* InBoxToOpen, int InAmount) {
  if (!InBoxToOpen) return;
  const FLootBox opened = *InBoxToOpen;
  // Widened to 64 bits before multiplying, since the product of two large ints may not fit an int.
  // Opening 3 boxes of 2 rewards makes 6 draws.
  const int draws = Saturate(std::int64_t{InAmount} * opened.RewardAmount);
  EventOnLootBoxOpenReward.Raise(opened, InAmount, DrawRewards(opened.GACHAuid, draws));
}

// A slot number out of range is logged by `SlotAt`, while an empty slot gives null quietly. The
// pointer leads into the row, so it must not be kept across an event.
FLootBox* LootBoxController::GetMyBox(int InSlotNum) {
  std::optional<FLootBox>* slot = SlotAt(InSlotNum);
  return slot && !FLootBox::IsEmpty(*slot) ? &**slot : nullptr;
}

int LootBoxController::FreeSlotIndex() const {
  if (!PlayerBoxes) return -1;
  const auto free = std::ranges::find_if(PlayerBoxes->Slots, &FLootBox::IsEmpty);
  return free == PlayerBoxes->Slots.end() ? -1 : static_cast<int>(free - PlayerBoxes->Slots.begin());
}

int LootBoxController::FreeSlotsAmount() const {
  if (!PlayerBoxes) return 0;
  return static_cast<int>(std::ranges::count_if(PlayerBoxes->Slots, [](const auto& InBox) { return !InBox; }));
}

int LootBoxController::OpeningBoxAmount(bool bExceptSupply) const {
  if (!PlayerBoxes) return 0;
  return static_cast<int>(std::ranges::count_if(PlayerBoxes->Slots, [&](const std::optional<FLootBox>& InBox) {
    return !FLootBox::IsEmpty(InBox) && InBox->State == EState::OPENING && !(bExceptSupply && InBox->IsSupply());
  }));
}

bool LootBoxController::OpeningLimitReached() const {
  // Without a row the limit counts as reached, so nothing can start.
  return !PlayerBoxes || OpeningBoxAmount(true) >= PlayerBoxes->SimultaneousOpeningBoxesCount;
}

void LootBoxController::UpdateBoxTimer(FLootBox& InBox) {
  // Whole seconds, rounded as a float is, with halves to even.
  const auto elapsed = static_cast<float>(host::SecondsOf(UtcNow() - InBox.TimeLabel));
  // Set from the clock, not added up, so late or missed ticks lose no time. Through the rounding,
  // a 10-second box is ready at 9.5 seconds.
  InBox.OpenConditions.Amount = host::RoundToInt(elapsed);
  // An ordinary tick ends here, without an event or a save; the saved `TimeLabel` is enough to
  // restore the progress.
  if (InBox.OpenConditions.Amount < InBox.OpenConditions.MaxAmount) return;

  InBox.State = EState::READY_TO_OPEN;
  UpdateEvent();
}

void LootBoxController::UpdateEvent() {
  if (!PlayerBoxes) return;
  // Raised before saving, so that changes a listener makes to the row are saved too.
  EventOnUpdate.Raise(*PlayerBoxes);
  Save();
}

void LootBoxController::Save() const {
  if (PlayerBoxes) Persistence::SaveEncrypted(SaveFileKey, *PlayerBoxes);
}

std::optional<FLootBoxStore> LootBoxController::Load() const {
  return Persistence::GetEncrypted<std::optional<FLootBoxStore>>(SaveFileKey);
}

void LootBoxController::InitPlayerBoxes() {
  const std::vector<std::optional<FLootBox>>& settings = Data->StoreSettings.Slots;
  std::optional<FLootBoxStore> stored = Load();
  // A saved row is kept only if it has as many slots as the configuration. Changing that number
  // therefore replaces the player's whole row.
  if (stored && stored->Slots.size() == settings.size()) {
    PlayerBoxes = std::move(stored);
    for (std::size_t i = 0; i < settings.size(); ++i) ReconcileSlot(settings[i], PlayerBoxes->Slots[i]);
  } else {
    host::LogWarning("Init new Loot boxes store for player!");
    PlayerBoxes = NewStore();
    for (int i = 0; i < std::ssize(PlayerBoxes->Slots); ++i) {
      std::optional<FLootBox>& box = PlayerBoxes->Slots[i];
      if (!IsSupplyBox(box)) continue;
      // A new player's supply boxes are ready at once: the start is set to now and moved back by
      // the full time. It has to be set first, since `SpeedUp` ignores a box without one.
      box->TimeLabel = UtcNow();
      SpeedUp(i, box->OpenConditions.MaxAmount);
    }
  }
  // The configured limit replaces the saved one on every load.
  PlayerBoxes->SimultaneousOpeningBoxesCount = Data->StoreSettings.SimultaneousOpeningBoxesCount;
  EventOnInitDone.Raise(*PlayerBoxes);

  for (int i = 0; i < std::ssize(PlayerBoxes->Slots); ++i) {
    const std::optional<FLootBox>& box = PlayerBoxes->Slots[i];
    // Supply boxes need no tap to start; those already opening or ready are left as they are.
    if (IsSupplyBox(box) && (box->State == EState::NONE || box->State == EState::IDLE)) StartOpen(i);
  }
  // Needed even after the loop, since `StartOpen` saves only when some supply box was started.
  Save();
}

FLootBoxStore LootBoxController::NewStore() const {
  FLootBoxStore store;
  for (const std::optional<FLootBox>& setting : Data->StoreSettings.Slots) {
    // A fixed slot starts empty, and so does one whose kind is unknown.
    const FLootBox* kind = IsSupplyBox(setting) ? Data->GetBox(setting->UID) : nullptr;
    store.Slots.push_back(kind ? std::optional(*kind) : std::nullopt);
  }
  return store;
}

void LootBoxController::ReconcileSlot(const std::optional<FLootBox>& InSetting,
                                      std::optional<FLootBox>& InOutBox) const {
  // A slot for received boxes keeps what the player has, except a supply box left from when the
  // slot was set up for one.
  if (FLootBox::IsEmpty(InSetting)) {
    if (IsSupplyBox(InOutBox)) InOutBox.reset();
    return;
  }

  const FLootBox* kind = Data->GetBox(InSetting->UID);
  if (!kind) return;
  if (!InOutBox || !InSetting->IsSupply()) {
    // A fixed slot is thus reset to its kind on every load.
    InOutBox = *kind;
  } else if (InOutBox->IsSupply()) {
    // The configuration may have changed the timer, but the time already spent stays.
    const int elapsed = InOutBox->OpenConditions.Amount;
    // Brings the kind's own `Amount` along, hence the copy taken before: 50 of 100 seconds becomes
    // 50 of 80 when the timer is shortened to 80.
    InOutBox->OpenConditions = kind->OpenConditions;
    InOutBox->OpenConditions.Amount = elapsed;
    InOutBox->RewardAmount = kind->RewardAmount;
  }
}

host::Routine LootBoxController::Ticking() {
  while (true) {
    // The row and its size are read anew at each step, because `UpdateBoxTimer` may raise an event
    // whose listener changes them.
    for (int i = 0; PlayerBoxes && i < std::ssize(PlayerBoxes->Slots); ++i) {
      std::optional<FLootBox>& box = PlayerBoxes->Slots[i];
      if (!FLootBox::IsEmpty(box) && box->State == EState::OPENING) UpdateBoxTimer(*box);
    }
    co_await host::Delay(TickIntervalInSeconds);
  }
}

std::optional<FLootBox>* LootBoxController::SlotAt(int InSlotNum) {
  if (!PlayerBoxes || InSlotNum < 0 || InSlotNum >= std::ssize(PlayerBoxes->Slots)) {
    host::LogError("GetMyBox -> Bad Parameters!");
    return nullptr;
  }
  return &PlayerBoxes->Slots[InSlotNum];
}

std::vector<Item> LootBoxController::DrawRewards(std::string_view InGachaUID, int InAmount) const {
  if (!GACHA) return {};
  // An unknown gacha box gives an empty list, so the reward event is still raised, with nothing in
  // it.
  return GACHA->OpenBox(InGachaUID, InAmount).value_or(std::vector<Item>());
}
