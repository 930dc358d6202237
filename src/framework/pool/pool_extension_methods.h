#pragma once

#include <string_view>

#include "host/core/math.h"

namespace host {
class SceneObject;
}

/// The pool's operations on any scene object, pooled or not.
namespace PoolExtensionMethods {

/// Returns an object that has a `PoolObject`, and destroys any other.
void PoolDestroy(host::SceneObject* InObject);
/// Destroys an object, which is also all the release that one loaded by address needs.
void ADestroy(host::SceneObject* InObject);
host::SceneObject* PoolInstantiate(std::string_view InPoolTag, const host::Vec3& InPosition,
                                   const host::Quat& InRotation);
void PoolSetActive(host::SceneObject* InObject, bool bActive);

}  // namespace PoolExtensionMethods
