/*
 * Plays loot boxes through their life against a simulated clock and an enciphered saved row. The
 * fixture writes a small layout and gacha content, and Begin spawns a controller with the test's
 * listeners attached. Tests then act on slots, move Now by hand, and compare the slots in memory
 * with those that Load reads back from the host store. That store carries state from one
 * controller to the next, so a test that needs a particular saved row has to write it before
 * Begin. The listeners' counters and rewards show what the controller announced.
 */
#include "framework/persistence/persistence.h"
#include "framework/persistence/xor_encryption.h"
#include "host/core/clock.h"
#include "host/services/store.h"
#include "rewards/boxes/gacha.h"
#include "rewards/boxes/loot_box_controller.h"
#include "rewards/components.h"
#include "support/host_test.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using EState = FLootBox::EState;

// Four slots: a supply box in slot 0, two that come up empty, and a fixed box in slot 3. A new
// player's store leaves slot 3 empty as well, which is why three slots are free at first;
// CHEST_STAR appears there once a saved row is loaded.
constexpr std::string_view DefaultSlots = R"({"UID": "SUPPLY_FREE"}, null, {"UID": ""}, {"UID": "CHEST_STAR"})";

/// A slot as the test sees it.
struct SlotView {
  std::string UID;
  EState State = EState::NONE;
  int Amount = 0;

  bool operator==(const SlotView&) const = default;
  // GoogleTest prints a mismatch through this operator, so a failure names the box and its state
  // instead of dumping bytes.
  friend std::ostream& operator<<(std::ostream& InStream, const SlotView& InSlot) {
    return InStream << InSlot.UID << " " << host::NameOf(InSlot.State) << " " << InSlot.Amount;
  }
};

struct Reward {
  std::string UID;
  int Amount = 0;
  std::vector<Item> Items;

  bool operator==(const Reward&) const = default;
};

Item Coins(int InAmount) { return {"Resource", "SOFT", InAmount}; }

class LootBoxes : public HostTest {
 protected:
  LootBoxes() {
    // Spawn finds components by the names in its JSON, so they have to be registered before a test
    // calls Begin.
    RegisterRewardsComponents(Settings.Components);
    // One entry with equal lower and upper amounts leaves the draw a single outcome, 10 SOFT. That
    // is what lets the tests state rewards exactly.
    WriteContent("gacha.json", R"({"Boxes": [{"BoxUID": "COINS", "RewardsList": [
      {"Item": {"Type": "Resource", "UID": "SOFT", "Amount": 10, "MaxAmount": 10}, "Weight": 1}]}]})");
    WriteLayout(DefaultSlots);
  }

  /// Supply boxes take 600 s and give 2 rewards unless told otherwise, ordinary ones 600 s and 3 hours.
  void WriteLayout(std::string_view InSlots, int InSupplySeconds = 600, int InSupplyRewards = 2) {
    // InSlots is spliced into the JSON array as it stands, so it must be a comma-separated list
    // without brackets. The limit of one opening box is what the limit tests lean on. States are
    // written by name here, while the saved row holds them as numbers.
    WriteContent("loot.json", R"({"StoreSettings": {"Slots": [)" + std::string(InSlots) +
                                  R"(], "SimultaneousOpeningBoxesCount": 1}, "LootBoxes": [
      {"UID": "SUPPLY_FREE", "OpenConditions": {"MaxAmount": )" +
                                  std::to_string(InSupplySeconds) + R"(}, "GACHAuid": "COINS", "RewardAmount": )" +
                                  std::to_string(InSupplyRewards) +
                                  R"(},
      {"UID": "CHEST_WOOD", "OpenConditions": {"MaxAmount": 600}, "GACHAuid": "COINS", "RewardAmount": 3},
      {"UID": "CHEST_GOLD", "OpenConditions": {"MaxAmount": 10800}, "GACHAuid": "COINS", "RewardAmount": 1},
      {"UID": "CHEST_STAR", "OpenConditions": {"MaxAmount": 30}, "GACHAuid": "COINS", "State": "IDLE"}
    ], "GACHAData": "gacha.json"})");
  }

  /// A controller that has begun play, with the test listening.
  LootBoxController& Begin(std::string_view InData = "loot.json") {
    auto& boxes = *Spawn(R"({"components": {"Gacha": {}, "LootBoxController": {"Data": ")" + std::string(InData) +
                         R"(", "GACHA": "."}}})")
                       .GetComponent<LootBoxController>();
    // The listeners go on before BeginPlay, because the init event is raised during it: a listener
    // added later would leave Inits at 0. Begin does not reset the counters, so a second call in
    // one test adds to them.
    boxes.EventOnInitDone.Add(CountInits);
    boxes.EventOnUpdate.Add(CountUpdates);
    boxes.EventOnLootBoxOpenReward.Add(KeepRewards);
    boxes.BeginPlay();
    return boxes;
  }

  // Works on the live store and on the one Load returns, so both can be held against the same
  // expectation. An empty slot becomes a default SlotView, with no UID, state NONE and amount 0.
  static std::vector<SlotView> SlotsOf(const FLootBoxStore& InStore) {
    std::vector<SlotView> slots;
    for (const std::optional<FLootBox>& box : InStore.Slots)
      slots.push_back(box ? SlotView{box->UID, box->State, box->OpenConditions.Amount} : SlotView());
    return slots;
  }

  /// Puts a box into the first free slot and starts it.
  static int StartBox(LootBoxController& InBoxes, std::string_view InUID) {
    const int slot = InBoxes.AddBox(InUID);
    // The first action takes the box from NEW to IDLE, the second from IDLE to OPENING. If the
    // opening limit is reached, the second is refused and the box stays IDLE, but its slot is
    // returned all the same.
    InBoxes.BoxAction(slot, 0);
    InBoxes.BoxAction(slot, 0);
    return slot;
  }

  int Inits = 0;
  int Updates = 0;
  std::vector<Reward> Rewards;

 private:
  // The listeners are declared after the counters and Rewards, so they are destroyed first and
  // cannot outlive what they write to.
  host::Listener<const FLootBoxStore&> CountInits{[this](const FLootBoxStore&) { ++Inits; }};
  host::Listener<const FLootBoxStore&> CountUpdates{[this](const FLootBoxStore&) { ++Updates; }};
  host::Listener<const FLootBox&, int, const std::vector<Item>&> KeepRewards{
      [this](const FLootBox& InBox, int InAmount, const std::vector<Item>& InItems) {
        // The UID and items are copied, since a received box has left its slot by the time a test
        // looks at the reward.
        Rewards.push_back({InBox.UID, InAmount, InItems});
      }};
};

// A new player need not wait for the first supply box: it starts with its 600 s already counted.
// Opening it pays out and starts the next wait at once, in the same slot.
TEST_F(LootBoxes, ANewPlayersSupplyBoxIsReadyAndStartsAgainOnceOpened) {
  LootBoxController& boxes = Begin();
  EXPECT_THAT(TakeWarnings(), ElementsAre("Init new Loot boxes store for player!"));
  EXPECT_EQ(Inits, 1);
  // The fixed slot, like the others, starts empty.
  EXPECT_THAT(SlotsOf(*boxes.PlayerBoxes),
              ElementsAre(SlotView{"SUPPLY_FREE", EState::READY_TO_OPEN, 600}, SlotView(), SlotView(), SlotView()));
  EXPECT_EQ(boxes.FreeSlotsAmount(), 3);

  boxes.BoxAction(0, 0);
  // The 1 is the number of boxes opened; the two items come from RewardAmount 2, one draw of 10
  // for each.
  EXPECT_THAT(Rewards, ElementsAre(Reward{"SUPPLY_FREE", 1, {Coins(10), Coins(10)}}));
  const FLootBox& supply = *boxes.GetMyBox(0);
  // Read through Load, so the restarted timer is shown to be in the saved row and not just in
  // memory.
  EXPECT_EQ(SlotsOf(*boxes.Load())[0], (SlotView{"SUPPLY_FREE", EState::OPENING, 0}));
  EXPECT_EQ(supply.TimeLabel, Now);
  // With false the supply box is counted; with true it is left out, which is how it stays clear of
  // the opening limit.
  EXPECT_EQ(boxes.OpeningBoxAmount(false), 1);
  EXPECT_EQ(boxes.OpeningBoxAmount(true), 0);
}

TEST_F(LootBoxes, TheRowIsSavedEncipheredWithItsStatesAsNumbers) {
  Begin();
  const std::optional<std::string> saved =
      XOREncryption::Decrypt(host::Store::Get().GetString("LootBoxesKey_cr"), Persistence::CryptoKey());
  // The literal fixes the field names, their order, null for an empty slot and the state numbers,
  // here 4 for READY_TO_OPEN. Renumbering the states would give rows already saved another
  // meaning. The time label lies 600 s before the test's noon, which is why the box counts as
  // full.
  EXPECT_EQ(saved,
            R"({"Slots":[{"UID":"SUPPLY_FREE","OpenConditions":{"Type":"","UID":"","Amount":600,"MaxAmount":600},)"
            R"("GACHAuid":"COINS","State":4,"TimeLabel":"2030-06-15T11:50:00.000Z","RewardAmount":2},null,null,null],)"
            R"("SimultaneousOpeningBoxesCount":1})");
}

TEST_F(LootBoxes, AReceivedBoxGoesFromNewToOpenedAndLeavesItsSlot) {
  LootBoxController& boxes = Begin();
  // The lower-case UID finds CHEST_WOOD, so the lookup ignores case, and the box keeps the
  // spelling of the layout. Slot 1 is the first empty one.
  const int slot = boxes.AddBox("chest_wood");
  ASSERT_EQ(slot, 1);
  // Checks memory and the saved row after every step, so a transition that forgets to save fails
  // at the step where it happens.
  const auto stateIs = [&](SlotView InExpected) {
    EXPECT_EQ(SlotsOf(*boxes.PlayerBoxes)[slot], InExpected);
    EXPECT_EQ(SlotsOf(*boxes.Load())[slot], InExpected) << "saved";
  };
  stateIs({"CHEST_WOOD", EState::NEW, 0});

  boxes.BoxAction(slot, 0);
  stateIs({"CHEST_WOOD", EState::IDLE, 0});
  const int updates = Updates;
  boxes.SpeedUp(slot, 100);
  EXPECT_EQ(Updates, updates) << "a box that has not started has no timer to shorten";

  boxes.BoxAction(slot, 0);
  stateIs({"CHEST_WOOD", EState::OPENING, 0});
  // On an opening box the second argument is seconds to skip: 0 + 590 = 590 of 600.
  boxes.BoxAction(slot, 590);
  stateIs({"CHEST_WOOD", EState::OPENING, 590});
  Now += 10s;
  // The recount from the clock has to keep the skipped time: 590 s skipped and 10 s passed make
  // 600 of 600. Were the skip held in Amount alone, the recount would bring it back to 10.
  boxes.UpdateBoxTimer(*boxes.GetMyBox(slot));
  stateIs({"CHEST_WOOD", EState::READY_TO_OPEN, 600});

  boxes.BoxAction(slot, 0);
  // Three draws of 10 for RewardAmount 3. Unlike the supply box, a received box then leaves its
  // slot empty.
  EXPECT_THAT(Rewards, ElementsAre(Reward{"CHEST_WOOD", 1, std::vector(3, Coins(10))}));
  stateIs({});
  EXPECT_EQ(boxes.FreeSlotsAmount(), 3);

  // A box that is in no slot opens as many times as asked, and changes no slot.
  const FLootBox gift{.UID = "GIFT", .GACHAuid = "COINS", .RewardAmount = 2};
  // Two boxes with RewardAmount 2 give four items, reported in one event whose amount is 2.
  boxes.OpenBox(&gift, 2);
  // A null box is passed over: the last reward below is still the gift's.
  boxes.OpenBox(nullptr, 2);
  EXPECT_EQ(Rewards.back(), (Reward{"GIFT", 2, std::vector(4, Coins(10))}));
  EXPECT_EQ(boxes.FreeSlotsAmount(), 3);
}

TEST_F(LootBoxes, ATimerRoundsItsSecondsHalfToEven) {
  struct Case {
    host::TimeSpan Elapsed;
    int Amount;
    EState State;
  };
  LootBoxController& boxes = Begin();
  // Halves go to the even neighbour: 599.5 becomes 600 and 598.5 becomes 598. The state follows
  // the rounded number, so a box is ready half a second early at 599.5. A clock set back gives a
  // negative amount, -1.5 to -2, which is kept and not raised to 0.
  for (const Case& c : {Case{599500ms, 600, EState::READY_TO_OPEN},
                        {598500ms, 598, EState::OPENING},
                        {600499ms, 600, EState::READY_TO_OPEN},
                        {-1500ms, -2, EState::OPENING}}) {
    const int slot = StartBox(boxes, "CHEST_WOOD");
    Now += c.Elapsed;
    boxes.UpdateBoxTimer(*boxes.GetMyBox(slot));
    EXPECT_EQ(SlotsOf(*boxes.PlayerBoxes)[slot], (SlotView{"CHEST_WOOD", c.State, c.Amount}))
        << c.Elapsed.count() << " ms";
    // Makes room for the next case. The box of the 598.5 s case is still opening and would fill
    // the limit of one, so the next box would never start.
    boxes.RemoveBoxFromSlot(slot);
  }
}

TEST_F(LootBoxes, OnlySoManyReceivedBoxesOpenAtOnceButSupplyBoxesAlways) {
  LootBoxController& boxes = Begin();
  StartBox(boxes, "CHEST_WOOD");
  EXPECT_TRUE(boxes.OpeningLimitReached());
  // The second box is added and made IDLE, but its start is refused with an error.
  const int second = StartBox(boxes, "CHEST_GOLD");
  EXPECT_THAT(TakeErrors(), ElementsAre("Simultaneous opening boxes limit reached!"));
  EXPECT_EQ(boxes.GetMyBox(second)->State, EState::IDLE);

  // The supply box was ready, so this pays out and starts it again although the limit is already
  // reached. The count of 2 below is CHEST_WOOD and the supply box.
  boxes.OpenSlot(0);
  EXPECT_EQ(boxes.GetMyBox(0)->State, EState::OPENING);
  EXPECT_EQ(boxes.OpeningBoxAmount(false), 2);
}

TEST_F(LootBoxes, AfterARestartTwoHoursLaterTheFirstTickCatchesUp) {
  {
    LootBoxController& boxes = Begin();
    StartBox(boxes, "CHEST_GOLD");
    // A single action leaves this box IDLE, so the restart has a box whose timer must not run.
    boxes.BoxAction(boxes.AddBox("CHEST_WOOD"), 0);
    boxes.OpenSlot(0);
    // Drops the warning about the new store, so that the empty list checked after the restart
    // speaks for the second launch alone.
    TakeWarnings();
  }
  Restart();
  Now += 2h;
  LootBoxController& boxes = Begin();
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  // Switching the tick on counts the timers at once; no frame is stepped before the slots are
  // compared. Two hours are 7200 s: past the supply box's 600, where the amount is not capped, but
  // short of CHEST_GOLD's 10800.
  boxes.ToggleTickCoroutine(true);
  EXPECT_THAT(
      SlotsOf(*boxes.PlayerBoxes),
      ElementsAre(SlotView{"SUPPLY_FREE", EState::READY_TO_OPEN, 7200}, SlotView{"CHEST_GOLD", EState::OPENING, 7200},
                  SlotView{"CHEST_WOOD", EState::IDLE, 0}, SlotView{"CHEST_STAR", EState::IDLE, 0}));

  Advance(1.5f);
  // One more recount falls within the 1.5 s, about a second after the first: 7200 + 1 = 7201.
  EXPECT_EQ(boxes.GetMyBox(1)->OpenConditions.Amount, 7201);
}

TEST_F(LootBoxes, ALoadRetimesSupplyBoxesEmptiesMisplacedOnesAndResetsFixedSlots) {
  // Five slots, with supply boxes in 0 and 2. The second layout also has five, since a row of
  // another length would be replaced as a whole and nothing of it could be compared.
  WriteLayout(R"({"UID": "SUPPLY_FREE"}, null, {"UID": "SUPPLY_FREE"}, {"UID": "CHEST_STAR"}, null)");
  Restart();
  {
    LootBoxController& boxes = Begin();
    boxes.OpenSlot(0);
    Now += 100s;
    boxes.UpdateBoxTimer(*boxes.GetMyBox(0));
    EXPECT_EQ(boxes.AddBox("CHEST_GOLD"), 1);
    // Slot 2 holds the second supply box, so the next free one is 3, the fixed slot that starts
    // empty for a new player.
    EXPECT_EQ(boxes.AddBox("CHEST_WOOD"), 3);
    TakeWarnings();
  }
  WriteLayout(R"({"UID": "SUPPLY_FREE"}, null, null, {"UID": "CHEST_STAR"}, {"UID": "SUPPLY_FREE"})", 900, 4);
  Restart();
  LootBoxController& boxes = Begin();
  // Slot 0 keeps its 100 s and CHEST_GOLD stays. The supply box in slot 2 is removed, because the
  // layout no longer has one there. CHEST_WOOD gives way to the fixed box in slot 3. Slot 4 gets a
  // supply box that starts from 0 instead of being ready.
  EXPECT_THAT(
      SlotsOf(*boxes.PlayerBoxes),
      ElementsAre(SlotView{"SUPPLY_FREE", EState::OPENING, 100}, SlotView{"CHEST_GOLD", EState::NEW, 0}, SlotView(),
                  SlotView{"CHEST_STAR", EState::IDLE, 0}, SlotView{"SUPPLY_FREE", EState::OPENING, 0}));
  // Progress comes from the saved row, but the duration and reward amount come from the layout, so
  // new content reaches boxes already running.
  EXPECT_EQ(boxes.GetMyBox(0)->OpenConditions.MaxAmount, 900);
  EXPECT_EQ(boxes.GetMyBox(0)->RewardAmount, 4);
  EXPECT_EQ(boxes.GetMyBox(4)->TimeLabel, Now);
}

TEST_F(LootBoxes, ASavedRowOfTheWrongShapeCountsAsNone) {
  // The rows are properly enciphered, so what fails is the reading of the JSON and not the
  // deciphering.
  const auto save = [](std::string_view InJson) {
    host::Store::Get().SetString("LootBoxesKey_cr", XOREncryption::Encrypt(InJson, Persistence::CryptoKey()));
  };
  // In turn: an array for the object, a number for the slots, a number for a UID, a time that
  // cannot be read, and text cut off in the middle. The row is saved again for each, as every
  // Begin leaves a new store behind.
  for (const char* stored : {"[1, 2]", R"({"Slots": 4})", R"({"Slots": [null, null, {"UID": 5}, null]})",
                             R"({"Slots": [null, null, null, {"TimeLabel": "noon"}]})", R"({"Slots": [null, )"}) {
    save(stored);
    const LootBoxController& boxes = Begin();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LootBoxesKey"))) << stored;
    EXPECT_THAT(TakeWarnings(), ElementsAre("Init new Loot boxes store for player!")) << stored;
    EXPECT_EQ(SlotsOf(*boxes.PlayerBoxes)[0], (SlotView{"SUPPLY_FREE", EState::READY_TO_OPEN, 600})) << stored;
  }

  // A row of another length is sound, but no longer fits: it is replaced too.
  save(R"({"Slots": [{"UID": "CHEST_WOOD", "State": 3}], "SimultaneousOpeningBoxesCount": 5})");
  const LootBoxController& boxes = Begin();
  EXPECT_THAT(TakeWarnings(), ElementsAre("Init new Loot boxes store for player!"));
  EXPECT_EQ(boxes.PlayerBoxes->Slots.size(), 4);
  // The saved count of 5 goes with the rest of the row; the layout's 1 applies.
  EXPECT_EQ(boxes.PlayerBoxes->SimultaneousOpeningBoxesCount, 1);
}

TEST_F(LootBoxes, ABoxInAStateOfNoKnownNumberDoesNothingWhileTheOthersRunOn) {
  // State 3 is OPENING, 1 is NEW, and 9 belongs to no state. Fields left out, such as CHEST_GOLD's
  // time label, do not make the row unreadable.
  constexpr std::string_view Saved = R"({"Slots": [
    {"UID": "SUPPLY_FREE", "OpenConditions": {"MaxAmount": 600}, "GACHAuid": "COINS", "State": 3,
     "TimeLabel": "2030-06-15T11:50:00.000Z", "RewardAmount": 2},
    {"UID": "CHEST_WOOD", "OpenConditions": {"MaxAmount": 600}, "GACHAuid": "COINS", "State": 9,
     "TimeLabel": "2030-06-15T11:50:00.000Z", "RewardAmount": 3},
    {"UID": "CHEST_GOLD", "OpenConditions": {"MaxAmount": 600}, "GACHAuid": "COINS", "State": 1}, null]})";
  host::Store::Get().SetString("LootBoxesKey_cr", XOREncryption::Encrypt(Saved, Persistence::CryptoKey()));
  LootBoxController& boxes = Begin();
  boxes.ToggleTickCoroutine(true);
  const auto unknown = static_cast<EState>(9);
  // The supply box is counted up to 600 and becomes ready. The box in state 9 has the same time
  // label but stays at 0, as the tick counts opening boxes.
  EXPECT_THAT(SlotsOf(*boxes.PlayerBoxes),
              ElementsAre(SlotView{"SUPPLY_FREE", EState::READY_TO_OPEN, 600}, SlotView{"CHEST_WOOD", unknown, 0},
                          SlotView{"CHEST_GOLD", EState::NEW, 0}, SlotView{"CHEST_STAR", EState::IDLE, 0}));

  const int updates = Updates;
  boxes.BoxAction(1, 100);
  EXPECT_EQ(Updates, updates);
  EXPECT_THAT(Rewards, IsEmpty());

  // It is no opening box, so the limit of one still lets another start.
  boxes.BoxAction(2, 0);
  boxes.BoxAction(2, 0);
  boxes.BoxAction(0, 0);
  EXPECT_THAT(Rewards, ElementsAre(Reward{"SUPPLY_FREE", 1, {Coins(10), Coins(10)}}));
  // The unknown number is written back as 9, so saving the other slots does not change that box.
  EXPECT_THAT(SlotsOf(*boxes.Load()),
              ElementsAre(SlotView{"SUPPLY_FREE", EState::OPENING, 0}, SlotView{"CHEST_WOOD", unknown, 0},
                          SlotView{"CHEST_GOLD", EState::OPENING, 0}, SlotView{"CHEST_STAR", EState::IDLE, 0}));
}

TEST_F(LootBoxes, AMistakenCallIsLoggedAndChangesNothing) {
  LootBoxController& boxes = Begin();
  const std::string saved = host::Store::Get().GetString("LootBoxesKey_cr");
  const int updates = Updates;
  struct Case {
    std::function<void()> Call;
    std::vector<std::string> Errors;
  };
  // Slots run from 0 to 3, so 4 is the first index past the end. A call that looks up its slot
  // through GetMyBox logs that error first and then its own, as for slot 7; the order is part of
  // the check.
  const Case cases[] = {
      {[&] { EXPECT_EQ(boxes.AddBox("CHEST_NONE"), -1); }, {"Unable to find loot box by UID: CHEST_NONE"}},
      {[&] { EXPECT_EQ(boxes.AddBox(""), -1); }, {"Unable to find loot box by UID: "}},
      {[&] { EXPECT_EQ(boxes.GetMyBox(4), nullptr); }, {"GetMyBox -> Bad Parameters!"}},
      {[&] { EXPECT_EQ(boxes.GetMyBox(-1), nullptr); }, {"GetMyBox -> Bad Parameters!"}},
      {[&] { boxes.StartOpen(1); }, {"Unablet o fidn box in slot! 1"}},
      {[&] { boxes.StartOpen(7); }, {"GetMyBox -> Bad Parameters!", "Unablet o fidn box in slot! 7"}},
      {[&] { boxes.RemoveBoxFromSlot(4); }, {"GetMyBox -> Bad Parameters!"}},
      {[&] {
         // Slots 1 to 3 are empty, and these calls pass over an empty slot without logging, unlike
         // StartOpen.
         boxes.OpenSlot(1);
         boxes.SpeedUp(2, 10);
         boxes.SetIdle(3);
         boxes.BoxAction(1, 10);
       },
       {}},
  };
  for (const Case& c : cases) {
    c.Call();
    EXPECT_EQ(TakeErrors(), c.Errors);
  }
  EXPECT_EQ(Updates, updates);
  EXPECT_EQ(host::Store::Get().GetString("LootBoxesKey_cr"), saved);
  EXPECT_THAT(Rewards, IsEmpty());

  // Filling the slots comes last, because it does change the saved row compared above.
  for (int slot : {1, 2, 3}) EXPECT_EQ(boxes.AddBox("CHEST_WOOD"), slot);
  EXPECT_EQ(boxes.AddBox("CHEST_WOOD"), -1);
  EXPECT_THAT(TakeErrors(), ElementsAre("There is no free slot!"));
  EXPECT_EQ(boxes.FreeSlotIndex(), -1);
}

TEST_F(LootBoxes, TheTickRunsOnScaledTimeUntilItsObjectIsDeactivated) {
  LootBoxController& boxes = Begin();
  boxes.OpenSlot(0);
  boxes.ToggleTickCoroutine(true);
  // The second switch-on is refused with an error, so there are never two ticks at once.
  boxes.ToggleTickCoroutine(true);
  EXPECT_THAT(TakeErrors(), ElementsAre("Tick Coroutine is already running!"));

  host::Clock::Get().TimeScale = 0;
  // Ten minutes are the full 600 s, so the box is due. With time scaled to 0 the tick's wait does
  // not pass, and the state stays as it was until the scale is 1 again.
  Now += 10min;
  Step(120);
  EXPECT_EQ(boxes.GetMyBox(0)->State, EState::OPENING);
  host::Clock::Get().TimeScale = 1;
  Advance(1.1f);
  EXPECT_EQ(boxes.GetMyBox(0)->State, EState::READY_TO_OPEN);

  boxes.Object().SetActive(false);
  // Deactivating the object has already ended the tick, so switching it off is an error.
  // Activating the object does not bring it back, which is why it can be switched on below without
  // a complaint.
  boxes.ToggleTickCoroutine(false);
  EXPECT_THAT(TakeErrors(), ElementsAre("Unable to stop coroutine: Tick Coroutine is not running!"));
  boxes.Object().SetActive(true);
  boxes.ToggleTickCoroutine(true);
  boxes.ToggleTickCoroutine(false);
  EXPECT_THAT(TakeErrors(), IsEmpty());

  // Destroyed, it ticks no more.
  boxes.ToggleTickCoroutine(true);
  // The tick is still running here, and the frames after this must not reach the destroyed
  // component. From here on, boxes must not be used.
  boxes.Object().Destroy();
  Step(120);
}

class ShippedLootBoxes : public LootBoxes {
 protected:
  ShippedLootBoxes() { UseShippedContent(); }
};

TEST_F(ShippedLootBoxes, TheExampleOpensItsSupplyBoxAndItsMultiBox) {
  LootBoxController& boxes = Begin("rewards/boxes/loot_boxes.json");
  TakeWarnings();
  boxes.OpenSlot(0);
  ASSERT_EQ(Rewards.size(), 1);
  EXPECT_EQ(Rewards[0].Items.size(), 2);
  EXPECT_EQ(boxes.AddBox("CHEST_GOLD"), 1);

  const std::vector<Item> starter = boxes.GACHA->OpenMultiBox("STARTER");
  // The number of items may vary with the draw, so its bounds are checked and not an exact count.
  EXPECT_GE(starter.size(), 3);
  EXPECT_LE(starter.size(), 4);
}

}  // namespace
