#pragma once

#include <optional>
#include <vector>

#include "abilities/ability_data.h"
#include "host/scene/behaviour.h"

namespace host {
class Animator;
class Template;
}  // namespace host

class UIAbilityEntry;
class UIShowHideElement;

/// The bonus chest: a video grants all that is in it, and closing it scatters experience instead.
class UIAbilityBonusPanel : public host::Behaviour {
 public:
  host::Ref<host::Animator> BoxAnimator;
  /// The object of each also has a button.
  host::Ref<UIShowHideElement> OpenButton;
  host::Ref<UIShowHideElement> CloseButton;
  host::Ref<UIShowHideElement> AdButton;
  const host::Template* EntryPrefab = nullptr;
  std::vector<host::Ref<host::SceneObject>> AbilitySlots;

  void Describe(host::Fields& InFields) override;

  /// With no list, it shows the entries that it showed before.
  void Show(const std::optional<std::vector<AbilityUIDLevelpair>>& InAbilities);
  void Hide();

  /// Leaves each ability at its highest level only.
  static void RemoveAbilitiesWithLowerLevel(std::vector<AbilityUIDLevelpair>& InOutList);

 private:
  void OnCreate() override;

  void InitAbilities(const std::optional<std::vector<AbilityUIDLevelpair>>& InAbilities);
  void AnimEvent_ShowOpenButton();
  void AnimEvent_PlayOpenSound();
  void AnimEvent_ShowActionButtons();

  void OnOpenClick();
  void OnAdClick();
  void OnADResult(bool bSuccess);
  void GrantBonusAbilities();

  void OnCloseClick();
  bool IntersRoutine();
  void OnInterShown(bool bSuccess) { SpawnXPAndCloseRoutine(); }
  void SpawnXPAndCloseRoutine();

  std::vector<host::Ref<UIAbilityEntry>> AEntries;
  std::vector<AbilityUIDLevelpair> Abilities;
};
