
/*
 * Checks how the game mode changes state, how the combat camera is set up, and what remains when a
 * scene is torn down in mid run. The tests begin in the lobby and drive the real game through
 * GameTest, then look at events, cancellation tokens and the singletons.
 */
#include "host/render/virtual_camera.h"
#include "shell/camera_controller.h"
#include "shell/quax_statics.h"
#include "support/game/game_test.h"

namespace {

using GameMode = GameTest;

TEST_F(GameMode, ASwitchLeavesOneStateBeforeItEntersTheNext) {
  std::vector<std::string> seen;
  host::Listener<EGameState> left(Mode().EventOnStateDeactivated,
                                  [&](EGameState InState) { seen.push_back("left " + host::NameOf(InState)); });
  host::Listener<EGameState> entered(Mode().EventOnStateActivated,
                                     [&](EGameState InState) { seen.push_back("entered " + host::NameOf(InState)); });
  const host::CancelToken lobbyWork = TheGameMode::GetCancellationToken();

  // Neither call may change anything: the state already held is refused with an error, and NONE is
  // passed over without one. The exact list of events further down would show any switch made
  // here.
  Mode().Lobby();
  Mode().SwitchState(EGameState::NONE);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Already in State! LOBBY"));
  EXPECT_FALSE(lobbyWork.IsCancelled());

  Mode().Combat();
  EXPECT_THAT(seen, testing::ElementsAre("left LOBBY", "entered COMBAT"));
  EXPECT_TRUE(lobbyWork.IsCancelled());
  EXPECT_FALSE(TheGameMode::GetCancellationToken().IsCancelled());
  EXPECT_EQ(TheGameMode::InLobby(), nullptr);
}

TEST_F(GameMode, TheCombatCameraFollowsTheHeroAndStepsBackToItsLimits) {
  StartRun();
  const CameraController& cameras = *Mode().CamController;
  EXPECT_GT(cameras.CamCombat->Priority, cameras.CamLobby->Priority);
  EXPECT_EQ(cameras.CamCombat->Follow.Get(), &Hero().Object());
  for (int level = 0; level < 4; ++level) Combat().PlayerCtr->AddXP(2);
  EXPECT_EQ(cameras.CamCombat->FollowOffset, host::Vec3(0, -14, -26));
}

TEST_F(GameMode, ASceneThatGoesInMidRunLeavesNoManagerBehind) {
  StartRun();
  Abilities().AddAbility({"AB_ORBIT", 1});
  SpawnEnemy("E_BITER", {1.2f, 0});
  Kill(SpawnEnemy("E_POST", {8, 0}));
  Advance(2);
  // The loop runs over a copy of the roots, so it does not depend on the list while objects are
  // being destroyed.
  for (host::SceneObject* root : std::vector(host::Scene::Get().Roots())) root->Destroy();
  Advance(2);

  EXPECT_THAT(host::Scene::Get().Roots(), testing::IsEmpty());
  EXPECT_FALSE(TheGameMode::GetCancellationToken().IsCancelled());
  EXPECT_FALSE(QUAXStatics::IsSeenByCamera({}));
  EXPECT_EQ(Configs::GetLvlUpScale(5), 1);
  // Asked last on purpose: the static calls above must answer with defaults, and this also catches
  // a manager that one of them had created anew.
  EXPECT_FALSE(TheGameMode::Exist() || Configs::Exist() || TheObjectPool::Exist());
}

}  // namespace
