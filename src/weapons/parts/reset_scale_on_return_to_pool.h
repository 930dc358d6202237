#pragma once

#include "framework/pool/the_object_pool.h"
#include "host/scene/scene_object.h"

/// Keeps the scale that a weapon gave its object from carrying over into the object's next use.
class ResetScaleOnReturnToPool : public host::Behaviour, public TheObjectPool::IPoolObject {
 public:
  void PoolBeginPlay() override { InitialScale = Object().LocalScale(); }
  void PoolEndPlay() override { Object().SetLocalScale(InitialScale); }

 private:
  host::Vec3 InitialScale{1};
};
