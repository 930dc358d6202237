/*
 * Reads authored pools and copies the entries of `Files` behind a list's own.
 */
#include "framework/pool/pool.h"

#include "host/core/fields.h"
#include "host/scene/template.h"

void Pool::Describe(host::Fields& InFields) {
  const host::Template* prefab = nullptr;
  InFields("Prefab", prefab);
  InFields("Prefabs", Prefabs);
  // A single "Prefab" goes to the front, so it names an untagged pool even when "Prefabs" is given
  // as well.
  if (prefab) Prefabs.insert(Prefabs.begin(), prefab);

  if (Tag.empty() && !Prefabs.empty() && Prefabs.front()) Tag = Prefabs.front()->RootName();
  InFields("Tag", Tag);
  InFields.Required("Size", Size);
  InFields("Resize", Resize);
}

void PoolList::Describe(host::Fields& InFields) {
  InFields("Pools", Pools);
  InFields("Files", Files);
}

void PoolList::OnLoaded() {
  for (const PoolList* file : Files) {
    if (file) Pools.insert(Pools.end(), file->Pools.begin(), file->Pools.end());
  }
}
