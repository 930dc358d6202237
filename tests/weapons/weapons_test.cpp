/*
 * Puts weapons on trial one by one: the fixture writes small templates as content files, starts a
 * run with a bare ability table, and makes a pool for each template. A test takes a weapon from
 * its pool, lets the hero begin it, runs the game for a counted time, then reads its fields, its
 * products still out, or the health it took. Pools outlive a single use, so objects come back
 * within a test, and much of what is checked is that a second use carries nothing over from the
 * first. Waits are chosen against the lifetimes in the templates: 0.5 s for a laser, 1 s for a
 * blast, 5 s for a bullet.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "abilities/triggers/trigger_2d_attribute_modifier.h"
#include "abilities/triggers/trigger_2d_attribute_modifier_over_time.h"
#include "combat/visuals/unit_visual.h"
#include "framework/core/extension_methods.h"
#include "host/physics/collider.h"
#include "host/render/particle_system.h"
#include "host/scene/template.h"
#include "support/game/game_test.h"
#include "weapons/areas/damage_aura.h"
#include "weapons/areas/force_push.h"
#include "weapons/areas/orbital_damage.h"
#include "weapons/areas/slow_down_area.h"
#include "weapons/areas/trails.h"
#include "weapons/companions/drone.h"
#include "weapons/companions/pet.h"
#include "weapons/companions/ufo.h"
#include "weapons/explosives/mine.h"
#include "weapons/parts/apply_impulse_on_trigger.h"
#include "weapons/parts/spawn_trigger_attrib_mf_with_combines.h"
#include "weapons/projectiles/projectile.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An ability of ten levels that carries nothing, for the weapons to read their level from; one whose model the hero
/// mounts; and two that keep companions.
constexpr std::string_view Table = R"({
  "AllAbilities": [
    { "UID": "AB_W", "Level": 0 }, { "UID": "AB_W", "Level": 1 }, { "UID": "AB_W", "Level": 2 },
    { "UID": "AB_W", "Level": 3 }, { "UID": "AB_W", "Level": 4 }, { "UID": "AB_W", "Level": 5 },
    { "UID": "AB_W", "Level": 6 }, { "UID": "AB_W", "Level": 7 }, { "UID": "AB_W", "Level": 8 },
    { "UID": "AB_W", "Level": 9 },
    { "UID": "AB_MOUNTED", "ImplementationUID": "GUN" },
    { "UID": "AB_DRONES", "Effects": ["EF_DRONES"] },
    { "UID": "AB_ORBITERS", "Effects": ["EF_ORBITERS"] }
  ],
  "AllEffects": [
    { "UID": "EF_DRONES", "Type": "PERSISTENT", "ImplementationUID": "SPAWN_OBJECT", "SData": ["Drone"], "FData": [5, 0.1] },
    { "UID": "EF_ORBITERS", "Type": "PERSISTENT", "ImplementationUID": "SPAWN_OBJECT", "SData": ["Orbiter"], "FData": [3, 0.1] }
  ]
})";

/// The weapons as their constructors make them, each with the parts that it needs. The name of each is its pool's tag.
struct Pooled {
  // Serves as the file name under pools/ and as the key for Take, InUse and Out, so it must be
  // unique.
  std::string_view Tag;
  std::string_view Text;
};
// A base is another entry's file, so a change to Blast also changes every entry built on it, from
// Swing to Ice, and the Bite inside Pet. Lifetimes and radii here are what the waits and distances
// in the tests are worked out from.
const std::vector<Pooled> Templates{
    {"Blast", R"({ "layer": "DamageEnemy", "components": {
      "PoolObject": { "Lifetime": 1 }, "ResetScaleOnReturnToPool": {}, "CircleCollider": { "bTrigger": true },
      "Trigger2DAttributeModifier": { "ApplyMe": { "AffectedAttribute": "HEALTH", "Type": "ADD", "Value": -1 } },
      "Trigger2DAttributeModifierOverTime": { "ApplyMe": { "AffectedAttribute": "HEALTH", "Type": "ADD", "Value": -1 } } } })"},
    {"Bullet", R"({ "layer": "DamageEnemy", "components": {
      "PoolObject": { "Lifetime": 5 }, "CircleCollider": { "bTrigger": true }, "Projectile": { "RelatedAbilityID": "AB_MOUNTED" },
      "Trigger2DAttributeModifier": { "ApplyMe": { "AffectedAttribute": "HEALTH", "Type": "ADD", "Value": -1 } } } })"},
    {"BP_Laser", R"({ "base": "pools/Bullet.json", "components": { "PoolObject": { "Lifetime": 0.5 } } })"},
    {"Fan",
     R"({ "components": { "PoolObject": {}, "LaserSpawner": { "RelatedAbilityID": "AB_W", "LaserSpawnPoint": "." } } })"},
    {"MountedFan",
     R"({ "base": "pools/Fan.json", "components": { "LaserSpawner": { "RelatedAbilityID": "AB_MOUNTED" } } })"},
    {"Burst", R"({ "components": { "PoolObject": {},
      "SpawnObjectsFromMuzzles": { "RelatedAbilityID": "AB_MOUNTED", "SpawnObjectFromPool": "Bullet", "SpawnAmount": 3 } } })"},
    {"Swing",
     R"({ "base": "pools/Blast.json", "components": { "MuzzleDamage": { "RelatedAbilityID": "AB_MOUNTED", "AM": "." } } })"},
    {"Shell",
     R"({ "components": { "PoolObject": {}, "Grenade": { "RelatedAbilityID": "AB_MOUNTED", "SpawnPosOffset": [1, 0, 0] },
      "SpawnTriggerAttribMFWithCombines": { "PoolObjectUID": "Blast" } } })"},
    {"Row", R"({ "components": { "PoolObject": {}, "SpawnObjectsInARow": { "RelatedAbilityID": "AB_W" },
      "SpawnTriggerAttribMFWithCombines": { "PoolObjectUID": "Blast" } } })"},
    {"Mine", R"({ "layer": "DamageEnemy", "components": { "PoolObject": {}, "CircleCollider": { "bTrigger": true },
      "Mine": { "RelatedAbilityID": "AB_W", "SpawnMe": "Blast", "SpawnPos": "." } } })"},
    {"Spark", R"({ "layer": "DamageEnemy", "components": { "PoolObject": {},
      "CircleCollider": { "bTrigger": true, "Radius": 10 }, "Trigger2DUnitsTracker": {},
      "ChainLightning": { "RelatedAbilityID": "AB_W", "BaseMF": { "AffectedAttribute": "HEALTH", "Type": "ADD", "Value": -1 } } } })"},
    {"Aura", R"({ "base": "pools/Blast.json", "components": { "PoolObject": { "Lifetime": 0 },
      "ParticleSystem": {}, "DamageAura": { "RelatedAbilityID": "AB_W", "PS": "." } } })"},
    {"Orbiter", R"({ "base": "pools/Blast.json", "components": { "PoolObject": { "Lifetime": 0 },
      "OrbitalDamage": { "RelatedAbilityID": "AB_W", "AModifier": "." } } })"},
    {"Saucer", R"({ "base": "pools/Blast.json", "components": { "PoolObject": { "Lifetime": 0 },
      "UFO": { "RelatedAbilityID": "AB_W", "FireAndCooldown": [1, 2], "RayAndTrail": "Beam", "RadiusCurve": { "Keys": [[0, 3], [2, 3]] } } },
      "children": { "Beam": {} } })"},
    {"Knock", R"({ "base": "pools/Blast.json", "components": { "ApplyImpulseOnTrigger": {},
      "ForcePush": { "RelatedAbilityID": "AB_W", "VFX": "Look", "DefaultVFXScale": 1 } }, "children": { "Look": {} } })"},
    {"Goo", R"({ "base": "pools/Blast.json", "components": {
      "SlowDownArea": { "RelatedAbilityID": "AB_W", "BaseModifier": { "AffectedAttribute": "SPEED", "Type": "MULTIPLY", "Value": 0.5 } } } })"},
    {"Fire", R"({ "base": "pools/Blast.json", "components": {
      "FireTrail": { "RelatedAbilityID": "AB_W", "m_poolObj": ".", "m_triggerAttributeMF": "." } } })"},
    {"Ice", R"({ "base": "pools/Blast.json", "components": {
      "IceTrail": { "RelatedAbilityID": "AB_W", "m_poolObj": ".", "m_triggerAttributeMF": ".", "m_slowDownPart": "." } } })"},
    {"Drone",
     R"({ "layer": "DamageEnemy", "components": { "PoolObject": {}, "CircleCollider": { "bTrigger": true, "Radius": 5 },
      "Trigger2DUnitsTracker": {},
      "Drone": { "RelatedAbilityID": "AB_W", "BulletObjectToSpawn": "Bullet", "MuzzlePoint": ".", "MuzzleVFX": "Flash" } },
      "children": { "Flash": { "active": false } } })"},
    {"Pet",
     R"({ "layer": "DamageEnemy", "components": { "PoolObject": {}, "CircleCollider": { "bTrigger": true, "Radius": 5 },
      "Trigger2DUnitsTracker": {}, "Animator": { "Graph": { "States": { "Idle": { "Seconds": 1 } } } },
      "Pet": { "RelatedAbilityID": "AB_W", "m_animController": ".", "m_DamageTrigger": "Bite", "m_unitTracker": "." } },
      "children": { "Bite": { "base": "pools/Blast.json", "active": false, "components": { "PoolObject": null } } } })"},
    {"Nudge",
     R"({ "layer": "DamageEnemy", "components": { "PoolObject": {}, "CircleCollider": { "bTrigger": true, "Radius": 2 },
      "ApplyImpulseOnTrigger": { "ApplyMe": { "Magnitude": 0.01, "RemainedTime": 0.2 } } } })"},
    {"Shove",
     R"({ "layer": "DamageEnemy", "components": { "PoolObject": {}, "CircleCollider": { "bTrigger": true, "Radius": 2 },
      "ApplyImpulseOnTriggerOverTime": { "ApplyMe": { "Magnitude": 0.01, "RemainedTime": 0.2 }, "DelayCooldown": [0, 0.5] } } })"},
};

/// The weapons taken from pools of their own, in a run of the bare game, and begun by the hero.
class Weapons : public GameTest {
 protected:
  void SetUp() override {
    // The files are written before the launch and the pools are added after the run has started.
    // All files exist by the time the first template loads, so a base can be found whatever its
    // place in the list.
    for (const Pooled& pooled : Templates) WriteContent(fmt::format("pools/{}.json", pooled.Tag), pooled.Text);
    LaunchWith("abilities", Table);
    StartRun();
    for (const Pooled& pooled : Templates) {
      const host::Template& prefab =
          *host::Assets::Get().File<host::Template>(fmt::format("pools/{}.json", pooled.Tag));
      // One object to begin with, and more on demand. A weapon that is put back and taken again is
      // therefore the same object, while a burst can still have three bullets out.
      TheObjectPool::I().RuntimeAdd(prefab, 1, TheObjectPool::Pool::ResizePolicy::GROW);
    }
  }

  static host::SceneObject& Take(std::string_view InTag, host::Vec3 InPosition = host::Vec3(0)) {
    host::SceneObject* object = TheObjectPool::Get(InTag, InPosition);
    // A missing pool object ends the test with its tag in the message, where a null would crash
    // it.
    if (!object) throw std::runtime_error(fmt::format("There is no {}", InTag));
    return *object;
  }

  /// Takes a weapon, and the hero starts it.
  template <class T = CombatBPBase>
  T& Begin(std::string_view InTag, host::Vec3 InPosition = host::Vec3(0)) {
    // The object must carry a T, as the result is not checked. The default suits tests that need
    // no more than the common base.
    T& weapon = *Take(InTag, InPosition).GetComponent<T>();
    Begun.emplace_back(&weapon.Object());
    weapon.BeginPlay(&Hero());
    return weapon;
  }

  /// Everything begun so far goes back to its pool.
  void PutBack() {
    // The list is emptied before the loop, so a second call returns nothing twice. Bullets, lasers
    // and blasts that a weapon fired are not in it; they leave by their own lifetimes, which is
    // why tests wait after this call.
    for (const host::Ref<host::SceneObject>& object : std::exchange(Begun, {})) ExtensionMethods::CustomDestroy(object);
  }

  // The table has levels 0 to 9. A later call replaces the level, downwards too, as when a test
  // goes from 2 back to 0.
  static void SetLevel(int InLevel) { Abilities().AddAbility({"AB_W", InLevel}); }
  static int InUse(std::string_view InTag) { return TheObjectPool::CountInUse(InTag); }
  /// The objects of a pool that are out, in the order of their making.
  static std::vector<host::SceneObject*> Out(std::string_view InTag) {
    std::vector<host::SceneObject*> objects;
    // A pool keeps its objects as children of a node named by the tag, also while they are out, so
    // being active is what tells them apart. The tag must have a pool, as the node is not checked.
    for (host::SceneObject* object : TheObjectPool::GetTransform()->Find(InTag)->Children()) {
      if (object->IsActiveSelf()) objects.push_back(object);
    }
    return objects;
  }

  // What Begin has started and PutBack has not yet returned. Objects from a plain Take are not
  // listed.
  std::vector<host::Ref<host::SceneObject>> Begun;
};

TEST_F(Weapons, EachIsSizedByItsLevel) {
  // Most columns grow by a fixed step per level until a cap. The aura's radius is 1 + 0.35 per
  // level, at most 3: level 2 gives 1.7, and level 6 would give 3.1 but stops at 3. The spark
  // strikes 3 + 2 per level, at most 10, so level 2 gives 7 and level 4 gives 10 rather than 11.
  struct Case {
    int Level;
    float AuraRadius, AuraRate, AuraThickness, SaucerRest, PushRadius, PushSpeed, Slow, SlowScale, TrailSeconds,
        TrailScale;
    int Strikes;
    float MineScale;
    int Row;
    float Bites, PetSpeed, DroneRate;
    int Lasers;
  };
  EnemyUnit& target = SpawnEnemy("E_POST", {3, 0});
  // The sparks alone take 3 + 3 + 7 + 10 + 10 = 33 over the five rows, more than the 20 that this
  // enemy has at first.
  target.Attributes->ApplyAttributeModifier({EAttribute::HEALTH, AttributeModifier::EModifierType::SET, 100});
  // Gives the hero time to notice the enemy.
  Advance(0.6f);
  ASSERT_EQ(Hero().NearestEnemy.Get(), &target);

  // Without the ability, the level is -1.
  for (const Case& c : {Case{-1, 1, 0, 0.5975f, 2, 5, 7.5f, 0.6f, 0.75f, 0.5f, 0.75f, 3, 1, 1, 0, 0.75f, 1, 12},
                        {0, 1, 3, 0.65f, 2, 2, 3, 0.5f, 1, 1, 1, 3, 1, 1, 0.2f, 1, 1, 1},
                        {2, 1.7f, 9, 0.755f, 1, 3, 4.5f, 0.3f, 1.5f, 2, 1.5f, 7, 1.4f, 3, 0.6f, 1.5f, 3, 5},
                        {4, 2.4f, 15, 0.86f, 0, 4, 6, 0.1f, 2, 3, 2, 10, 1.8f, 5, 1, 2, 5, 9},
                        {6, 3, 21, 0.965f, 0, 5, 7.5f, 0.1f, 2.5f, 4, 2.5f, 10, 2, 5, 1.4f, 2.5f, 7, 12}}) {
    SCOPED_TRACE(fmt::format("level {}", c.Level));
    // The row for -1 has to come first, as nothing here takes the ability away once it is granted.
    if (c.Level >= 0) SetLevel(c.Level);

    // No frame passes from here to PutBack, so the values read are those that BeginPlay itself
    // sets.
    const DamageAura& aura = Begin<DamageAura>("Aura");
    const host::ParticleSystem& embers = *aura.PS;
    EXPECT_FLOAT_EQ(aura.Object().GetComponent<host::CircleCollider>()->Radius, c.AuraRadius);
    EXPECT_FLOAT_EQ(embers.Radius, c.AuraRadius);
    EXPECT_FLOAT_EQ(embers.Rate, c.AuraRate);
    EXPECT_FLOAT_EQ(embers.RadiusThickness, c.AuraThickness);
    // The rest starts at the 2 of FireAndCooldown and loses 0.5 per level: 1 at level 2, 0 at
    // level 4, and no less at level 6.
    EXPECT_FLOAT_EQ(Begin<UFO>("Saucer").Cooldown, c.SaucerRest);

    const ForcePush& push = Begin<ForcePush>("Knock");
    EXPECT_FLOAT_EQ(push.Object().GetComponent<host::CircleCollider>()->Radius, c.PushRadius);
    EXPECT_FLOAT_EQ(push.Object().GetComponent<ApplyImpulseOnTrigger>()->ApplyMe.Magnitude, c.PushSpeed);
    EXPECT_FLOAT_EQ(push.VFX->LocalScale().x, c.PushRadius / 2) << "grows as the radius does, from 1";

    const SlowDownArea& goo = Begin<SlowDownArea>("Goo");
    // A factor on speed, so smaller is slower. It starts at the template's 0.5 and loses 0.1 per
    // level down to 0.1, which keeps the enemy moving at level 6, where the plain sum would be
    // below zero.
    EXPECT_FLOAT_EQ(goo.Object().GetComponent<Trigger2DAttributeModifier>()->ApplyMeModified.Value, c.Slow);
    EXPECT_FLOAT_EQ(goo.Object().LocalScale().x, c.SlowScale);
    // The ice trail is found as a FireTrail too, so one set of checks covers both.
    for (std::string_view trail : {"Fire", "Ice"}) {
      const FireTrail& patch = Begin<FireTrail>(trail);
      EXPECT_FLOAT_EQ(patch.m_poolObj->Lifetime, c.TrailSeconds) << trail;
      EXPECT_FLOAT_EQ(patch.Object().LocalScale().x, c.TrailScale) << trail;
    }
    EXPECT_FLOAT_EQ(Begin<Mine>("Mine").ExplosionRadiusMF, c.MineScale);
    const Pet& pet = Begin<Pet>("Pet");
    EXPECT_FLOAT_EQ(pet.m_currentFirerate, c.Bites);
    EXPECT_FLOAT_EQ(pet.m_moveSpeed, c.PetSpeed);
    EXPECT_FLOAT_EQ(Begin<Drone>("Drone").Firerate, c.DroneRate);

    // Everything above goes back before time runs, so that none of it can harm the target or add a
    // blast to the counts below.
    PutBack();

    Begin("Fan");
    EXPECT_EQ(InUse("BP_Laser"), c.Lasers);
    Begin("Row");
    // Long enough for a row of five to come out, and short enough that its first blast, which
    // lives 1 s, is still counted. The lasers of the fan live 0.5 s and are gone by then.
    Advance(0.6f);
    EXPECT_EQ(InUse("Blast"), c.Row);
    // Lets the last blasts of the row end, so that the health read next changes by the spark
    // alone.
    Advance(1);

    const float health = HealthOf(target);
    Begin("Spark");
    Advance(2.6f);
    // Each strike takes 1, so the health lost is the number of strikes. With a single enemy in
    // reach, all the hops land on it.
    EXPECT_FLOAT_EQ(health - HealthOf(target), static_cast<float>(c.Strikes));
    PutBack();
  }
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Weapons, OneThatTheHeroHasNotMountedStartsWhereItWasTaken) {
  struct Case {
    std::string_view Tag;
    /// What shows where it starts: the weapon itself, or the first thing that it fires.
    std::string_view Shows;
    // Zero where the thing is out as soon as the weapon begins; the burst needs a moment for its
    // first bullet.
    float ShowsAfter;
    host::Vec3 Unmounted;
  };
  const host::Vec3 spot{5, 5, 0};
  // The shell alone is moved from the spot, by its SpawnPosOffset of one along x. Once mounted, it
  // is expected at the muzzle like the rest, without that offset.
  const std::vector<Case> cases{{"Swing", "Swing", 0, spot},
                                {"Bullet", "Bullet", 0, spot},
                                {"Shell", "Shell", 0, spot + host::Vec3(1, 0, 0)},
                                {"Burst", "Bullet", 0.15f, spot},
                                {"MountedFan", "BP_Laser", 0, spot}};
  // Unmounted goes first, since the ability stays with the hero once it is added.
  for (const bool bMounted : {false, true}) {
    if (bMounted) {
      Abilities().AddAbility({"AB_MOUNTED", 0});
      // The model is not there at once after the grant, and without its muzzle point the second
      // pass would have nothing to compare with.
      ASSERT_TRUE(StepUntil([] { return Hero().Visual->GetMuzzlePoint("AB_MOUNTED"); }));
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(fmt::format("{}, mounted {}", c.Tag, bMounted));
      Begin(c.Tag, spot);
      Advance(c.ShowsAfter);
      const host::Vec3 expected = bMounted ? Hero().Visual->GetMuzzlePoint("AB_MOUNTED")->Position() : c.Unmounted;
      EXPECT_EQ(Out(c.Shows).front()->Position(), expected);
      PutBack();
      // Outlasts a bullet's 5 s. Out(...).front() would otherwise find a bullet of an earlier
      // case, as Bullet and Burst show the same pool.
      Advance(5.1f);
    }
    // Unmounted, one warning comes from the Bullet case and three from the burst. Taking the
    // warnings also clears them, so the mounted pass counts its own.
    EXPECT_EQ(std::ranges::count(TakeWarnings(), "Transform was destroyed"), bMounted ? 0 : 1 + 3)
        << "each bullet says that it stays";
  }
}

TEST_F(Weapons, ABeginEndsWhatTheLastUseOfTheObjectBegan) {
  struct Case {
    std::string_view Tag, Product;
    float PutBackAfter, ThenSeconds;
    int Products;
  };
  // The same object is taken again: a burst of three and a row of three, each with one out; a grenade halfway to its
  // target.
  const auto useTwice = [&](std::string_view InTag, float InPutBackAfter) {
    const host::SceneObject& first = Begin(InTag).Object();
    Advance(InPutBackAfter);
    PutBack();
    // The comparison proves that the pool gave the same object again; with a fresh one, the checks
    // after it would show nothing about leftovers.
    EXPECT_EQ(&Begin(InTag).Object(), &first);
  };
  // At level 2 the row has three blasts. The burst takes its three from SpawnAmount.
  SetLevel(2);
  // One product of the first use is still out, and the second use adds its three. Had the first
  // use gone on, its other two would make six. The shell is put back at 0.5 s and looked at 0.6 s
  // later: the first flight would have ended by then, the second has not, so no blast may be out.
  for (const Case& c : {Case{"Burst", "Bullet", 0.2f, 0.5f, 1 + 3},
                        {"Row", "Blast", 0.15f, 0.5f, 1 + 3},
                        {"Shell", "Blast", 0.5f, 0.6f, 0}}) {
    SCOPED_TRACE(c.Tag);
    useTwice(c.Tag, c.PutBackAfter);
    Advance(c.ThenSeconds);
    EXPECT_EQ(InUse(c.Product), c.Products);
    PutBack();
    Advance(5.1f);
  }

  // The refreshes of an aura and of an orbiter: a change of the hero's damage shows at the second use's own second.
  const auto damageOf = [](std::string_view InTag) {
    // The two weapons hurt through different parts: the aura through the one that works over time,
    // the orbiter through the one that works on touch.
    const host::SceneObject& object = *Out(InTag).at(0);
    if (InTag == "Aura") return object.GetComponent<Trigger2DAttributeModifierOverTime>()->ApplyMeModified.Value;
    return object.GetComponent<Trigger2DAttributeModifier>()->ApplyMeModified.Value;
  };
  for (std::string_view tag : {"Aura", "Orbiter"}) {
    SCOPED_TRACE(tag);
    // Counted from the first begin, the second comes at 0.5 s. A refresh left from the first use
    // would fall at 1 s, and the second's own falls at 1.5 s. The looks at 1.1 s and 1.6 s lie
    // just after each, so the damage must still be -1 at the first and doubled at the second.
    useTwice(tag, 0.5f);
    Hero().Attributes->ApplyAttributeModifier(
        {EAttribute::DAMAGE_MULTIPLIER, AttributeModifier::EModifierType::SET, 2});
    Advance(0.6f);
    EXPECT_FLOAT_EQ(damageOf(tag), -1);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(damageOf(tag), -2);
    // Back to 1, or the orbiter would begin at -2 and its first check would fail.
    Hero().Attributes->ApplyAttributeModifier(
        {EAttribute::DAMAGE_MULTIPLIER, AttributeModifier::EModifierType::SET, 1});
    PutBack();
  }

  SetLevel(0);
  EnemyUnit& target = SpawnEnemy("E_POST", {2, 0});
  Advance(0.6f);
  // The first use is put back before its first strike lands. Any strike that it still dealt would
  // take the health below 17.
  useTwice("Spark", 0.1f);
  Advance(1);
  EXPECT_FLOAT_EQ(HealthOf(target), 20 - 3) << "three strikes at level 0, none from the first use";
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Weapons, TheLaserFanOpensAroundTheNearestEnemy) {
  SetLevel(2);
  // With no direction to an enemy, the fan opens around 90 degrees, straight up.
  for (const auto& [aim, middle] : {std::pair{host::Vec2(1, 0), 0.f}, {host::Vec2(0), 90.f}}) {
    // Set by hand right before the fan begins, so that no frame in between can work it out anew.
    Hero().NearestEnemyDirection = aim;
    Begin("Fan");
    std::vector<float> angles;
    for (const host::SceneObject* laser : Out("BP_Laser")) {
      const host::Vec3 flight = laser->GetComponent<Projectile>()->MyMoveDirection;
      // Measured from the middle, so both rounds share one expected list. Around 90 the lasers lie
      // between 30 and 150 degrees, clear of the jump of atan2 at 180.
      angles.push_back(glm::degrees(std::atan2(flight.y, flight.x)) - middle);
    }
    // The pool lists lasers in the order of their making, which need not be that of their angles.
    std::ranges::sort(angles);
    EXPECT_THAT(angles, testing::Pointwise(testing::FloatNear(0.01f), {-60.f, -30.f, 0.f, 30.f, 60.f}))
        << "around " << middle;
    // The lasers live 0.5 s, so the second round finds its own five and no others.
    Advance(0.6f);
  }
}

TEST_F(Weapons, CompanionsTakeTheirPlacesInTheOrderThatTheyAreKept) {
  Abilities().AddAbility({"AB_DRONES", 0});
  Abilities().AddAbility({"AB_ORBITERS", 0});
  Advance(1);
  std::vector<host::Vec3> places;
  std::vector<float> angles;
  // The list mixes both kinds, so each is gathered by itself; the order within a kind decides the
  // place.
  for (const host::SceneObject* kept : Abilities().EffectsRelatedGameObjects()) {
    if (const Drone* drone = kept->GetComponent<Drone>()) places.push_back(drone->FollowOffset);
    // Brings a negative angle into the range from 0 to 360: -120 becomes 240, the place of the
    // third orbiter.
    if (kept->GetComponent<OrbitalDamage>()) angles.push_back(std::fmod(kept->LocalEuler().z + 360, 360.f));
  }
  // There are four places around the hero, and the fifth drone gets no offset.
  EXPECT_THAT(places, ElementsAre(host::Vec3(-3, 0, 0), host::Vec3(3, 0, 0), host::Vec3(0, 3, 0), host::Vec3(0, -3, 0),
                                  host::Vec3(0)));
  EXPECT_THAT(angles, testing::Pointwise(testing::FloatNear(0.01f), {0.f, 120.f, 240.f}));
  EXPECT_EQ(Begin<Drone>("Drone").FollowOffset, host::Vec3(-3, 0, 0)) << "one that nothing keeps takes the first place";
}

TEST_F(Weapons, PushPartsThrowUnitsAwayFromTheirCentre) {
  const host::Vec3 centre{10, 10, 0};
  // Taken but not begun: these parts push by contact alone.
  Take("Nudge", centre);
  const EnemyUnit& inMiddle = SpawnEnemy("E_POST", host::Vec2(centre));
  const EnemyUnit& aside = SpawnEnemy("E_POST", host::Vec2(centre) + host::Vec2(0, -1.5f));
  Step(2);
  // A unit right at the centre has no way to be pushed. The zero vector must stay zero, as
  // normalizing it would give no valid direction.
  EXPECT_EQ(inMiddle.Movement->Impulse.Direction, host::Vec2(0));
  // The unit stands 1.5 away, inside the radius of 2, and the direction is brought to length 1.
  EXPECT_EQ(aside.Movement->Impulse.Direction, host::Vec2(0, -1));

  // Over time: in the first frame inside, and every 0.5 s after, but not while the game stands still.
  const host::Vec3 elsewhere{-10, 10, 0};
  // The push is weak enough, at 0.01, that the unit stays inside the circle for the whole count.
  Take("Shove", elsewhere);
  const EnemyUnit& shoved = SpawnEnemy("E_POST", host::Vec2(elsewhere) + host::Vec2(1, 0));
  int pushes = 0;
  float left = 0;
  const auto count = [&](float InSeconds) {
    for (int frame = 0; frame < host::RoundToInt(InSeconds / FrameSeconds); ++frame) {
      Step();
      // The remaining time of an impulse falls from frame to frame, and a new push sets it back to
      // 0.2, so a rise marks one push. It has run out well before the next push, 0.5 s later.
      pushes += shoved.Movement->Impulse.RemainedTime > left;
      left = shoved.Movement->Impulse.RemainedTime;
    }
  };
  count(1.1f);
  // At about 0, 0.5 and 1 s.
  EXPECT_EQ(pushes, 3);
  EXPECT_EQ(shoved.Movement->Impulse.Direction, host::Vec2(1, 0));
  // Frames still run here, but the game's time does not. With the time running, this second would
  // bring two more pushes, at 1.5 s and 2 s. The scale is set back before the check.
  host::Clock::Get().TimeScale = 0;
  count(1);
  host::Clock::Get().TimeScale = 1;
  EXPECT_EQ(pushes, 3);
}

TEST_F(Weapons, AnExplosionIsBegunOnceAndItsSizeDoesNotOutliveIt) {
  host::SceneObject& thrower = Spawn(
      R"({ "components": { "SpawnTriggerAttribMFWithCombines": { "PoolObjectUID": "Blast", "SpawnObjectScale": 2.5 } } })");
  SpawnTriggerAttribMFWithCombines& spawner = *thrower.GetComponent<SpawnTriggerAttribMFWithCombines>();
  DamageModifiers critical;
  critical.Add({EAttribute::HEALTH, AttributeModifier::EModifierType::MULTIPLY, 2});
  // The modifiers given here go on to the blast: its -1 is multiplied by 2, which is the -2
  // expected below.
  spawner.BeginPlay(critical);
  spawner.SpawnPlease({1, 2, 0});

  host::SceneObject& blast = *Out("Blast").at(0);
  EXPECT_EQ(blast.Position(), host::Vec3(1, 2, 0));
  EXPECT_EQ(blast.LocalScale(), host::Vec3(2.5f));
  EXPECT_FLOAT_EQ(blast.GetComponent<Trigger2DAttributeModifier>()->ApplyMeModified.Value, -2);
  EXPECT_EQ(blast.GetComponent<Trigger2DAttributeModifierOverTime>()->ApplyMeModified, AttributeModifier())
      << "only the one-shot part is begun";

  // Blast carries ResetScaleOnReturnToPool, so the 2.5 must be gone when the same object is taken
  // again.
  ExtensionMethods::CustomDestroy(blast);
  EXPECT_EQ(&Take("Blast"), &blast);
  EXPECT_EQ(blast.LocalScale(), host::Vec3(1));
}

TEST_F(Weapons, TheLevelIsThatOfTheInstigatorsSide) {
  CombatBPBase& mine = Begin("Mine");
  EXPECT_EQ(mine.GetAbilityLevel(), -1) << "not owned";
  SetLevel(3);
  // The level is looked up at each call, so a mine that is already begun sees the new one.
  EXPECT_EQ(mine.GetAbilityLevel(), 3);
  EXPECT_THAT(TakeErrors(), IsEmpty());

  // An ability that is not owned gives -1 without an error, whereas a missing ability name or a
  // missing unit gives 0 and logs one.
  mine.RelatedAbilityID.clear();
  EXPECT_EQ(mine.GetAbilityLevel(), 0);
  mine.RelatedAbilityID = "AB_W";
  mine.MyUnit = nullptr;
  EXPECT_EQ(mine.GetAbilityLevel(), 0);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Unable to get ability level:   Mine", "Unable to get ability level: AB_W  Mine"));
}

TEST_F(Weapons, TheLightningSparesWhatHasDiedOrComeBackSinceItsHop) {
  // The hero does not own the ability, so the spark has the three strikes of level -1. Both
  // enemies are within its radius of 10, and the nearer one is the first target.
  EnemyUnit& first = SpawnEnemy("E_POST", {2, 0});
  const EnemyUnit& second = SpawnEnemy("E_POST", {-3, 0});
  Advance(0.6f);
  ASSERT_EQ(Hero().NearestEnemy.Get(), &first);

  Begin("Spark");
  // Enough for the first hop to choose its target, but not for the strike to land.
  Advance(0.1f);
  Kill(first);
  // At 30 it is out of the spark's reach, so it could be hurt only by a strike still aimed at the
  // object that it shares with the dead enemy.
  const EnemyUnit& newcomer = SpawnEnemy("E_POST", {30, 0});
  ASSERT_EQ(&newcomer, &first) << "the pool gives the same enemy again";
  Advance(1);
  EXPECT_FLOAT_EQ(HealthOf(newcomer), 20);
  EXPECT_FLOAT_EQ(HealthOf(second), 20 - 2) << "the two hops that are left go to the next nearest";
}

}  // namespace
