#pragma once

struct Item;

/// The coins.
namespace SoftCurrency {

bool Is(const Item& InItem);
/// The profile's, if it has any entry for them.
const Item* Held();
void Grant(int InAmount);

}  // namespace SoftCurrency
