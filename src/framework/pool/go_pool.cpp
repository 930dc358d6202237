/*
 * Keeps a set of ready-made scene objects and lends them out. Fill makes them inactive under one
 * container; Take moves one from the waiting list to its slot in ObjectsInUse, and PutBack returns
 * it through Release. An object's PoolID is the index of its slot, so a filled slot means that the
 * object is lent out. When none is waiting, the resize policy decides whether Take reclaims one,
 * makes one or gives null.
 */
#include "framework/pool/go_pool.h"

#include <algorithm>
#include <utility>

#include "framework/pool/the_object_pool.h"
#include "host/core/log.h"
#include "host/scene/scene.h"
#include "host/scene/template.h"

GOPool::GOPool(const Pool& InEntry) : Tag(InEntry.Tag), Prefabs(InEntry.Prefabs), Resize(InEntry.Resize) {}

bool GOPool::Fill(int InSize, host::SceneObject& InParent) {
  // Nothing to make counts as success, but no container is created.
  if (Prefabs.empty() || InSize <= 0 || Tag.empty()) return true;

  Container = &host::Scene::Get().Create(Tag, &InParent);
  AvailableObjects.reserve(InSize);
  // Only the first object decides the result; later failures just leave a smaller pool.
  if (!AddObject()) {
    Container->DestroyNow();
    return false;
  }
  for (int slot = 1; slot < InSize; ++slot) AddObject();
  return true;
}

host::SceneObject* GOPool::Take(const std::optional<Placement>& InPlacement) {
  while (HasAvailableObjects() && !AvailableObjects.front()) AvailableObjects.erase(AvailableObjects.begin());

  // A container is created only when there are prefabs, so AddObject has a non-zero count to
  // divide by.
  if (!HasAvailableObjects() && Container) {
    if (Resize == Pool::ResizePolicy::REUSE) TakeBackNewest();
    if (Resize == Pool::ResizePolicy::GROW) AddObject();
  }
  if (!HasAvailableObjects()) return nullptr;

  PoolObject& taken = *AvailableObjects.front();
  AvailableObjects.erase(AvailableObjects.begin());

  host::SceneObject& object = taken.Object();
  // Placed while still inactive, so that whatever runs on activation finds it in its new place.
  if (InPlacement) {
    object.SetPosition(InPlacement->Position);
    object.SetRotation(InPlacement->Rotation);
  }
  object.SetActive(true);
  // The slot is filled before the listener runs, so a PutBack from within PoolBeginPlay takes
  // effect.
  ObjectsInUse[taken.PoolID] = &taken;
  if (auto* listener = object.GetComponent<TheObjectPool::IPoolObject>()) listener->PoolBeginPlay();
  return &object;
}

void GOPool::PutBack(const PoolObject& InObject) {
  if (!HasSlot(InObject.PoolID)) {
    return host::LogError("[ERROR] ObjectsInUse Capacity is nit proper! PoolID: {} Capacity: {}", InObject.PoolID,
                          Size());
  }
  // An empty slot means already returned, so a second PutBack does nothing.
  if (ObjectsInUse[InObject.PoolID]) Release(InObject.PoolID, true);
}

void GOPool::SetActive(const PoolObject& InObject, bool bActive) {
  if (HasSlot(InObject.PoolID) && ObjectsInUse[InObject.PoolID])
    ObjectsInUse[InObject.PoolID]->Object().SetActive(bActive);
}

void GOPool::Clear() {
  for (const auto* objects : {&AvailableObjects, &ObjectsInUse}) {
    for (const PoolObject* pooled : *objects) {
      if (pooled) pooled->Object().Destroy();
    }
  }
  AvailableObjects.clear();
  // Slots are emptied, not removed, so ids given out later do not repeat earlier ones.
  std::ranges::fill(ObjectsInUse, nullptr);
}

int GOPool::Count() const { return Container ? static_cast<int>(Container->Children().size()) : 0; }

int GOPool::CountInUse() const {
  return static_cast<int>(std::ranges::count_if(ObjectsInUse, [](const PoolObject* InObject) { return InObject; }));
}

bool GOPool::AddObject() {
  // Goes through the prefabs in turn: with 3 of them, a stored 3 gives index 0 and leaves 1.
  const std::size_t index = LastInstantiatedPrefabIndex % Prefabs.size();
  LastInstantiatedPrefabIndex = index + 1;

  host::SceneObject* object = Prefabs[index] ? Prefabs[index]->InstantiateInactive(Container) : nullptr;
  if (!object) {
    host::LogError("[ERROR] Error while adding objects to the pool!");
    return false;
  }
  PoolObject* pooled = object->GetComponent<PoolObject>();
  if (!pooled) return false;

  pooled->PoolTag = Tag;
  // Read before the new slot is appended, so the id is that slot's index.
  pooled->PoolID = Size();
  ObjectsInUse.emplace_back();
  AvailableObjects.push_back(pooled);
  return true;
}

void GOPool::TakeBackNewest() {
  const PoolObject* newest = nullptr;
  for (const PoolObject* pooled : ObjectsInUse) {
    if (pooled && (!newest || pooled->ActivationTime > newest->ActivationTime)) newest = pooled;
  }
  if (!newest) return host::LogError("[ERROR] RemoveObjectFromUse:( {} {}", Tag, -1);
  // Stays under its present parent, as Take hands it out again.
  Release(newest->PoolID, false);
}

void GOPool::Release(int InSlot, bool bToContainer) {
  // Emptied first, so a PutBack from within PoolEndPlay cannot release it twice.
  const host::Ref<PoolObject> pooled = std::exchange(ObjectsInUse[InSlot], nullptr);
  host::SceneObject& object = pooled->Object();
  if (auto* listener = object.GetComponent<TheObjectPool::IPoolObject>()) listener->PoolEndPlay();

  // Switched off first: leaving an inactive parent would otherwise enable it once more.
  object.SetActive(false);
  // The reference turns null if the object was destroyed in the steps above; it must not wait for
  // reuse then.
  if (!pooled) return;
  if (bToContainer && Container && object.Parent() != Container) object.SetParent(Container, host::EKeep::Local);
  // Joins at the back while Take draws from the front, so the longest waiting goes out first.
  AvailableObjects.push_back(pooled);
}
