/*
 * Plays small scenes through the physics engine and compares the contact hooks that objects hear
 * with exact lists. Place gives an object its collider and a disabled Probe, then empties the
 * journal, so that what a test takes later comes from its own steps. Contacts begin in a Step;
 * they end there too, or inside the call that takes a participant out. The default circles have a
 * radius of 0.5, as a mover stops 1 unit from the centre of its obstacle.
 */
#include "host/physics/physics.h"

#include "host/probe.h"

namespace {

class PhysicsTest : public ProbeTest {
 protected:
  static constexpr const char* Trigger = R"("CircleCollider": {"bTrigger": true})";
  static constexpr const char* Mover = R"("Body": {}, "CircleCollider": {})";

  PhysicsTest() {
    WriteContent("physics.json", R"({"Layers": {"Shot": 1, "Unit": 2, "Ghost": 3},
                                     "Meet": [["Shot", "Unit"], ["Unit", "Unit"]]})");
  }

  // The disabled Probe journals no enable, start or disable, yet it still hears contacts and its
  // own destruction.
  host::SceneObject& Place(std::string_view InName, std::string_view InLayer, float InX, std::string_view InParts) {
    host::SceneObject& object = Spawn(fmt::format(
        R"({{"name": "{}", "layer": "{}", "position": [{}, 0, 0], "components": {{{}, "Probe": {{"enabled": false}}}}}})",
        InName, InLayer, InX, InParts));
    TakeJournal();
    return object;
  }
};

TEST_F(PhysicsTest, TriggersWithoutBodiesMeetByLayerShapeAndScale) {
  host::SceneObject& beam = Place("Beam", "Shot", 0, R"("BoxCollider": {"bTrigger": true, "Size": [0.2, 2]})");
  Place("Zone", "Unit", 2, Trigger);
  Place("Ghost", "Ghost", 0, Trigger);
  host::SceneObject& spared = Place("Spared", "Unit", 0, Trigger);
  host::Physics::Get().Ignore(*beam.GetComponent<host::Collider>(), *spared.GetComponent<host::Collider>());
  // Scaled by 2, the box is 0.4 by 4. Upright it reaches x = 0.2 and misses Zone, which begins at
  // 1.5; laid flat it reaches x = 2, and back at scale 1 it reaches x = 1. Ghost's layer meets no
  // other, and Spared is excluded by the Ignore above.
  beam.SetLocalScale(2);
  Step();
  EXPECT_EQ(TakeJournal(), Lines{});

  beam.SetLocalEuler({0, 0, 90});
  // While time stands still, the turn that brings the beam into Zone must go unreported.
  host::Clock::Get().TimeScale = 0;
  Step();
  EXPECT_EQ(TakeJournal(), Lines{});
  host::Clock::Get().TimeScale = 1;
  Step(2);
  EXPECT_EQ(TakeJournal(), (Lines{"Beam enter Zone", "Zone enter Beam"}));
  beam.SetLocalScale(1);
  Step(2);
  EXPECT_EQ(TakeJournal(), (Lines{"Beam exit Zone", "Zone exit Beam"}));
}

TEST_F(PhysicsTest, AShotThatSwitchesItselfOffHitsOneUnitAndExitsAfterItsEntry) {
  host::SceneObject& shot = Place("Shot", "Shot", 0, Trigger);
  Place("One", "Unit", -0.6f, Mover);
  Place("Two", "Unit", 0.6f, Mover);
  // Both units overlap the shot, 0.6 away with radii that add up to 1. Switching off in the first
  // hook must spare Two, and must hold the exit back until One has heard the entry.
  ProbeOf(shot).Inside = [&](std::string_view) { shot.SetActive(false); };
  Step(2);
  EXPECT_EQ(TakeJournal(), (Lines{"Shot enter One", "One enter Shot", "Shot exit One", "One exit Shot"}));
}

TEST_F(PhysicsTest, LeavingPhysicsReportsTheExitInsideTheCallAndComingBackEntersAnew) {
  using Switch = void (*)(host::SceneObject&, bool);
  Place("Zone", "Shot", 0, Trigger);
  host::SceneObject& unit = Place("Unit", "Unit", 0, Mover);
  Step();
  for (const Switch turn : std::initializer_list<Switch>{
           [](host::SceneObject& o, bool bOn) { o.SetActive(bOn); },
           [](host::SceneObject& o, bool bOn) { o.GetComponent<host::Collider>()->SetEnabled(bOn); },
           [](host::SceneObject& o, bool bOn) { o.GetComponent<host::Body>()->SetSimulated(bOn); }}) {
    TakeJournal();
    turn(unit, false);
    EXPECT_EQ(TakeJournal(), (Lines{"Unit exit Zone", "Zone exit Unit"}));
    turn(unit, true);
    // Coming back reports nothing by itself; the next Step finds the contact.
    EXPECT_EQ(TakeJournal(), Lines{});
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"Zone enter Unit", "Unit enter Zone"}));
  }
}

TEST_F(PhysicsTest, BodiesStopAtObstaclesAndFollowATeleport) {
  host::SceneObject& unit = Place("Unit", "Unit", 0, Mover);
  Place("Rock", "Unit", 3, R"("CircleCollider": {})");
  unit.GetComponent<host::Body>()->Velocity = {4, 0};
  Advance(1);
  // At speed 4 it would reach x = 4, but Rock at 3 holds it at 2.
  EXPECT_NEAR(unit.Position().x, 2, 0.02f);
  EXPECT_EQ(TakeJournal(), (Lines{"Unit bump Rock", "Rock bump Unit"}));

  Advance(2);  // Long enough for Box2D to put it to sleep.
  unit.SetPosition({-5, 1, -2});
  Step(2);
  // The depth of -2 must survive, although Box2D works in two dimensions.
  EXPECT_EQ(unit.Position(), host::Vec3(-5, 1, -2));
  EXPECT_EQ(TakeJournal(), (Lines{"Unit part Rock", "Rock part Unit"}));
}

TEST_F(PhysicsTest, WhatOutlivesASceneLoadHearsWhatGoesLeaveAndKeepsItsOwnOverlaps) {
  WriteContent("catalog.json", R"({"Scenes/*": "*.json"})");
  WriteContent("Next.json", "{}");
  host::SceneObject& keeper = Place("Keeper", "Shot", 0, Trigger);
  host::SceneObject& friendly = Place("Friend", "Unit", 0.2f, Mover);
  Place("Stranger", "Unit", -0.2f, Mover);
  Place("Twin", "Shot", -1, Trigger);
  host::Scene::Get().KeepAcrossScenes(keeper);
  host::Scene::Get().KeepAcrossScenes(friendly);
  Step();
  EXPECT_THAT(TakeJournal(), testing::Contains("Twin enter Stranger"));

  host::Scene::Get().Load("Next");
  Step();
  // Stranger and Twin overlapped as well, but as both go, neither hears the other leave. Keeper
  // and Friend hear no second entry.
  EXPECT_EQ(TakeJournal(), (Lines{"Stranger part Friend", "Friend part Stranger", "Stranger exit Keeper",
                                  "Keeper exit Stranger", "Stranger destroy", "Twin destroy"}));
  // This exit shows that the load left their overlap in place.
  friendly.SetActive(false);
  EXPECT_EQ(TakeJournal(), (Lines{"Friend exit Keeper", "Keeper exit Friend"}));
}

}  // namespace
