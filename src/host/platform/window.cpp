/*
 * Opens the window, measures it and shows finished pictures in it. Size is in SDL's window units,
 * as mouse positions are, and GetViewport in pixels; the two can differ on a high-density display.
 */
#include "host/platform/window.h"

#include "host/render/passes/render_target.h"

namespace host {
namespace {

constexpr Int2 UsualSize(540, 960);
/// Leaves room for the title bar.
constexpr float MostOfDisplay = 0.93f;

Int2 SizeForDisplay() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return UsualSize;
  const Vec2 room = Vec2(usable.w, usable.h) * MostOfDisplay / Vec2(UsualSize);
  // The smaller scale keeps the proportions, and 1 stops any enlarging. A usable area of 1920 by
  // 1000 gives scales of about 3.31 and 0.97, so a window of about 523 by 930.
  return Vec2(UsualSize) * std::min({1.f, room.x, room.y});
}

}  // namespace

Window::Window(const char* InTitle, std::optional<Int2> InSize)
    : Frame(Video, InTitle, InSize.value_or(SizeForDisplay()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      bSynchronised(SDL_GL_SetSwapInterval(1) == 0) {
  SDL_SetWindowMinimumSize(Frame.Get(), 64, 64);
}

Viewport Window::GetViewport() const {
  Int2 pixels;
  SDL_GL_GetDrawableSize(Frame.Get(), &pixels.x, &pixels.y);
  return Viewport::Within(pixels);
}

Int2 Window::Size() const {
  Int2 points;
  SDL_GetWindowSize(Frame.Get(), &points.x, &points.y);
  return points;
}

std::optional<int> Window::SyncRate() const {
  SDL_DisplayMode mode;
  if (!bSynchronised || SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Frame.Get()), &mode) != 0) return {};
  return mode.refresh_rate > 0 ? std::optional(mode.refresh_rate) : std::nullopt;
}

void Window::Show(const RenderTarget& InPicture) const {
  const Viewport viewport = GetViewport();
  // With bars, the whole back buffer is cleared for each picture, since its content is undefined
  // after a swap.
  if (viewport.Size != viewport.WindowSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0.043f, 0.055f, 0.11f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  InPicture.CopyToWindow(viewport.Corner);
  SDL_GL_SwapWindow(Frame.Get());
}

}  // namespace host
