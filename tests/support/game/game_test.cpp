/*
 * Runs the game's rules on a real engine with the small test tables in front of the shipped
 * content. The constructor only fills the settings, Launch builds the engine from them and waits
 * for the lobby, and the other helpers act on the running game through its own controllers. A
 * table therefore has to be written before Launch.
 */
#include "support/game/game_test.h"

#include <stdexcept>

#include "abilities/triggers/trigger_2d_attribute_modifier.h"
#include "app/component_list.h"
#include "weapons/combat_bp_base.h"

namespace {

/// The simplest weapon: a burst of damage on its owner's nearest enemy.
class TestShot : public CombatBPBase {
  void BeginPlay(Unit* InInstigator) override {
    CombatBPBase::BeginPlay(InInstigator);
    // The object is moved before its trigger starts, so the burst begins at the enemy. The owner
    // must have a nearest enemy by then.
    Object().SetPosition(MyUnit->NearestEnemy->Position());
    Object().GetComponent<Trigger2DAttributeModifier>()->BeginPlay(MyUnit->GetDamageAttributeModifiers());
  }
};

}  // namespace

GameTest::GameTest() {
  Settings.ContentFolders.emplace_back(GAME_TEST_CONTENT);
  UseShippedContent();
  Settings.Components = AllComponents();
  // The assignment above replaces the whole list, so the test's own component is added after it.
  Settings.Components.Add<TestShot>();
}

void GameTest::Launch() {
  Restart();
  host::Scene::Get().Load("Game");
  // The logged errors go into the exception, which tells why the lobby was not reached.
  if (!StepUntil([] { return TheGameMode::InLobby(); }, 1))
    throw std::runtime_error(fmt::format("{}", fmt::join(TakeErrors(), "\n")));
  Step();
}

void GameTest::LaunchWith(std::string_view InTable, std::string_view InText) {
  WriteContent(fmt::format("tables/{}.json", InTable), InText);
  Launch();
}

void GameTest::StartRun() {
  Mode().Combat();
  Step(2);
}

void GameTest::ReturnToLobby() {
  if (!Combat().IsOver()) Combat().CombatExit();
  // The extra tenth of a second is six frames, so rounding cannot end the wait before the result
  // is due.
  Advance(Combat().CombatOverDelayInSec + 0.1f);
  Mode().Lobby();
  Step(2);
}

EnemyUnit& GameTest::SpawnEnemy(std::string_view InUID, host::Vec2 InPosition) {
  // The id must be in the unit table, since the entry is dereferenced unchecked.
  EnemyUnit& enemy = *Horde().SpawnEnemy(*Configs::I().Units->Get(InUID));
  enemy.Object().SetPosition(host::OnGround(InPosition));
  return enemy;
}

void GameTest::ChangeHealth(Unit& InUnit, float InChange) {
  InUnit.Attributes->ApplyAttributeModifier(AttributeModifier::AddHealth(InChange));
}

int GameTest::AmountOf(std::string_view InType, std::string_view InUID) {
  const Item* item = User().GetItem(InType, InUID);
  // An item that the profile does not hold counts as 0.
  return item ? item->Amount : 0;
}

std::vector<std::string> GameTest::PoolsInUse() {
  std::vector<std::string> tags;
  for (const TheObjectPool::Usage& pool : TheObjectPool::GetUsage()) {
    if (pool.InUse > 0) tags.push_back(pool.Tag);
  }
  return tags;
}
