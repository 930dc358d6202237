/*
 * Builds one `GOPool` per tag and passes each request on to the pool of its tag. `Init` fills
 * `PoolDict` from the authored entries, and `RuntimeAdd` extends it later through the same
 * `Build`. The static operations reach that dictionary through `Find`. `Get` and `PutBack` go by
 * way of `FindOrLog`, which reports an unknown tag, while `Has`, `CountInUse` and `SetActive` stay
 * quiet about it. An object finds its way back by the tag that it carries.
 */
#include "framework/pool/the_object_pool.h"

#include <algorithm>

#include "framework/core/extension_methods.h"
#include "host/core/fields.h"
#include "host/render/camera.h"
#include "host/render/material.h"
#include "host/scene/template.h"

namespace {

// The entry holds only the template's address, so the template must outlive it.
Pool EntryFor(const host::Template& InPrefab, int InAmount, Pool::ResizePolicy InResize) {
  return {.Tag = InPrefab.RootName(), .Prefabs = {&InPrefab}, .Size = InAmount, .Resize = InResize};
}

/// Looks at a copy, which runs none of its hooks and is gone again at once.
bool CarriesPoolObject(const host::Template* InPrefab) {
  host::SceneObject* copy = InPrefab ? InPrefab->InstantiateInactive() : nullptr;
  const bool bCarries = copy && copy->GetComponent<PoolObject>();
  if (copy) copy->DestroyNow();
  return bCarries;
}

void LogMissingPoolObject(std::string_view InTag) { host::LogError("[ERROR] Missing PoolObject component! {}", InTag); }

}  // namespace

void TheObjectPool::Describe(host::Fields& InFields) {
  InFields("Pools", Pools);
  InFields("PoolLists", PoolLists);
  InFields("SceneObjects", SceneObjects);
  InFields("Materials", Materials);
}

host::SceneObject* TheObjectPool::Get(std::string_view InTag, const host::Vec3& InPosition,
                                      const host::Quat& InRotation, bool bSetPosAndRot) {
  // An empty tag gives null without a log, whereas an unknown one is reported.
  GOPool* pool = Exist() && !InTag.empty() ? FindOrLog(InTag) : nullptr;
  if (!pool) return nullptr;
  return bSetPosAndRot ? pool->Take(GOPool::Placement{InPosition, InRotation}) : pool->Take(std::nullopt);
}

host::SceneObject* TheObjectPool::Get(std::string_view InTag, bool bSetPosAndRot) {
  // The origin counts only while bSetPosAndRot is true; otherwise `Get` drops it and passes no
  // placement.
  return Get(InTag, host::Vec3(0), host::NoRotation, bSetPosAndRot);
}

host::SceneObject* TheObjectPool::PlayVFX(std::string_view InStrID, const host::Vec3& InPos, const host::Quat& InRot) {
  // Without a main camera nothing counts as seen, so no effect is spawned.
  const bool bSeen = Exist() && I().Cam && ExtensionMethods::IsOnScreen(*I().Cam, InPos);
  return bSeen ? Get(InStrID, InPos, InRot) : nullptr;
}

void TheObjectPool::PutBack(PoolObject* InObject) {
  if (!Exist())
    return host::LogError("[ERROR] Trying to Put Back object to Pool -> But there is no TheObjectPool exists.");
  if (!InObject || !InObject->IsLive()) return host::LogError("[ERROR] Trying to return NULL Object to the pool!");
  // Changing `PoolTag` while an object is lent out would send it to another pool or to none.
  if (GOPool* pool = FindOrLog(InObject->PoolTag)) pool->PutBack(*InObject);
}

bool TheObjectPool::Has(std::string_view InTag) { return Find(InTag) != nullptr; }

void TheObjectPool::SetActive(std::string_view InTag, const PoolObject* InObject, bool bActive) {
  if (GOPool* pool = InObject ? Find(InTag) : nullptr) pool->SetActive(*InObject, bActive);
}

host::SceneObject* TheObjectPool::GetSceneObject(std::string_view InName) {
  const host::Ref<host::SceneObject>* object = Exist() ? host::FindIn(I().SceneObjDic, InName) : nullptr;
  return object ? object->Get() : nullptr;
}

const host::Material* TheObjectPool::GetMaterial(int InIndex) {
  return Exist() ? ExtensionMethods::GetSafe(I().Materials, InIndex) : nullptr;
}

host::SceneObject* TheObjectPool::GetTransform() { return Exist() ? &I().Object() : nullptr; }

int TheObjectPool::CountInUse(std::string_view InTag) {
  // An unknown tag gives 0, the same as an idle pool; `Has` tells the two apart.
  const GOPool* pool = Find(InTag);
  return pool ? pool->CountInUse() : 0;
}

std::vector<TheObjectPool::Usage> TheObjectPool::GetUsage() {
  std::vector<Usage> usage;
  if (!Exist()) return usage;
  for (const auto& [tag, pool] : I().PoolDict) usage.push_back({tag, pool->CountInUse(), pool->Size()});
  return usage;
}

void TheObjectPool::Add(const host::Template& InPrefabToPool, int InAmount, Pool::ResizePolicy InResizeToSet) {
  // Only `Pools` is searched. A tag that also stands in `PoolLists` is still added, and then wins,
  // because `Init` builds `Pools` first.
  if (std::ranges::find(Pools, InPrefabToPool.RootName(), &Pool::Tag) != Pools.end()) return;
  Pools.push_back(EntryFor(InPrefabToPool, InAmount, InResizeToSet));
}

void TheObjectPool::RuntimeAdd(const host::Template& InPrefabToPool, int InAmount, Pool::ResizePolicy InResizeToSet) {
  // When the tag is taken, the existing pool stays as it is, whatever the new amount and policy.
  Build(EntryFor(InPrefabToPool, InAmount, InResizeToSet));
}

void TheObjectPool::Init() {
  for (host::SceneObject* object : SceneObjects) {
    // The first of two objects with one name keeps it. The key is the name at this moment, so a
    // later renaming is not followed.
    if (object) SceneObjDic.try_emplace(object->Name, object);
  }

  for (const Pool& entry : Pools) Build(entry);
  for (const PoolList* list : PoolLists) {
    if (!list) continue;
    for (const Pool& entry : list->Pools) Build(entry);
  }

  Cam = host::Camera::Main();
  if (!Cam) host::LogError("Unable to find main Camera on the scene!");
}

void TheObjectPool::Build(const Pool& InEntry) {
  // Filling checks the first template by the first object that it makes. An entry that makes none, because it is
  // passed over or stays empty, is checked all the same.
  const bool bTaken = PoolDict.contains(InEntry.Tag);
  // With Size 0 and a free tag this is false: a copy of the template is tested below, and the pool
  // is then still built, empty, so that it can grow on request.
  const bool bFills = !bTaken && InEntry.Size > 0 && !InEntry.Tag.empty();
  if (!bFills && !InEntry.Prefabs.empty() && !CarriesPoolObject(InEntry.Prefabs.front()))
    return LogMissingPoolObject(InEntry.Tag);
  if (bTaken) return;

  auto pool = std::make_unique<GOPool>(InEntry);
  // A failed `Fill` drops the pool before it reaches the dictionary, so the tag stays free for a
  // later entry.
  if (!pool->Fill(InEntry.Size, Object())) return LogMissingPoolObject(InEntry.Tag);
  PoolDict.emplace(InEntry.Tag, std::move(pool));
}

GOPool* TheObjectPool::Find(std::string_view InTag) {
  const std::unique_ptr<GOPool>* pool = Exist() && !InTag.empty() ? host::FindIn(I().PoolDict, InTag) : nullptr;
  return pool ? pool->get() : nullptr;
}

GOPool* TheObjectPool::FindOrLog(std::string_view InTag) {
  GOPool* pool = Find(InTag);
  // The message reads I(), so callers test `Exist` first, as `Get` and `PutBack` do.
  if (!pool) host::LogError("{} [ERROR] Unable to Find Pool with TAG: {}", I().Object().Name, InTag);
  return pool;
}
