/*
 * Looks up the button on creation, then adds and removes the click handler as the behaviour is
 * enabled and disabled; without a button the toggle does nothing.
 */
#include "framework/ui/ui_button_click.h"

#include "host/core/log.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"

void UIButtonClick::OnAwakeRoutine() { MyButton = Object().GetComponent<host::Button>(); }

void UIButtonClick::OnButtonClick() { host::LogWarning("Implement method in inherited scripts..."); }

void UIButtonClick::ToggleClickListener(bool bOn) {
  if (MyButton) MyButton->EventOnClick.Toggle(bOn, this, &UIButtonClick::OnButtonClick);
}
