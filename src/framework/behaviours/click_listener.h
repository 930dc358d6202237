/*
 * Turns the pointer callback into an event that other code can subscribe to, without passing on
 * the pointer's details.
 */
#pragma once

#include "host/core/event.h"
#include "host/scene/behaviour.h"
#include "host/widgets/input/pointer_listener.h"

/// Reports each click on its element.
class ClickListener : public host::Behaviour, public host::PointerListener {
 public:
  host::Event<> EventOnClick;

  void OnPointerClick(const host::PointerEvent& InEvent) override { EventOnClick.Raise(); }
};
