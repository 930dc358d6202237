#pragma once

#include <vector>

#include "framework/ui/ui_show_hide_element.h"
#include "host/core/ref.h"

class UIShowHideElement;

/// Brings in a screen's elements from their hidden poses, or sends them back from wherever they are.
inline void ToggleElements(const std::vector<host::Ref<UIShowHideElement>>& InElements, bool bShow) {
  for (UIShowHideElement* element : InElements) {
    if (element) bShow ? element->Show(true) : element->Hide(false);
  }
}
