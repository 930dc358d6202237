/*
 * Drives one animation graph through a whole life and reads the outcome from the child Leg and
 * from the journal of the Probe beside the Animator. Each block goes on from the state that the
 * block before it left, so their order matters.
 */
#include "host/animation/animator.h"

#include "host/probe.h"

namespace {

using AnimatorTest = ProbeTest;

TEST_F(AnimatorTest, FollowsItsParametersCallsItsEventsAndResetsWhenHidden) {
  host::SceneObject& bot = Spawn(R"({"name": "Bot", "components": {"Probe": {"enabled": false}, "Animator": {"Graph": {
      "Parameters": {"State": 0, "Speed": 1, "Attack": 0},
      "States": {
        "Idle": {"bLoop": true},
        "Walk": {"bLoop": true, "SpeedFrom": "Speed", "Events": {"Ring": 0.5},
                 "Tracks": {"Leg": {"bLinear": true, "Position": [[0, 0], [1, [4, 0, 0]]]}}},
        "Bite": {"Seconds": 0.5, "Tracks": {"Leg": {"Active": [[0, 0]]}}}},
      "Transitions": [{"From": "Idle", "To": "Walk", "When": {"State": 2}, "Blend": 0},
                      {"To": "Bite", "Trigger": "Attack"}, {"From": "Bite", "To": "Walk", "bAtEnd": true}]}}},
      "children": {"Leg": {"position": [1, 0, 0]}}})");
  host::Animator& animator = *bot.GetComponent<host::Animator>();
  const host::SceneObject& leg = *bot.Find("Leg");
  TakeJournal();

  animator.SetInteger("State", 2);
  animator.SetFloat("Speed", 2);
  animator.SetFloat("Unheard of", 1);
  // Walk plays at double speed, so 1.2 s cover 2.4 rounds: Leg stands 0.4 into the third, added to
  // its resting x of 1, and the event at 0.5 has been passed twice.
  Advance(1.2f);
  EXPECT_NEAR(leg.LocalPosition().x, 1 + 4 * 0.4f, 1e-3f);
  EXPECT_EQ(TakeJournal(), (Lines{"Bot ring", "Bot ring"}));

  animator.SetTrigger("Attack");
  Step();
  host::Clock::Get().TimeScale = 0;
  Advance(1);
  EXPECT_FALSE(leg.IsActiveSelf());
  animator.bUnscaledTime = true;
  Advance(0.6f);
  EXPECT_EQ(animator.CurrentState(), "Walk");
  EXPECT_TRUE(leg.IsActiveSelf());

  bot.SetActive(false);
  bot.SetActive(true);
  Step();
  // State was 2 before the object was hidden and would send Idle on to Walk in this step, so the
  // parameters must be back at their defaults as well.
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_EQ(leg.LocalPosition(), host::Vec3(1, 0, 0));
}

}  // namespace
