/*
 * Builds shader programs, makes and deletes GL objects by kind, and describes vertex inputs. A
 * Program compiles and attaches both stages, then links; a failure at any of these steps reads the
 * driver's log, deletes the program and throws. The Object template in the header pairs Create
 * with Delete, so a new kind needs a case in both switches.
 */
#include "host/render/gl.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace host::gl {
namespace {

// GLSL ES wants the version line before all else, so the sources must not bring their own.
// Fragment shaders have no default precision for floats.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\n";
constexpr GLsizei MessageLength = 1024;

[[noreturn]] void ThrowBuildFailure(std::string InMessage) {
  std::ranges::replace(InMessage, '\n', ' ');
  throw std::runtime_error(fmt::format("A shader does not build: {}", InMessage));
}

void Attach(GLuint InProgram, GLenum InStage, std::string_view InSource) {
  const GLchar* texts[] = {Preamble.data(), InSource.data()};
  // Lengths are passed because a string_view need not end in a null character.
  const GLint lengths[] = {static_cast<GLint>(Preamble.size()), static_cast<GLint>(InSource.size())};
  const GLuint shader = glCreateShader(InStage);
  glShaderSource(shader, 2, texts, lengths);
  glCompileShader(shader);
  glAttachShader(InProgram, shader);
  glDeleteShader(shader);  // It lives on until the program goes.

  GLint compiled = GL_FALSE;
  // The shader's name still works after glDeleteShader because the program holds the attachment.
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    // Starts zeroed, so it is an empty string if the driver writes nothing. Longer logs are cut to
    // 1023 characters.
    char message[MessageLength] = {};
    glGetShaderInfoLog(shader, MessageLength, nullptr, message);
    // The constructor that called this will not finish, so ~Program will not run and the name must
    // be deleted here. That also frees the attached shaders, so the log has to be read first.
    glDeleteProgram(InProgram);
    ThrowBuildFailure(message);
  }
}

}  // namespace

GLuint Create(EKind InKind) {
  GLuint name = 0;
  switch (InKind) {
    case EKind::Buffer:
      glGenBuffers(1, &name);
      break;
    case EKind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case EKind::Texture:
      glGenTextures(1, &name);
      break;
    case EKind::Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case EKind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
  }
  return name;
}

void Delete(EKind InKind, GLuint InName) {
  switch (InKind) {
    case EKind::Buffer:
      return glDeleteBuffers(1, &InName);
    case EKind::VertexArray:
      return glDeleteVertexArrays(1, &InName);
    case EKind::Texture:
      return glDeleteTextures(1, &InName);
    case EKind::Renderbuffer:
      return glDeleteRenderbuffers(1, &InName);
    case EKind::Framebuffer:
      return glDeleteFramebuffers(1, &InName);
  }
}

Program::Program(std::string_view InVertexSource, std::string_view InFragmentSource) : Name(glCreateProgram()) {
  Attach(Name, GL_VERTEX_SHADER, InVertexSource);
  Attach(Name, GL_FRAGMENT_SHADER, InFragmentSource);
  glLinkProgram(Name);

  GLint linked = GL_FALSE;
  glGetProgramiv(Name, GL_LINK_STATUS, &linked);
  if (!linked) {
    char message[MessageLength] = {};
    glGetProgramInfoLog(Name, MessageLength, nullptr, message);
    glDeleteProgram(Name);
    ThrowBuildFailure(message);
  }
}

Program::~Program() { glDeleteProgram(Name); }

void Attribute(GLuint InLocation, GLint InComponents, GLenum InType, size_t InStride, size_t InOffset,
               bool bPerInstance) {
  glEnableVertexAttribArray(InLocation);
  // Everything but GL_FLOAT is normalised: an unsigned byte of 51 arrives as 51 / 255 = 0.2. The
  // offset travels as a pointer, but counts bytes into the bound buffer.
  glVertexAttribPointer(InLocation, InComponents, InType, InType != GL_FLOAT, static_cast<GLsizei>(InStride),
                        reinterpret_cast<const void*>(InOffset));
  // A divisor of 1 moves to the next value once per instance, 0 once per vertex. Setting it in
  // both cases clears what the location had before.
  glVertexAttribDivisor(InLocation, bPerInstance ? 1 : 0);
}

}  // namespace host::gl
