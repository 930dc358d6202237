#pragma once

#include <string>
#include <string_view>

#include "host/scene/behaviour.h"

class UIRateUs;

/// Decides when to ask for a rating, and remembers the answer: a yes for good, a no for a while.
class RateUsController : public host::Behaviour {
 public:
  static constexpr std::string_view RateUsResultSaveKey = "RateUsResult";
  static constexpr std::string_view RateUsLastShow = "RateUsLastShow";

  /// How long a no holds.
  float RateUsDelaySec = 259200;
  host::Ref<host::SceneObject> RateUsPanelParent;
  /// The address of a template whose root has a `UIRateUs`.
  std::string UIInfoPanelRef;

  void Describe(host::Fields& InFields) override;
  void OnCreate() override;

  /// The parameters are for `ShowRateUsCondition`.
  void ShowRateUs(int InIntParam = 0, bool bBoolParam = false, float InFloatParam = 0);
  /// 0 never answered, 1 yes, -1 no.
  int GetRateUsResult() const;
  /// Shows the panel once the delay has passed, whatever the answer was.
  void ReRateUsRoutine();
  /// The store's own review prompt.
  host::Routine PlatformNativeRateUs();

  virtual void OnYesClick();
  virtual void OnNoClick();
  virtual void OnCloseClick();
  virtual bool ShowRateUsCondition(int InIntParam, bool bBoolParam, float InFloatParam) { return true; }
  virtual void ShowRateUsPanel();

 private:
  bool HasDelayPassed() const;
  host::Task SpawnPanel();
  void Decline();
  void ClosePanel();

  host::Ref<UIRateUs> UIRateUsInstance;
};
