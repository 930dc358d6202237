#include "host/render/gl_window.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace host {

VideoSubsystem::VideoSubsystem(const char* InDriver) {
  if (InDriver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, InDriver, SDL_HINT_OVERRIDE);
  // Signals belong to the program, which may be a tool that an interrupt should simply end.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("There is no display to draw on: {}", SDL_GetError()));
  }

  // Without a display SDL falls back on a driver that shows nothing, where a game would run unseen.
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((!wanted || !*wanted) && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("There is no display to draw on");
  }
}

VideoSubsystem::~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(const VideoSubsystem& InVideo, const char* InTitle, glm::ivec2 InSize, Uint32 InFlags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Depth and samples belong to the render target.

  Handle.reset(SDL_CreateWindow(InTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, InSize.x, InSize.y,
                                InFlags | SDL_WINDOW_OPENGL));
  if (Handle) Context.reset(SDL_GL_CreateContext(Handle.get()));
  if (!Context) throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
}

}  // namespace host
