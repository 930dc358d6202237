/*
 * Passes a few requests on to the device through SDL and remembers the latest of each. Requests
 * are noted before the window is checked, so their getters answer the same without one.
 */
#include "host/services/device.h"

#include <SDL.h>

#include <memory>

#include "host/core/log.h"

namespace host {
namespace {

bool HasWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string Device::SystemLanguage() const {
  if (LanguageOverride) return *LanguageOverride;
  // SDL hands out the whole list as one block, so a single SDL_free releases it.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  // An unset locale reads as "C" or "POSIX".
  const bool bNamed = locales && locales->language && std::string_view(locales->language).size() == 2;
  // Only the first preference counts, and a three-letter code such as "fil" also becomes "en".
  return bNamed ? locales->language : "en";
}

void Device::OpenUrl(const std::string& InUrl) {
  if (!InUrl.starts_with("https://") && !InUrl.starts_with("http://") && !InUrl.starts_with("market://")) {
    return LogError("Not a web address: {}", InUrl);
  }
  OpenedUrl = InUrl;
  if (HasWindow() && SDL_OpenURL(InUrl.c_str()) != 0) LogWarning("Cannot open {}: {}", InUrl, SDL_GetError());
}

void Device::SetScreenNeverSleeps(bool bInNeverSleeps) {
  bNeverSleeps = bInNeverSleeps;
  if (HasWindow()) bNeverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace host
