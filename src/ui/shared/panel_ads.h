#pragma once

#include <string_view>

#include "host/core/event.h"

namespace host {
class Button;
class SceneObject;
}  // namespace host

/// How panels ask for advertisements.
namespace PanelAds {

/// Plays a rewarded video, during which InButton takes no clicks; the callback makes it take them again. Without a game
/// instance the video counts as watched at once, and with no video to be had a pop-up says so.
void OfferVideo(host::SceneObject& InPanel, host::Button* InButton, host::Handler<bool> InOnResult,
                std::string_view InPlacement);

/// Asks for an interstitial, unless the run is still in its first levels. True when one is shown, and so will call
/// back.
bool TryInterstitial(host::SceneObject& InPanel, host::Handler<bool> InOnClosed, std::string_view InPlacement);

}  // namespace PanelAds
