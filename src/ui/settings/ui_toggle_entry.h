/*
 * Declares a two-state button whose state belongs to a save key, with an event for those who apply
 * the setting.
 */
#pragma once

#include <string>
#include <vector>

#include "host/core/event.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

namespace host {
class Button;
class Image;
class Sprite;
}  // namespace host

/// A switch that keeps its state in the store.
class UIToggleEntry : public host::Behaviour {
 public:
  host::Ref<host::Button> ToggleButton;
  host::Ref<host::Image> Background;
  host::Ref<host::Image> Icon;
  /// Both: on, then off.
  std::vector<host::Color> OnOffIconColors;
  std::vector<const host::Sprite*> OnOffBackgrounds;
  // Switches with the same key share one state.
  std::string ToggleSaveKey;

  // Carries the new state, already saved and drawn.
  host::Event<bool> EventOnToggleSwitch;

  void Describe(host::Fields& InFields) override;

  bool IsOn() const { return bOn; }
  void RefreshStateVisual();
  void OnToggleClick();

 private:
  void OnStart() override;
  void OnEnable() override;

  // Holds the stored state only from the first OnEnable on.
  bool bOn = false;
};
