/*
 * Times a pooled object from its enabling and hands it to `PoolDestroy` once its lifetime is up.
 */
#include "framework/pool/pool_object.h"

#include <fmt/format.h>

#include "framework/pool/pool_extension_methods.h"
#include "host/core/clock.h"
#include "host/core/fields.h"
#include "host/core/text.h"

void PoolObject::Describe(host::Fields& InFields) { InFields("Lifetime", Lifetime); }

std::string PoolObject::ToString() const {
  return fmt::format("{} {} Time: {}", PoolTag, PoolID, host::FormatFloat(ActivationTime));
}

void PoolObject::OnEnable() {
  // The same object is lent out repeatedly, so time left from its last use must not shorten this
  // one.
  Timer = 0;
  ActivationTime = host::Clock::Get().TimeSinceSceneLoad();
}

void PoolObject::OnUpdate(float InDeltaTime) {
  if (Lifetime <= 0) return;
  Timer += InDeltaTime;
  if (Timer < Lifetime) return;
  PoolExtensionMethods::PoolDestroy(&Object());
  Timer = 0;
}
