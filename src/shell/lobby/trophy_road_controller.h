#pragma once

#include <optional>

#include "framework/inventory/trophy_road.h"
#include "host/scene/behaviour.h"

class UITrophyRoad;

/// Feeds the trophy road with the player's trophies, and hands it to its display.
class TrophyRoadController : public host::Behaviour {
 public:
  host::Ref<UITrophyRoad> UI;

  /// Loaded at the first begin.
  std::optional<TrophyRoad> Data;

  void Describe(host::Fields& InFields) override;

  void BeginPlay();
  void EndPlay();
  void RefreshRoutine();

 private:
  static const Item* Trophies();
};
