/*
 * Kills the game at random moments while it earns and spends, then checks that the profile on disk
 * still adds up. Each round forks a child that plays in the lobby until SIGKILL, and the parent
 * then opens a session on the same data folder and compares what is held with what is due. Parent
 * and child do not hold sessions at once, since the parent's end before the fork and begin after
 * the child is gone. The data folder and the last trophy count carry over from round to round.
 */
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <thread>

#include "framework/inventory/item.h"
#include "framework/inventory/item_store.h"
#include "framework/inventory/trophy_road.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/core/text.h"
#include "playtest/commands/arguments.h"
#include "playtest/commands/commands.h"
#include "playtest/driver/bot.h"
#include "playtest/driver/session.h"
#include "shell/config/configs.h"
#include "shell/config/lobby_upgrades_config.h"
#include "shell/config/start_config.h"
#include "shell/constants.h"
#include "shell/lobby/lobby_game_state_controller.h"
#include "shell/lobby/trophy_road_controller.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"

// Pays the profile a fixed number of coins with every trophy, so that its books must balance however it was stopped.

namespace {

using namespace Constants::Inventory;

constexpr int CoinsPerTrophy = 10;

int AmountOf(std::string_view InType, std::string_view InUID) {
  const Item* item = TheGameMode::Profile()->GetItem(InType, InUID);
  return item ? item->Amount : 0;
}

/// Says on InReadyPipe when it has begun.
[[noreturn]] void EarnAndSpend(const SessionSettings& InSettings, int InReadyPipe) {
  constexpr int Trophies = 25;
  Session game(InSettings);
  Bot bot(Bot::EStyle::idle, InSettings.Seed);
  game.ReachLobby();
  close(InReadyPipe);
  for (;; game.Step()) {
    bot.Act();
    if (!bot.IsDoneInLobby()) continue;
    // 250 coins and 25 trophies are paid in the same pass, between two steps. BalanceTheBooks
    // derives the coins due from the trophies held, so a profile saved with one and not the other
    // would show as an error.
    TheGameMode::Profile()->AddItem({Type_Resource, UID_SOFT, Trophies * CoinsPerTrophy});
    TheGameMode::Profile()->AddItem({Type_Resource, UID_TROPHY_ROAD, Trophies});
    TheGameMode::InLobby()->TrophyRoad->RefreshRoutine();
    // A new bot goes through the lobby again, to claim and spend what was just paid in.
    bot = Bot(Bot::EStyle::idle, InSettings.Seed);
  }
}

void KillInMidPlay(const SessionSettings& InSettings, std::chrono::microseconds InAfter) {
  int ready[2];
  const pid_t child = pipe(ready) == 0 ? fork() : -1;
  if (child < 0) throw std::runtime_error("Cannot start a process");
  if (child == 0) EarnAndSpend(InSettings, ready[1]);

  // The read below sees the end of the pipe only when no write end is open, so the parent gives up
  // its own copy first. The child writes nothing: its close, or its death, makes read return 0.
  close(ready[1]);
  char nothing = 0;
  if (read(ready[0], &nothing, 1) == 0) std::this_thread::sleep_for(InAfter);
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
    throw std::runtime_error("The game ended before it was killed");
}

/// Logs an error for each item of which the profile holds more or less than it has earned and not spent.
void BalanceTheBooks() {
  const Configs& configs = Configs::I();
  const TrophyRoad& road = *TheGameMode::InLobby()->TrophyRoad->Data;
  ItemStore due;
  due.Add(configs.Start->InitialInventory);
  due.Add({Type_Resource, UID_SOFT, AmountOf(Type_Resource, UID_TROPHY_ROAD) * CoinsPerTrophy});
  for (int level = 1; const Item* reward = road.GetRewardItem(level); ++level) {
    // With CurrentLevel 5 and levels 4 and 5 unclaimed, levels 1 to 3 count. An unclaimed reward
    // is still entered, with 0, so that an item held without its claim is noticed.
    const bool bClaimed = level <= road.CurrentLevel && std::ranges::count(road.UnclaimedReward, level) == 0;
    due.Add({reward->Type, reward->UID, bClaimed ? reward->Amount : 0});
  }
  for (const auto& upgrade : configs.LobbyUpgrades->Data) {
    // An upgrade held at level 2 has cost UpCost at 0 plus UpCost at 1.
    for (int level = 0; level < AmountOf(Type_Upgrade, upgrade.ItemUID); ++level) {
      due.Add({Type_Resource, UID_SOFT, -host::RoundToInt(upgrade.UpCost.Value(static_cast<float>(level)))});
    }
  }
  for (const auto& [type, items] : due.Data) {
    for (const auto& [uid, item] : items) {
      // Upgrades and trophies are what the sums start from, so they are taken as held and not
      // checked.
      const bool bFollows = type != Type_Upgrade && uid != UID_TROPHY_ROAD;
      if (bFollows && AmountOf(type, uid) != item.Amount)
        host::LogError("{}: {} are held and {} are due", uid, AmountOf(type, uid), item.Amount);
    }
  }
}

}  // namespace

int Kill(Arguments& InArguments) {
  SessionSettings settings = InArguments.TakeSessionSettings();
  const int times = InArguments.TakeNumber("--times", 200);
  InArguments.RefuseTheRest();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("rivetstorm-" + host::NewGuid());
  settings.DataFolder = folder;

  host::RandomGenerator moments(settings.Seed);
  int errors = 0, trophies = 0, profiles = 0;
  for (int i = 0; i < times; ++i) {
    if (trophies == 0) {
      Session first(settings);
      first.ReachLobby();
      TheGameMode::Profile()->UpdateIntStat(Constants::UserStats::TotalCombats, 1);  // The shop opens after a run.
    }
    KillInMidPlay(settings, std::chrono::microseconds(moments.Int(0, 60'000)));

    Session restarted(settings);
    restarted.ReachLobby();
    const int held = AmountOf(Type_Resource, UID_TROPHY_ROAD);
    // Nothing here spends trophies, so fewer than after the last round means that saved progress
    // is gone. A combat count of 0 means that the profile began anew.
    if (held < trophies || QUAXStatics::UserStat(Constants::UserStats::TotalCombats) == 0)
      host::LogError("The profile is lost");
    BalanceTheBooks();
    errors += restarted.ErrorCount;
    trophies = held;

    // At the road's end there is nothing more to claim, so a new profile takes over.
    const TrophyRoad& road = *TheGameMode::InLobby()->TrophyRoad->Data;
    if (!road.GetRewardItem(road.CurrentLevel)) {
      // The new folder lies inside the first, so that one remove_all clears them all.
      settings.DataFolder = folder / std::to_string(++profiles);
      trophies = 0;
    }
  }
  std::filesystem::remove_all(folder);
  fmt::print("{{\"kills\":{},\"roads_finished\":{},\"errors\":{}}}\n", times, profiles, errors);
  return errors;
}
