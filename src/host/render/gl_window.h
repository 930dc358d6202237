#pragma once

// Private to the host.

#include <SDL.h>

#include <glm/glm.hpp>
#include <memory>

namespace host {

/// SDL's video subsystem, for as long as this lives.
class VideoSubsystem {
 public:
  /// A null driver means the user's display. Throws std::runtime_error when there is none.
  explicit VideoSubsystem(const char* InDriver);
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;
  ~VideoSubsystem();
};

/// An SDL window whose OpenGL ES 3 context is current.
class GlWindow {
 public:
  /// Throws std::runtime_error when the system has no OpenGL ES 3.
  GlWindow(const VideoSubsystem& InVideo, const char* InTitle, glm::ivec2 InSize, Uint32 InFlags);

  SDL_Window* Get() const { return Handle.get(); }

 private:
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Handle{nullptr, &SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context{nullptr, &SDL_GL_DeleteContext};
};

}  // namespace host
