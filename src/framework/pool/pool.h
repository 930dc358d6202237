#pragma once

#include <string>
#include <vector>

#include "host/scene/asset.h"

namespace host {
class Template;
}

/// One pool as it is authored:
///
///     { "Tag": "Bullet", "Prefab": "weapons/bullet.json", "Size": 40, "Resize": "LIMIT" }
///
/// "Prefabs" takes a list in place of "Prefab". Without a "Tag", the pool has the name of its first template.
struct Pool {
  /// What a request does when no object is free.
  enum class ResizePolicy {
    LIMIT = 0,  ///< Gives nothing.
    REUSE = 1,  ///< Takes back the object that was activated last.
    GROW = 2,   ///< Adds one object.
  };

  std::string Tag;
  /// Used in turn. Each carries a `PoolObject`.
  std::vector<const host::Template*> Prefabs;
  /// How many objects are made up front.
  int Size = 0;
  ResizePolicy Resize = ResizePolicy::GROW;

  void Describe(host::Fields& InFields);
};

/// A file of pools, `{ "Pools": [...] }`, so that each kind of content keeps its own beside it.
class PoolList : public host::Asset {
 public:
  /// Once loaded, it also holds those of `Files`.
  std::vector<Pool> Pools;
  /// Further lists of this same form.
  std::vector<const PoolList*> Files;

  void Describe(host::Fields& InFields) override;

 private:
  void OnLoaded() override;
};
