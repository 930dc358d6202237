#pragma once

#include <vector>

#include "host/core/math.h"
#include "host/scene/behaviour.h"
#include "host/tween/tween.h"

namespace host {
class Text;
}

struct AttributeModifier;

/// The number that jumps off a unit when its health changes. Its pool lifetime takes it away.
class UIUnitHPChangeIndication : public host::Behaviour {
 public:
  host::Ref<host::Text> MyText;
  host::Vec3 PunchScale{0.5f};
  float PunchDuration = 0.25f;
  /// The local position that the text drifts to.
  host::Vec3 MoveAnimation{0};
  float MoveDuration = 0.5f;
  /// Of a heal, a hit and a critical hit.
  std::vector<host::Color> Colors;

  void Describe(host::Fields& InFields) override;

  void Show(const AttributeModifier& InModifier);

 private:
  void OnCreate() override;
  void OnDisable() override { StopTweens(); }
  void StopTweens();

  host::Vec3 InitialLocalPos{0};
  host::Tween Punch;
  host::Tween Drift;
};
