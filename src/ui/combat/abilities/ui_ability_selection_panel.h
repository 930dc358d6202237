#pragma once

#include <vector>

#include "abilities/ability_data.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

namespace host {
class Image;
class Template;
class Text;
}  // namespace host

class UIAbilitySelectionEntry;

/// Deals the cards of an offer, and grants the one that is tapped first.
class UIAbilitySelectionPanel : public host::Behaviour {
 public:
  host::Ref<host::Image> OverlayImage;
  host::Color OverlayColor{0, 0, 0, 0.75f};
  host::Ref<host::SceneObject> TitleTransform;
  host::Ref<host::Text> LevelLabel;
  /// The heading of a run's first offer, in place of the title.
  host::Ref<host::SceneObject> SelectFirstSkillsLabel;
  host::Ref<host::SceneObject> EntriesParent;
  const host::Template* EntryPrefab = nullptr;
  float InitialEntryYPos = 2048;
  float SideEntryPos = 320;

  /// Every card made so far; those of the present offer are active.
  std::vector<host::Ref<UIAbilitySelectionEntry>> Entries;
  host::Ref<UIAbilitySelectionEntry> SelectedEntry;

  void Describe(host::Fields& InFields) override;

  void Show(const std::vector<AbilityUIDLevelpair>& InChoices);
  void Hide();
  void EndPlay() {}

  host::Vec3 GetEntryPosByIndex(std::size_t InIndex) const;

 private:
  void ShowTitle();
  void OnAbilitySelect(UIAbilitySelectionEntry& InEntry);
  void OnADResult(bool bSuccess);
  void GrantAbilityRoutine(UIAbilitySelectionEntry* InEntry);
  static void Close();
};
