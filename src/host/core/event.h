#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "host/core/ref.h"

namespace host {

/// An (owner, method) pair, written `{this, &Class::Method}`. Calling it does nothing once the owner is gone.
template <class... TArgs>
class Handler {
 public:
  Handler() = default;
  Handler(std::nullptr_t) {}

  template <class TOwner, class TMethod>
    requires std::is_member_function_pointer_v<TMethod>
  Handler(TOwner* InOwner, TMethod InMethod) : Owner(InOwner) {
    static_assert(sizeof(TMethod) <= sizeof(Method));
    std::memcpy(Method.data(), &InMethod, sizeof(TMethod));
    Call = [](const Handler& InSelf, TArgs... InArgs) {
      TMethod method;
      std::memcpy(&method, InSelf.Method.data(), sizeof(TMethod));
      std::invoke(method, static_cast<TOwner*>(InSelf.Owner.Get()), InArgs...);
    };
  }

  explicit operator bool() const { return Owner.Get() != nullptr; }
  bool operator==(const Handler& InOther) const { return Owner == InOther.Owner && Method == InOther.Method; }

  void operator()(TArgs... InArgs) const {
    if (*this) Call(*this, InArgs...);
  }

 private:
  Ref<Tracked> Owner;
  std::array<unsigned char, 2 * sizeof(void*)> Method{};
  void (*Call)(const Handler&, TArgs...) = nullptr;
};

/// Calls its handlers in subscription order. During a raise, a handler that is removed is not called and one that is
/// added waits for the next raise.
template <class... TArgs>
class Event {
 public:
  using Handler = host::Handler<TArgs...>;

  Event() = default;
  /// Subscriptions stay with the event that they were made on: a copy starts with none.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }
  ~Event() {
    for (Raising* raising = Innermost; raising; raising = raising->Outer) raising->bEventGone = true;
  }

  /// Subscribing a pair again moves it to the end.
  void Add(const Handler& InHandler) {
    Remove(InHandler);
    if (InHandler) Handlers.push_back(InHandler);
  }
  void Remove(const Handler& InHandler) {
    std::ranges::replace(Handlers, InHandler, Handler());
    Compact();
  }
  void Toggle(bool bSubscribe, const Handler& InHandler) { bSubscribe ? Add(InHandler) : Remove(InHandler); }

  void Add(auto* InOwner, auto InMethod) { Add(Handler(InOwner, InMethod)); }
  void Remove(auto* InOwner, auto InMethod) { Remove(Handler(InOwner, InMethod)); }
  void Toggle(bool bSubscribe, auto* InOwner, auto InMethod) { Toggle(bSubscribe, Handler(InOwner, InMethod)); }

  void Clear() {
    std::ranges::fill(Handlers, Handler());
    Compact();
  }

  void Raise(TArgs... InArgs) {
    Raising raising{Innermost};
    Innermost = &raising;
    for (std::size_t i = 0, count = Handlers.size(); i < count; ++i) {
      const Handler handler = Handlers[i];  // The list may grow, and move, inside the call.
      handler(InArgs...);
      if (raising.bEventGone) return;
    }
    Innermost = raising.Outer;
  }

 private:
  struct Raising {
    Raising* Outer = nullptr;
    bool bEventGone = false;
  };

  void Compact() {
    if (!Innermost) std::erase_if(Handlers, [](const Handler& InHandler) { return !InHandler; });
  }

  std::vector<Handler> Handlers;
  Raising* Innermost = nullptr;
};

/// Lets a lambda hear an event, or stand in for a handler, for as long as the listener lives.
template <class... TArgs>
class Listener : public Tracked {
 public:
  template <class TFunction>
  explicit Listener(TFunction InFunction) : Function(std::move(InFunction)) {}
  template <class TFunction>
  Listener(Event<TArgs...>& InEvent, TFunction InFunction) : Function(std::move(InFunction)) {
    InEvent.Add(*this);
  }

  operator Handler<TArgs...>() { return {this, &Listener::Call}; }

 private:
  void Call(TArgs... InArgs) { Function(InArgs...); }

  std::function<void(TArgs...)> Function;
};

}  // namespace host
