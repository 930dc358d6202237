#pragma once

#include <set>
#include <string>
#include <string_view>

namespace host {
class SceneObject;
}

struct Item;

/// Checks that the names by which content refers to other content lead somewhere, and logs an error for each that does
/// not. It needs the game's scene, with its tables and pools.
class References {
 public:
  /// Reads every language's table, and holds each against the others.
  References();

  /// InWhere says who uses the name.
  void Text(const std::string& InID, std::string_view InWhere) const;
  void Sound(const std::string& InID, std::string_view InWhere) const;
  static void PoolTag(const std::string& InTag, std::string_view InWhere);
  static void EffectKey(const std::string& InKey, std::string_view InWhere);
  static void AbilityID(const std::string& InID, std::string_view InWhere);
  static void UnitID(const std::string& InID, std::string_view InWhere);
  /// Its title and its row.
  void ItemOf(const Item& InItem, std::string_view InWhere) const;

  /// Builds a copy of the template, and checks that too.
  void TemplateAt(const std::string& InAddress, std::string_view InWhere);
  /// The text fields of every component in the tree.
  void Tree(const host::SceneObject& InRoot);

 private:
  void Field(std::string_view InName, const std::string& InValue, std::string_view InWhere);

  std::set<std::string> TextIDs;
  std::set<std::string> SoundIDs;
  std::set<std::string> TemplatesSeen;
};
