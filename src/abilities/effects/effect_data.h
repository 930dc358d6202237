#pragma once

#include <string>
#include <vector>

namespace host {
class Fields;
}

namespace EffectsFactory {
enum class EEffectImpl {
  NONE,
  ATTRIBUTE_ADD,
  ATTRIBUTE_MULTIPLY,
  ATTRIBUTE_SET,
  SPAWN_OBJECT,
  MAXHP_MF,
  SET_ANIMATION_TRIGGER,
  DOT
};
}

/// A row of the effect table. A slot that is left out reads as 0 or as no text.
///
/// | Kind                  | SData[0]           | FData[0]              | FData[1]                 | FData[2] |
/// |-----------------------|--------------------|-----------------------|--------------------------|----------|
/// | ATTRIBUTE_...         | "A_" and attribute | operand               | unique                   | clamp    |
/// | SPAWN_OBJECT          | pool tag           | how many              | seconds between; unique  |          |
/// | MAXHP_MF              |                    | factor on the maximum | unique                   |          |
/// | SET_ANIMATION_TRIGGER | trigger            |                       | unique                   |          |
/// | DOT                   |                    | health per hit        | unique                   |          |
struct EffectData {
  enum class EType {
    ONE_TIME,    ///< Acts at once, and is never undone.
    PERSISTENT,  ///< Acts at its side's next tick, and lasts until it is removed.
  };

  std::string UID;
  EType Type = EType::ONE_TIME;
  EffectsFactory::EEffectImpl ImplementationUID = EffectsFactory::EEffectImpl::NONE;
  /// Seconds. At 0 or less it does not end by itself.
  float Duration = 0;
  std::vector<float> FData;
  std::vector<std::string> SData;

  void Describe(host::Fields& InFields);

  float Number(std::size_t InSlot) const { return InSlot < FData.size() ? FData[InSlot] : 0; }
  std::string Text(std::size_t InSlot) const { return InSlot < SData.size() ? SData[InSlot] : std::string(); }
};
