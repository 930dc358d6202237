#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/core/ref.h"
#include "host/core/system.h"

// A coroutine runs inside the call that starts it, up to its first wait; nobody has to keep or await its handle.
// Its owner is the object whose method it is (for a free function, its first parameter), when that is Tracked. It ends,
// without being resumed, when the owner is destroyed or the token of its wait is cancelled, and so does whichever
// coroutine awaits it. Take parameters by value or by Ref: a C++ reference may not outlive the first wait.

namespace host {

/// Tells a wait that it is no longer wanted. A default token is never cancelled.
class CancelToken {
 public:
  bool IsCancelled() const { return bBornCancelled || Life.IsExpired(); }

 private:
  friend class CancelSource;

  Ref<const Tracked> Life;
  bool bBornCancelled = false;
};

/// Hands out tokens. Destroying it cancels them.
class CancelSource {
 public:
  CancelToken Token() const {
    CancelToken token;
    token.Life = Life ? &*Life : nullptr;
    token.bBornCancelled = !Life;
    return token;
  }
  void Cancel() { Life.reset(); }
  /// Cancels the tokens given so far, and gives a live one.
  CancelToken Renew() {
    Life.emplace();
    return Token();
  }

 private:
  struct Lifetime : Tracked {};

  std::optional<Lifetime> Life = Lifetime();
};

namespace detail {

struct Coroutine;

/// What a suspended coroutine waits for. It lives in the coroutine's frame.
class Wait {
 public:
  explicit Wait(CancelToken InToken = {}) : Token(InToken) {}

  /// Asked once a frame, from the frame after the one in which the wait began.
  virtual bool IsOver() = 0;
  virtual bool IsCancelled() const { return Token.IsCancelled(); }

  bool await_ready() const { return false; }
  template <class TPromise>
  void await_suspend(std::coroutine_handle<TPromise> InHandle) {
    Begin(InHandle.promise().State);
  }
  void await_resume() const {}

 protected:
  ~Wait() = default;
  void Begin(const std::shared_ptr<Coroutine>& InCoroutine);

 private:
  CancelToken Token;
};

/// The state that a coroutine shares with its handles and the scheduler.
struct Coroutine {
  /// Null once the coroutine has returned or ended.
  std::coroutine_handle<> Handle;
  Ref<const Tracked> Owner;
  /// Further reasons to end: a routine's object was deactivated, or a handle said stop.
  CancelToken OwnerToken;
  bool bStopped = false;
  bool bReturned = false;

  Wait* Waiting = nullptr;
  std::uint64_t WaitBeganInFrame = 0;
  std::uint32_t WaitCount = 0;
  /// Who goes on as soon as this one returns.
  std::weak_ptr<Coroutine> Awaiter;

  bool MustEnd() const {
    return bStopped || Owner.IsExpired() || OwnerToken.IsCancelled() || (Waiting && Waiting->IsCancelled());
  }
  bool IsRunning() const { return Handle && !MustEnd(); }
};

template <class T>
struct CoroutineWith : Coroutine {
  T Result{};
};
template <>
struct CoroutineWith<void> : Coroutine {};

template <class T>
struct Returning {
  std::shared_ptr<CoroutineWith<T>> State = std::make_shared<CoroutineWith<T>>();
  void return_value(T InResult) {
    State->Result = std::move(InResult);
    State->bReturned = true;
  }
};
template <>
struct Returning<void> {
  std::shared_ptr<CoroutineWith<void>> State = std::make_shared<CoroutineWith<void>>();
  void return_void() { State->bReturned = true; }
};

}  // namespace detail

/// The handle of a coroutine that gives a T. It goes on while its owner is merely disabled.
template <class T>
class TaskOf {
 public:
  struct promise_type : detail::Returning<T> {
    promise_type() = default;
    template <class TFirst>
    explicit promise_type(const TFirst& InFirst, const auto&...) {
      if constexpr (std::is_base_of_v<Tracked, TFirst>) {
        this->State->Owner = &InFirst;
        this->State->bStopped = !InFirst.IsLive();
      }
    }
    ~promise_type() {
      this->State->Handle = nullptr;
      this->State->Waiting = nullptr;
    }

    TaskOf get_return_object() { return Open(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() const { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { std::terminate(); }

    TaskOf Open(std::coroutine_handle<> InHandle) {
      this->State->Handle = InHandle;
      TaskOf task;
      task.State = this->State;
      return task;
    }
  };

  bool IsRunning() const { return State && State->IsRunning(); }
  /// True when it ran to its end.
  bool HasReturned() const { return State && State->bReturned; }
  void Stop() {
    if (State) State->bStopped = true;
  }

  auto operator co_await() const { return Join(State); }

 private:
  class Join final : public detail::Wait {
   public:
    explicit Join(std::shared_ptr<detail::CoroutineWith<T>> InOther) : Other(std::move(InOther)) {}

    bool IsOver() override { return Other->bReturned; }
    bool IsCancelled() const override { return !Other || (!Other->bReturned && !Other->IsRunning()); }

    bool await_ready() const { return Other && Other->bReturned; }
    template <class TPromise>
    void await_suspend(std::coroutine_handle<TPromise> InHandle) {
      if (Other) Other->Awaiter = InHandle.promise().State;
      Begin(InHandle.promise().State);
    }
    T await_resume() const {
      if constexpr (!std::is_void_v<T>) return Other->Result;
    }

   private:
    std::shared_ptr<detail::CoroutineWith<T>> Other;
  };

  std::shared_ptr<detail::CoroutineWith<T>> State;
};

using Task = TaskOf<void>;

/// A task of a behaviour that also ends when the behaviour's object is deactivated or `StopRoutines` is called.
class Routine : public Task {
 public:
  struct promise_type : Task::promise_type {
    explicit promise_type(auto& InOwner, const auto&...) : Task::promise_type(InOwner) {
      State->OwnerToken = InOwner.RoutineToken();
    }
    Routine get_return_object() { return {Open(std::coroutine_handle<promise_type>::from_promise(*this))}; }
  };
};

/// `co_await Delay(seconds, token)` waits in scaled time.
class Delay : public detail::Wait {
 public:
  explicit Delay(float InSeconds, CancelToken InToken = {}) : Wait(InToken), SecondsLeft(InSeconds) {}
  bool IsOver() override;

 protected:
  bool CountDown(float InSeconds);

 private:
  double SecondsLeft;
};

/// A delay that runs on while the game is paused.
class UnscaledDelay final : public Delay {
 public:
  using Delay::Delay;
  bool IsOver() override;
};

class NextFrame : public detail::Wait {
 public:
  using Wait::Wait;
  bool IsOver() override { return true; }
};

/// Asks its condition once a frame, from the next frame on.
class WaitUntil final : public detail::Wait {
 public:
  explicit WaitUntil(std::function<bool()> InCondition, CancelToken InToken = {})
      : Wait(InToken), Condition(std::move(InCondition)) {}
  bool IsOver() override { return Condition(); }

 private:
  std::function<bool()> Condition;
};

/// Resumes the waiting coroutines, in the order in which they began to wait.
class Scheduler : public EngineSystem<Scheduler> {
 public:
  void Step();
  void EndAll();

 private:
  friend class detail::Wait;

  struct Entry {
    std::shared_ptr<detail::Coroutine> Coroutine;
    /// Which of the coroutine's waits this is; an entry for an earlier one is dropped.
    std::uint32_t WaitCount = 0;
  };

  std::vector<Entry> Entries;
};

}  // namespace host
