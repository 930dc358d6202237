#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "abilities/abilities_config.h"
#include "app/component_list.h"
#include "combat/pickups/combat_pickup_spawner.h"
#include "combat/visuals/unit_visual.h"
#include "framework/ui/ui_loader_between.h"
#include "host/core/screen.h"
#include "host/widgets/button.h"
#include "host/widgets/input/pointer_input.h"
#include "shell/config/units_config.h"
#include "shell/constants.h"
#include "shell/lobby/lobby_game_state_controller.h"
#include "support/game/game_test.h"
#include "ui/combat/ui_combat.h"
#include "ui/combat/ui_combat_end_panel.h"

namespace {

using EAttribute = Attribute::EType;
using EModifierType = AttributeModifier::EModifierType;
using testing::IsEmpty;

/// What an ability does, as its descriptions say, level by level.
enum class EDoes {
  Harm,      ///< Hurts, slows or pushes the enemies around.
  Times,     ///< Multiplies an attribute of the hero's.
  Plus,      ///< Adds to it.
  Becomes,   ///< Sets it.
  Enlarges,  ///< Multiplies the health maximum once more, and repairs in full.
  Repairs,   ///< Gives health each second.
  Luck,      ///< Grants one level of another ability.
};

struct Case {
  std::string_view UID;
  EDoes Does = EDoes::Harm;
  EAttribute Attribute = EAttribute::NONE;
  std::vector<float> ByLevel;
};

void PrintTo(const Case& InCase, std::ostream* OutStream) { *OutStream << InCase.UID; }

const std::vector<Case> Abilities{
    {"AB_GUN"},
    {"AB_MELEE"},
    {"AB_LASER"},
    {"AB_GRENADE"},
    {"AB_MORTAR"},
    {"AB_DRONE"},
    {"AB_SAW"},
    {"AB_DAMAGE_AURA"},
    {"AB_ORBIT"},
    {"AB_UFO"},
    {"AB_FORCE_PUSH"},
    {"AB_SLOW_AREA"},
    {"AB_FIRE_TRAIL"},
    {"AB_ICE_TRAIL"},
    {"AB_STOMP"},
    {"AB_METEOR"},
    {"AB_MINE"},
    {"AB_SHOCKWAVE"},
    {"AB_LIGHTNING"},
    {"AB_PET"},
    {"AB_DAMAGE", EDoes::Times, EAttribute::DAMAGE_MULTIPLIER, {1.15f, 1.3f, 1.45f, 1.6f, 1.75f}},
    {"AB_SPEED", EDoes::Times, EAttribute::SPEED, {1.08f, 1.16f, 1.24f, 1.32f, 1.4f}},
    {"AB_ARMOR", EDoes::Plus, EAttribute::ARMOR, {0.08f, 0.14f, 0.2f, 0.26f, 0.32f}},
    {"AB_CRIT", EDoes::Becomes, EAttribute::CRIT_CHANCE, {0.2f, 0.3f, 0.4f, 0.5f, 0.6f}},
    {"AB_MAGNET", EDoes::Times, EAttribute::PICKUP_RADIUS, {1.2f, 1.4f, 1.6f, 1.8f, 2}},
    {"AB_RANGE", EDoes::Times, EAttribute::RANGE, {1.15f, 1.3f, 1.45f, 1.6f, 1.75f}},
    {"AB_MAX_HEALTH", EDoes::Enlarges, EAttribute::HEALTH, {1.2f, 1.2f, 1.2f, 1.2f, 1.2f}},
    {"AB_REGEN", EDoes::Repairs, EAttribute::HEALTH, {0.5f, 1, 1.5f, 2, 3}},
    {"AB_LUCK", EDoes::Luck},
};

/// The shipped game from its loading scene on, with the player's thumb on the joystick.
class Arsenal : public HostTest, public testing::WithParamInterface<Case> {
 protected:
  /// The longest that a weapon may take to show itself in the crowd.
  static constexpr float LongestWait = 8;

  Arsenal() {
    UseShippedContent();
    Settings.Components = AllComponents();
  }

  void SetUp() override {
    Restart();
    host::Scene::Get().Load("Loading");
    ASSERT_TRUE(StepUntil(IsInLobby, 30));
  }

  static bool IsInLobby() { return TheGameMode::InLobby() && !host::Scene::Get().FindComponent<UILoaderBetween>(); }
  static CombatGameStateController& Run() { return *TheGameMode::Run(); }
  static CombatAbilitySystem& Side() { return *Run().AbilitySystem; }
  static PlayerUnit& Hero() { return *TheGameMode::Player(); }
  static float ValueOf(const Unit& InUnit, EAttribute InKind) { return InUnit.Attributes->GetAttributeValue(InKind); }

  static std::vector<const AbilityData*> LevelsOf(std::string_view InUID) {
    std::vector<const AbilityData*> levels;
    for (const AbilityData& row : Configs::I().Abilities->AllAbilities) {
      if (row.UID == InUID) levels.push_back(&row);
    }
    std::ranges::sort(levels, {}, &AbilityData::Level);
    return levels;
  }

  /// The first hero that may carry the ability.
  static void ChooseHeroFor(std::string_view InUID) {
    for (const UnitData& unit : Configs::I().Units->Data) {
      if (!unit.UID.starts_with("P_") || std::ranges::count(unit.ForbiddenAbilities, InUID) > 0) continue;
      TheGameMode::Profile()->AddItem({Constants::Inventory::Type_Unit, unit.UID, 1});
      TheGameMode::InLobby()->SwitchActiveUnitVisual(unit.UID);
      return;
    }
  }

  /// A run whose hero owns nothing and takes no harm, amid every kind of regular enemy, which take a long time to die.
  /// Nothing else comes.
  void StartRun() {
    TheGameMode::I().Combat();
    ASSERT_TRUE(StepUntil([] { return Hero().Visual.Get(); }));
    TheGameMode::CombatScreen()->ToggleAbilitySelectionPopup(false);
    Side().EndPlay();
    Side().BeginPlay(&Run(), HeroSide = {&Hero()});
    Run().PickupSpawner->OverallPickupsLimit = 0;
    Run().EnemiesController->DontSpawnDelayInSeconds = 1e6f;
    Hero().Attributes->ApplyAttributeModifier({EAttribute::ARMOR, EModifierType::SET, 1});

    constexpr float GoldenAngle = 2.39996f;
    int index = 0;
    for (int round = 0; round < 4; ++round) {
      for (const UnitData& kind : Configs::I().Units->Data) {
        if (!kind.UID.starts_with("E_")) continue;
        const float angle = GoldenAngle * static_cast<float>(index);
        const float distance = 2 + 0.25f * static_cast<float>(index++);
        EnemyUnit& enemy = *Run().EnemiesController->SpawnEnemy(kind);
        enemy.Object().SetPosition(Hero().Position() + distance * host::Vec3(std::cos(angle), std::sin(angle), 0));
        enemy.Attributes->ApplyAttributeModifier({EAttribute::HEALTH, EModifierType::SET, Tough});
        Speeds[&enemy] = ValueOf(enemy, EAttribute::SPEED);
      }
    }

    ThumbRest = host::Vec2(host::Screen::Get().Size) * host::Vec2(0.5f, 0.22f);
    host::PointerInput::Get().Press(SteeringThumb, ThumbRest);
  }

  /// Through the result panel, as a player leaves.
  void ReturnToLobby() {
    host::PointerInput::Get().Release(SteeringThumb, ThumbRest);
    if (!Run().IsOver()) Run().CombatExit();
    const host::SceneObject& button = TheGameMode::CombatScreen()->CombatEnd->ContinueButton->Object();
    std::optional<host::Vec2> point;
    ASSERT_TRUE(StepUntil([&] { return (point = host::PointerInput::PointToPress(button)).has_value(); }));
    host::PointerInput::Get().Press(TappingThumb, *point);
    host::PointerInput::Get().Release(TappingThumb, *point);
    ASSERT_TRUE(StepUntil(IsInLobby));
    Speeds.clear();
  }

  /// The hero runs in circles through the crowd.
  void Play(
      float InSeconds, const std::function<bool()>& InUntil = [] { return false; }) {
    for (int frame = 0; frame < host::RoundToInt(InSeconds / FrameSeconds) && !InUntil(); ++frame) {
      SteeringAngle += FrameSeconds * 1.5f;
      const host::Vec2 lean{std::cos(SteeringAngle), std::sin(SteeringAngle)};
      host::PointerInput::Get().Move(SteeringThumb, ThumbRest + lean * 60.f);
      Step();
    }
  }

  bool IsAnyEnemyHarmed() const {
    return std::ranges::any_of(Run().EnemiesController->Enemies, [&](Unit* InEnemy) {
      return ValueOf(*InEnemy, EAttribute::HEALTH) < Tough ||
             ValueOf(*InEnemy, EAttribute::SPEED) < Speeds.at(InEnemy) ||
             (InEnemy->Movement->Impulse.RemainedTime > 0 && InEnemy->Movement->Impulse.Magnitude > 0);
    });
  }

  /// How many of each of the ability's persistent effects are active.
  static std::vector<int> EffectsOf(const std::vector<const AbilityData*>& InLevels) {
    std::vector<int> amounts;
    for (const AbilityData* level : InLevels) {
      for (const std::string& effect : level->Effects) amounts.push_back(Side().GetEffectsAmount(effect));
    }
    return amounts;
  }

  /// The tags of the pools that have an object out.
  static std::vector<std::string> PoolsInUse() {
    std::vector<std::string> tags;
    for (const TheObjectPool::Usage& pool : TheObjectPool::GetUsage()) {
      if (pool.InUse > 0) tags.push_back(pool.Tag);
    }
    return tags;
  }

  /// Levels count from 1, so that a new ability counts too.
  static int LevelsOfOthers(std::string_view InUID) {
    int levels = 0;
    for (const AbilityUIDLevelpair& owned : Side().GetAbilities()) {
      if (owned.AbilityUID != InUID) levels += owned.Level + 1;
    }
    return levels;
  }

  /// Checks a passive at a level, against the hero as it was before the ability and just before the grant.
  void ExpectWhatItSays(const Case& InCase, int InLevel, float InUnowned, float InBeforeGrant, int InOthersBefore) {
    if (InCase.Does == EDoes::Harm) return;
    const float said = InCase.Does == EDoes::Luck ? 0 : InCase.ByLevel.at(InLevel);
    const float value = ValueOf(Hero(), InCase.Attribute);
    switch (InCase.Does) {
      case EDoes::Harm:
        return;
      case EDoes::Times:
        EXPECT_FLOAT_EQ(value, InUnowned * said);
        return;
      case EDoes::Plus:
        EXPECT_FLOAT_EQ(value, InUnowned + said);
        return;
      case EDoes::Becomes:
        EXPECT_FLOAT_EQ(value, said);
        return;
      case EDoes::Enlarges:
        EXPECT_FLOAT_EQ(Hero().Attributes->GetAttribute(EAttribute::HEALTH).MaxValue, InBeforeGrant * said);
        EXPECT_FLOAT_EQ(value, InBeforeGrant * said);
        return;
      case EDoes::Repairs: {
        // A hit a second, counted in ticks of the ability system.
        constexpr float Window = 5.5f, HitSeconds = 1.1f;
        const float half = Hero().Attributes->GetAttribute(EAttribute::HEALTH).MaxValue / 2;
        Hero().Attributes->ApplyAttributeModifier({EAttribute::HEALTH, EModifierType::SET, half});
        Play(Window);
        EXPECT_NEAR(ValueOf(Hero(), EAttribute::HEALTH) - half, said * Window, said * HitSeconds);
        return;
      }
      case EDoes::Luck:
        EXPECT_EQ(LevelsOfOthers(InCase.UID), InOthersBefore + 1);
        return;
    }
  }

  static constexpr float Tough = 1e6f;
  static constexpr int TappingThumb = 0;
  static constexpr int SteeringThumb = 1;

  UnitSet HeroSide;
  host::Map<host::Ref<Unit>, float> Speeds;
  host::Vec2 ThumbRest{0};
  float SteeringAngle = 0;
};

TEST_F(Arsenal, TheTableBelowHasEveryAbilityOfTheGame) {
  for (const AbilityData& row : Configs::I().Abilities->AllAbilities) {
    EXPECT_TRUE(std::ranges::count(Abilities, row.UID, &Case::UID) > 0) << row.UID;
  }
}

// Each level is granted in a run of its own, and then raised to the next. What the raise leaves behind must be what a
// grant of the next level leaves in a run of its own.
TEST_P(Arsenal, EveryLevelDoesWhatItSaysAndARaiseLeavesNothingOfTheLast) {
  const Case& c = GetParam();
  const std::vector<const AbilityData*> levels = LevelsOf(c.UID);
  ASSERT_FALSE(levels.empty());
  if (!c.ByLevel.empty()) ASSERT_EQ(c.ByLevel.size(), levels.size());

  std::optional<std::vector<int>> raised;
  for (const AbilityData* row : levels) {
    const int level = row->Level;
    SCOPED_TRACE(fmt::format("{} level {}", c.UID, level));
    ChooseHeroFor(c.UID);
    StartRun();
    const float unowned = ValueOf(Hero(), c.Attribute);
    int others = LevelsOfOthers(c.UID);
    Side().AddAbility({std::string(c.UID), level});
    if (c.Does == EDoes::Harm) {
      Play(LongestWait, [&] { return IsAnyEnemyHarmed(); });
      EXPECT_TRUE(IsAnyEnemyHarmed()) << "no enemy was hurt, slowed or pushed";
    } else {
      Play(0.5f);
      ExpectWhatItSays(c, level, unowned, unowned, others);
    }
    if (raised) EXPECT_EQ(*raised, EffectsOf(levels)) << "a raise to this level left effects of the last";
    raised.reset();

    if (row != levels.back()) {
      const std::vector<host::SceneObject*> kept = Side().EffectsRelatedGameObjects();
      const float beforeRaise = ValueOf(Hero(), c.Attribute);
      others = LevelsOfOthers(c.UID);
      Side().AddAbility({std::string(c.UID), level + 1});
      Play(1);
      ExpectWhatItSays(c, level + 1, unowned, beforeRaise, others);
      const std::vector<host::SceneObject*> keptNow = Side().EffectsRelatedGameObjects();
      for (const host::SceneObject* object : kept) {
        if (std::ranges::count(keptNow, object) == 0) EXPECT_FALSE(object->IsActiveSelf()) << object->Path();
      }
      raised = EffectsOf(levels);
    }

    ReturnToLobby();
    Step(host::RoundToInt(8 / FrameSeconds));
    EXPECT_THAT(PoolsInUse(), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Arsenal, testing::ValuesIn(Abilities),
                         [](const testing::TestParamInfo<Case>& InInfo) { return std::string(InInfo.param.UID); });

}  // namespace
