#pragma once

#include <memory>

namespace host {

/// The running engine's systems, in the order of their making.
class SystemList {
 public:
  using Reset = void (*)();
  static void Add(Reset InReset);
  /// Destroys them, the newest first.
  static void Clear();
};

/// Base of a piece of the running engine's state. `T::Get()` makes it on first use, and it goes when the engine does,
/// so that the next game in the process starts afresh.
template <class T>
class EngineSystem {
 public:
  EngineSystem(const EngineSystem&) = delete;
  EngineSystem& operator=(const EngineSystem&) = delete;

  static T& Get() {
    if (!Instance) [[unlikely]] {
      Instance = std::make_unique<T>();
      SystemList::Add([] { Instance.reset(); });
    }
    return *Instance;
  }

 protected:
  EngineSystem() = default;

 private:
  static inline std::unique_ptr<T> Instance;
};

}  // namespace host
