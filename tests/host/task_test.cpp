/*
 * Tests when coroutines of a Behaviour go on and when they end. Worker's tasks wait on tokens from
 * its Source, while its routine has no token and depends on the object being active. The tests
 * count ticks through pointers to their own locals, at 60 frames to the second.
 */
#include "support/host_test.h"

namespace {

class Worker : public host::Behaviour {
 public:
  host::CancelSource Source;

  host::Task Count(int* OutTicks, float InPeriod) {
    // The count goes up after a finished wait, so a wait that is cut short adds nothing. The
    // vector lives in the coroutine's frame, which gives a task ended in mid-wait something to
    // destroy.
    for (const std::vector<int> heldAcrossWaits(100);; ++*OutTicks) co_await host::Delay(InPeriod, Source.Token());
  }
  host::Routine CountFrames(int* OutTicks) {
    for (;; ++*OutTicks) co_await host::NextFrame();
  }
  host::TaskOf<int> Answer() {
    co_await host::UnscaledDelay(0.5f, Source.Token());
    co_return 42;
  }
  host::Task Ask(int* OutAnswer) { *OutAnswer = co_await Answer(); }
  host::Task CancelSelf(int* OutSteps) {
    co_await host::WaitUntil([OutSteps] { return *OutSteps == 1; });
    // The token is taken before the cancel, so the wait below is on the cancelled one. Cancelling
    // does not stop running code: the steps reach 2, and the wait then ends the task before 3.
    const host::CancelToken token = Source.Token();
    Source.Cancel();
    *OutSteps = 2;
    co_await host::NextFrame(token);
    *OutSteps = 3;
  }
};

class TaskTest : public HostTest {
 protected:
  Worker& Hire() { return host::Scene::Get().Create("Worker").AddComponent<Worker>(); }
};

TEST_F(TaskTest, WhatEndsATaskAndWhatEndsARoutine) {
  struct Case {
    const char* What;
    void (*Do)(Worker&);
    bool bTaskGoesOn, bRoutineGoesOn;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"disabled", [](Worker& w) { w.SetEnabled(false); }, true, true},
           {"hidden and shown", [](Worker& w) { w.Object().SetActive(false), w.Object().SetActive(true); }, true,
            false},
           {"routines stopped", [](Worker& w) { w.StopRoutines(); }, true, false},
           {"token renewed", [](Worker& w) { w.Source.Renew(); }, false, true},
           {"destroyed", [](Worker& w) { w.Object().DestroyNow(); }, false, false}}) {
    Worker& worker = Hire();
    int ticks = 0, frames = 0;
    host::Task task = worker.Count(&ticks, 0.5f);
    host::Routine routine = worker.CountFrames(&frames);
    // Thirty frames are half a second: one tick and 30 frames, or 2 and 60 for what still runs
    // after the second thirty.
    Step(30);
    c.Do(worker);
    EXPECT_EQ(task.IsRunning(), c.bTaskGoesOn) << c.What;
    Step(30);
    EXPECT_EQ(ticks, c.bTaskGoesOn ? 2 : 1) << c.What;
    EXPECT_EQ(frames, c.bRoutineGoesOn ? 60 : 30) << c.What;
    // Whatever still runs holds pointers to ticks and frames, which die with this round.
    task.Stop();
    routine.Stop();
  }
}

TEST_F(TaskTest, APauseHoldsOnlyScaledDelaysAndAnAwaiterGoesOnInTheSameFrame) {
  Worker& worker = Hire();
  int ticks = 0, answer = 0;
  host::Clock::Get().TimeScale = 0;
  worker.Count(&ticks, 0.1f);
  worker.Ask(&answer);
  // 29 frames fall just short of the 0.5 seconds. The thirtieth ends the wait, and Ask has its
  // answer within that frame.
  Step(29);
  EXPECT_EQ(answer, 0);
  Step();
  EXPECT_EQ(answer, 42);
  EXPECT_EQ(ticks, 0);
}

TEST_F(TaskTest, CancellingEndsTheAwaiterTooAndASelfCancelledTaskAtItsNextWait) {
  Worker& worker = Hire();
  int answer = 0, steps = 0;
  const host::Task asker = worker.Ask(&answer);
  worker.CancelSelf(&steps);
  Step(3);
  // This lets CancelSelf go on. Its cancel also ends the wait inside Answer, after 3 of 30 frames,
  // and with it the task that awaits Answer.
  steps = 1;
  Advance(1);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(answer, 0);
  EXPECT_FALSE(asker.IsRunning());
}

}  // namespace
