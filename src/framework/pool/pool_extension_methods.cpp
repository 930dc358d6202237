/*
 * Sends an operation on a scene object to its pool when it carries a `PoolObject`, and straight to
 * the object otherwise.
 */
#include "framework/pool/pool_extension_methods.h"

#include "framework/pool/the_object_pool.h"
#include "host/core/log.h"

void PoolExtensionMethods::PoolDestroy(host::SceneObject* InObject) {
  if (!InObject || !InObject->IsLive()) {
    return host::LogError("[ERROR] Custom Destroy on Destroed Game Object {}", InObject ? InObject->Name : "null");
  }
  PoolObject* pooled = InObject->GetComponent<PoolObject>();
  pooled ? TheObjectPool::PutBack(pooled) : InObject->Destroy();
}

void PoolExtensionMethods::ADestroy(host::SceneObject* InObject) {
  // Unlike `PoolDestroy`, this destroys a pooled object too, and it passes over null without a
  // log.
  if (InObject && InObject->IsLive()) InObject->Destroy();
}

host::SceneObject* PoolExtensionMethods::PoolInstantiate(std::string_view InPoolTag, const host::Vec3& InPosition,
                                                         const host::Quat& InRotation) {
  return TheObjectPool::Get(InPoolTag, InPosition, InRotation);
}

void PoolExtensionMethods::PoolSetActive(host::SceneObject* InObject, bool bActive) {
  if (!InObject || !InObject->IsLive()) return host::LogError("[ERROR] Custom Destroy on Destroed Game Object");
  const PoolObject* pooled = InObject->GetComponent<PoolObject>();
  // The object's own `PoolTag` picks the pool. When no pool has that tag, nothing is switched and
  // nothing is logged.
  pooled ? TheObjectPool::SetActive(pooled->PoolTag, pooled, bActive) : InObject->SetActive(bActive);
}
