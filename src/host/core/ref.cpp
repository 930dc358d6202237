#include "host/core/ref.h"

#include <utility>

namespace host {

constinit Tracked::Slot Tracked::NullSlot;
constinit Tracked::Slot* Tracked::Slots = &NullSlot;

namespace {
std::uint32_t FirstFree = 0;
}

Tracked::Tracked() {
  // Never freed, so that references can be asked up to the program's last instruction.
  static std::vector<Slot>& table = *new std::vector<Slot>(1);
  if (FirstFree != 0) {
    Index = std::exchange(FirstFree, table[FirstFree].NextFree);
  } else {
    Index = static_cast<std::uint32_t>(table.size());
    table.emplace_back();
    Slots = table.data();
  }
  Slots[Index].Target = this;
}

void Tracked::Untrack() {
  if (Index == 0) return;
  Slot& slot = Slots[Index];
  slot.Target = nullptr;
  ++slot.Generation;
  slot.NextFree = std::exchange(FirstFree, Index);
  Index = 0;
}

}  // namespace host
