#pragma once

#include <vector>

#include "host/core/system.h"
#include "host/scene/behaviour.h"

namespace host {

/// The enabled components of one type. Each keeps its place in a `RosterIndex`, so joining and leaving cost nothing.
template <class T>
class Roster : public EngineSystem<Roster<T>> {
 public:
  void Add(T& InMember) {
    InMember.RosterIndex = List.size();
    List.push_back(&InMember);
  }
  void Remove(T& InMember) {
    List.back()->RosterIndex = InMember.RosterIndex;
    List[InMember.RosterIndex] = List.back();
    List.pop_back();
  }

  const std::vector<T*>& Members() const { return List; }

 private:
  std::vector<T*> List;
};

/// A behaviour that is on the roster of its type, T, for as long as it is enabled. A T that has more to do on being
/// enabled or disabled calls these first.
template <class T>
class Rostered : public Behaviour {
 protected:
  void OnEnable() override { Roster<T>::Get().Add(static_cast<T&>(*this)); }
  void OnDisable() override { Roster<T>::Get().Remove(static_cast<T&>(*this)); }

 private:
  friend class Roster<T>;

  std::size_t RosterIndex = 0;
};

}  // namespace host
