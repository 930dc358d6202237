#pragma once

#include "host/core/math.h"
#include "host/scene/behaviour.h"

/// Works out the coins earned while the player was away, and offers them.
class OfflineIncome : public host::Behaviour {
 public:
  /// The absence that must be exceeded (x), and the longest that is paid for (y).
  host::Int2 MinMaxOfflineSeconds{60, 7200};

  void Describe(host::Fields& InFields) override;

  /// Offers the income, and starts the next absence.
  void BeginPlay();
  /// Starts the next absence.
  void EndPlay();
  void CalculateOfflineProfit();

 private:
  void OnApplicationPause(bool bPaused) override;
};
