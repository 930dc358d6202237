#pragma once

#include <array>

#include "abilities/ability_data.h"
#include "host/core/event.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"
#include "host/tween/tween.h"

namespace host {
class Button;
class Text;
class TweenAnimation;
}  // namespace host

class UIAbilityEntry;

/// One card of an offer. Its animations run while the game is paused.
class UIAbilitySelectionEntry : public host::Behaviour {
 public:
  using OnAbilitySelectionEntryClick = host::Handler<UIAbilitySelectionEntry&>;

  host::Ref<host::TweenAnimation> IdleAnim;
  host::Ref<host::Button> MyButton;
  host::Ref<UIAbilityEntry> AEntry;
  host::Ref<host::Text> TitleText;
  host::Ref<host::Text> LevelText;
  host::Ref<host::Text> DescriptionText;
  /// Of a level, and of "new".
  std::array<host::Color, 2> LevelColors{};
  /// The card's back.
  host::Ref<host::SceneObject> BackOrFront;
  host::Ref<host::SceneObject> VFX_Sparks;
  host::Ref<host::SceneObject> VFX_Glow;
  /// Each half of a flip.
  float FlipAnimInSec = 0.25f;

  AbilityUIDLevelpair MyPair;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(const AbilityUIDLevelpair& InPair, OnAbilitySelectionEntryClick InCallback);

  host::Tween PlayAppearAnimation(float InDelay);
  host::Tween PlayDisappearAnimation();
  host::Tween PlaySelectedAnimation();

 private:
  void OnCreate() override;
  void OnClick() { MyCallback(*this); }

  /// A new timeline in place of the one that is playing, which an early tap cuts short.
  host::Sequence BeginAnimation();
  void AppendFlip(const host::Sequence& InSequence, bool bToBack);
  host::Tween SlideTo(float InHeight, float InSeconds);

  OnAbilitySelectionEntryClick MyCallback;
};
