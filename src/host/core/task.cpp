#include "host/core/task.h"

#include <utility>

#include "host/core/clock.h"

namespace host {
namespace {

/// Resumes a coroutine, and then each awaiter up the chain that was only waiting for it to return.
void Resume(std::shared_ptr<detail::Coroutine> InCoroutine) {
  while (InCoroutine && InCoroutine->Waiting && InCoroutine->IsRunning()) {
    InCoroutine->Waiting = nullptr;
    InCoroutine->Handle.resume();
    InCoroutine = InCoroutine->bReturned ? InCoroutine->Awaiter.lock() : nullptr;
  }
}

}  // namespace

void detail::Wait::Begin(const std::shared_ptr<Coroutine>& InCoroutine) {
  InCoroutine->Waiting = this;
  InCoroutine->WaitBeganInFrame = Clock::Get().Frame();
  Scheduler::Get().Entries.push_back({InCoroutine, ++InCoroutine->WaitCount});
}

bool Delay::CountDown(float InSeconds) {
  // Without the slack, rounding would make some delays of a whole number of frames last a frame longer.
  constexpr double Slack = 1e-5;
  SecondsLeft -= InSeconds;
  return SecondsLeft <= Slack;
}

bool Delay::IsOver() { return CountDown(Clock::Get().Delta()); }

bool UnscaledDelay::IsOver() { return CountDown(Clock::Get().UnscaledDelta()); }

void Scheduler::Step() {
  const std::uint64_t frame = Clock::Get().Frame();
  const auto isSpent = [](const Entry& InEntry) {
    return !InEntry.Coroutine->Waiting || InEntry.Coroutine->WaitCount != InEntry.WaitCount;
  };
  for (std::size_t i = 0, count = Entries.size(); i < count; ++i) {
    if (isSpent(Entries[i])) continue;
    detail::Coroutine& coroutine = *Entries[i].Coroutine;
    if (coroutine.MustEnd()) {
      coroutine.Handle.destroy();
    } else if (coroutine.WaitBeganInFrame != frame && coroutine.Waiting->IsOver()) {
      Resume(Entries[i].Coroutine);
    }
  }
  std::erase_if(Entries, isSpent);
}

void Scheduler::EndAll() {
  for (const Entry& entry : std::exchange(Entries, {})) {
    if (entry.Coroutine->Handle) entry.Coroutine->Handle.destroy();
  }
}

}  // namespace host
