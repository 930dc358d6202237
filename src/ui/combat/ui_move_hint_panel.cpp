#include "ui/combat/ui_move_hint_panel.h"

#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/joystick.h"
#include "ui/combat/ui_combat.h"

void UIMoveHintPanel::Describe(host::Fields& InFields) {
  InFields.Required("MoveHint", MoveHint);
  InFields.Required("MyJoystick", MyJoystick);
}

void UIMoveHintPanel::Show() {
  Object().SetActive(true);
  MoveHint->SetActive(true);
}

void UIMoveHintPanel::OnPointerDown(const host::PointerEvent& InEvent) {
  ++FingersDown;
  UICombat::TogglePause(false);
  MoveHint->SetActive(false);
  MyJoystick->OnPointerDown(InEvent);
}

void UIMoveHintPanel::OnPointerDrag(const host::PointerEvent& InEvent) { MyJoystick->OnPointerDrag(InEvent); }

void UIMoveHintPanel::OnPointerUp(const host::PointerEvent& InEvent) {
  MyJoystick->OnPointerUp(InEvent);
  // With the hint on, the game has paused again since this thumb came down, and only the overlay can resume it.
  if (--FingersDown == 0 && !MoveHint->IsActiveSelf()) Object().SetActive(false);
}
