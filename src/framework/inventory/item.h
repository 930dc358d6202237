#pragma once

#include <string>

namespace host {
class Fields;
}

/// Anything that the player can own or receive: currency, a unit, an ability, an upgrade, a box.
struct Item {
  std::string Type;
  std::string UID;
  /// How many, or the level of an item that has levels.
  int Amount = 0;
  /// An upper value for reward tables. The inventory does not enforce it.
  int MaxAmount = 0;

  void Describe(host::Fields& InFields);
  std::string ToString() const;

  bool operator==(const Item&) const = default;
  /// Both keep this item's type and id, and stop at the 32-bit limits.
  Item operator+(const Item& InOther) const;
  Item operator-(const Item& InOther) const;
};
