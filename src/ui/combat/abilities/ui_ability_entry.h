#pragma once

#include <string>
#include <vector>

#include "host/core/math.h"
#include "host/scene/behaviour.h"

namespace host {
class Image;
class Rect;
class Sprite;
class Text;
}  // namespace host

struct AbilityUIDLevelpair;

/// The tile of one ability level: its icon on its group's colour, with a level badge.
class UIAbilityEntry : public host::Behaviour {
 public:
  host::Ref<host::Image> BG;
  host::Ref<host::Image> AIcon;
  host::Ref<host::Rect> m_levelBg;
  host::Ref<host::Text> ALevelLabel;
  /// By `AbilityData::EType`; the first is an empty slot's.
  std::vector<host::Color> BGColors;

  void Describe(host::Fields& InFields) override;

  /// The empty pair makes it an empty slot.
  void Refresh(const AbilityUIDLevelpair& InPair);

 private:
  host::Task RefreshIcon(std::string InAbilityUID);

  std::string m_currentIcon;
  const host::Sprite* LoadedSprite = nullptr;
  host::Task IconLoad;
};
