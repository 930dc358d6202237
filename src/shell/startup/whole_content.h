#pragma once

#include <string>
#include <vector>

class Configs;
struct Item;

/// What the game asks for by addresses that it makes itself, of names in its code and ids in its tables. Asking for
/// all of it before the game scene, and trying every template, makes content that cannot be loaded whole end the start
/// rather than a run.
class WholeContent {
 public:
  struct Address {
    std::string Value;
    /// Who asks for it.
    std::string Asker;
  };

  static std::vector<Address> Templates(const Configs& InConfigs);
  /// The items whose icons the game shows, with their tables.
  static std::vector<std::pair<Item, std::string>> Items(const Configs& InConfigs);
  static std::vector<std::string> IconsOf(const Item& InItem);

  /// Asks for it all, with the tables of the configuration root's template, and tries every template. True when the
  /// content has no error; either way the start is over.
  static bool Load();
};
