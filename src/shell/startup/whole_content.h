#pragma once

#include <string>
#include <utility>
#include <vector>

class Configs;
struct Item;

/// What the game asks for by addresses that it makes itself, of names in its code and ids in its tables. Asking for
/// all of it before the profile and the first lobby, and trying every template, makes content that cannot be loaded
/// whole end the start rather than a run.
namespace WholeContent {

struct Address {
  std::string Value;
  /// Who asks for it.
  std::string Asker;
};

std::vector<Address> Templates(const Configs& InConfigs);
/// The items whose icons the game shows, with their tables.
std::vector<std::pair<Item, std::string>> Items(const Configs& InConfigs);
std::vector<std::string> IconsOf(const Item& InItem);

/// Asks for it all, with every language's table, and tries every template. True when the content has had no error;
/// either way the start is over.
bool Load(const Configs& InConfigs);

}  // namespace WholeContent
