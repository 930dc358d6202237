#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/core/constants.h"

class Configs;
struct Item;

/// What the game asks for by addresses that it makes itself, of names in its code and ids in its tables. Asking for
/// all of it before the profile and the first lobby, and trying every template, makes content that the game cannot go
/// on without end the start rather than a run, and logs at once each fault of what it can do without.
namespace WholeContent {

struct Address {
  /// What a fault at the address does to the start.
  enum class ENeed {
    /// A scene or the configuration: any fault ends the start.
    Whole,
    /// The game goes on without it when there is nothing at the address, but a file that is there must be whole.
    IfThere,
    /// Its loader goes on without it, whatever the fault: a pickup's spawn fails alone, a unit keeps no new visual,
    /// flying icons are not made. The fault is logged and ends nothing.
    Spared,
  };

  std::string Value;
  /// Who asks for it.
  std::string Asker;
  ENeed Need = ENeed::Whole;
};

std::vector<Address> Templates(const Configs& InConfigs);
/// The items whose icons the game shows, with their tables. An icon that cannot be loaded stays hidden or keeps the
/// sprite before it, so each is spared.
std::vector<std::pair<Item, std::string>> Items(const Configs& InConfigs);
std::vector<std::string> IconsOf(const Item& InItem);

/// Reads a language's table as the content that it is, so that one that is missing, or has a field that no entry has,
/// is an error of its file.
void ReadLanguageTable(Constants::Lang InLanguage);

/// Asks for it all, with the English table when there is one, and tries every template. True when nothing that the
/// game cannot go on without has had an error; either way the start is over.
bool Load(const Configs& InConfigs);

}  // namespace WholeContent
