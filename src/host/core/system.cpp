/*
 * Stacks the systems' reset functions; each is popped before it runs, so one may add another.
 */
#include "host/core/system.h"

#include <vector>

namespace host {
namespace {
std::vector<SystemList::Reset> Resets;
}

void SystemList::Add(Reset InReset) { Resets.push_back(InReset); }

void SystemList::Clear() {
  while (!Resets.empty()) {
    const Reset reset = Resets.back();
    Resets.pop_back();
    reset();
  }
}

}  // namespace host
