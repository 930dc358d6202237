#pragma once

// Private to the host.

#include <optional>

#include "host/platform/viewport.h"
#include "host/render/gl_window.h"

namespace host {

class RenderTarget;

/// The game's window on the user's display.
class Window {
 public:
  /// Without a size it is portrait, and as large as suits the display. Throws std::runtime_error.
  Window(const char* InTitle, std::optional<Int2> InSize);

  /// In pixels, of which a dense display has more than the window has points.
  Viewport GetViewport() const;
  /// In points, which the mouse is measured in.
  Int2 Size() const;
  /// The display's pictures a second, when showing one waits for the display.
  std::optional<int> SyncRate() const;

  void Show(const RenderTarget& InPicture) const;

 private:
  VideoSubsystem Video{nullptr};
  GlWindow Frame;
  bool bSynchronised;
};

}  // namespace host
