#pragma once

#include <string_view>

namespace host {
class SceneObject;
}

/// What every widget owes the player: a button that a thumb can hit, and a text that can be read whole. Each breach is
/// logged as an error, which InWhere begins.
namespace WidgetRules {

/// In canvas units.
inline constexpr float SmallestTouchTarget = 130;
inline constexpr float SmallestText = 32;

/// Every button and text that is on show on a screen canvas.
void InspectScreen(std::string_view InWhere);
/// The active texts in a tree, whether or not they are on the screen.
void InspectTexts(const host::SceneObject& InRoot, std::string_view InWhere);

}  // namespace WidgetRules
