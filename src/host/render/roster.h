#pragma once

#include <vector>

#include "host/core/system.h"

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

}  // namespace host
