/*
 * Goes through the canvases in screen space and logs an error for each button that is too small to
 * hit and each text that cannot be read properly. It changes no widget and returns nothing, so the
 * log alone carries the result.
 */
#include "playtest/commands/tour/widget_rules.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "host/widgets/canvas.h"
#include "host/widgets/text.h"

namespace {

void InspectButton(const host::Button& InButton, std::string_view InWhere) {
  const std::optional<host::WidgetView> view = host::Canvas::ViewOf(InButton.Object());
  if (!view) return;
  // Dividing by RestScale takes the box back to the units of the limit. A side of 259.2 at a scale
  // of 2 gives 129.6, which rounds to 130 and passes.
  const host::Vec2 size = glm::round(view->ScreenBox().Size() / view->RestScale);
  if (std::min(size.x, size.y) < WidgetRules::SmallestTouchTarget) {
    host::LogError("{}: {} is only {} x {} to the touch", InWhere, InButton.Object().Path(), size.x, size.y);
  }
}

}  // namespace

void WidgetRules::InspectScreen(std::string_view InWhere) {
  for (const host::Canvas* canvas : host::Canvases::Get().All()) {
    if (canvas->Space != host::ECanvasSpace::Screen) continue;
    InspectTexts(canvas->Object(), InWhere);
    for (const host::Button* button : canvas->Object().GetComponentsInChildren<host::Button>())
      InspectButton(*button, InWhere);
  }
}

void WidgetRules::InspectTexts(const host::SceneObject& InRoot, std::string_view InWhere) {
  for (host::Text* text : InRoot.GetComponentsInChildren<host::Text>()) {
    if (text->GetText().empty()) continue;
    // The first fault that applies is the one logged, so an untranslated text that also overflows
    // yields a single error.
    const char* fault = text->GetText().find("SID_") != std::string::npos ? "is not translated"
                        : !text->Fits()                                   ? "does not fit its box"
                        : text->GetLayout().GetSize() < SmallestText      ? "is too small"
                                                                          : nullptr;
    if (fault) host::LogError("{}: \"{}\" {} in {}", InWhere, text->GetText(), fault, text->Object().Path());
  }
}
