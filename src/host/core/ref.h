#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

namespace host {

template <class T>
class Ref;

/// Base of whatever a Ref can point at, and so of whatever can own an event handler or a task.
class Tracked {
 public:
  Tracked();
  /// A copy is another thing: references to the original do not follow it.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }

  /// False from the moment of destruction, although the memory may last until the frame's end.
  bool IsLive() const { return Index != 0; }

 protected:
  ~Tracked() { Untrack(); }

  /// Turns every reference to this null.
  void Untrack();

 private:
  template <class>
  friend class Ref;

  struct Slot {
    Tracked* Target = nullptr;
    std::uint32_t Generation = 0;
    std::uint32_t NextFree = 0;
  };

  /// Slot 0 stays empty: it is where null references point.
  static Slot* Slots;
  static Slot NullSlot;

  std::uint32_t Index = 0;
};

/// A reference that turns null when its target is destroyed. It converts to and from a plain pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* InTarget) {
    if (const Tracked* target = InTarget) {
      Index = target->Index;
      Generation = Tracked::Slots[Index].Generation;
    }
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& InOther) : Index(InOther.Index), Generation(InOther.Generation) {}

  T* Get() const { return static_cast<T*>(Target()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  operator T*() const { return Get(); }

  /// True when this was given a target that has been destroyed since.
  bool IsExpired() const { return Index != 0 && !Target(); }

  /// Tells targets apart, dead ones too, so that a reference can be a key.
  std::uint64_t Identity() const { return std::uint64_t{Generation} << 32 | Index; }

  template <std::same_as<Ref> TSame>
  bool operator==(const TSame& InOther) const {
    return Identity() == InOther.Identity();
  }

 private:
  template <class>
  friend class Ref;

  Tracked* Target() const {
    const Tracked::Slot& slot = Tracked::Slots[Index];
    return slot.Generation == Generation ? slot.Target : nullptr;
  }

  std::uint32_t Index = 0;
  std::uint32_t Generation = 0;
};

}  // namespace host

template <class T>
struct std::hash<host::Ref<T>> {
  std::size_t operator()(const host::Ref<T>& InRef) const { return InRef.Identity(); }
};
