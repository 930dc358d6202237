#pragma once

// Private to the host: owners of OpenGL ES objects. Each needs a current context for as long as it lives.

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string_view>

#include "host/render/draw_stats.h"

namespace host::gl {

enum class EKind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer };

GLuint Create(EKind InKind);
void Delete(EKind InKind, GLuint InName);

/// Owns one GL object, and stands in for its name in GL calls.
template <EKind Kind>
class Object {
 public:
  Object() : Name(Create(Kind)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() { Delete(Kind, Name); }

  operator GLuint() const { return Name; }

 private:
  GLuint Name;
};

using Buffer = Object<EKind::Buffer>;
using VertexArray = Object<EKind::VertexArray>;
using Texture = Object<EKind::Texture>;
using Renderbuffer = Object<EKind::Renderbuffer>;
using Framebuffer = Object<EKind::Framebuffer>;

/// A linked pair of shaders. The version line and the default precision are put before each source.
class Program {
 public:
  /// Throws std::runtime_error with the driver's message when the sources do not build.
  Program(std::string_view InVertexSource, std::string_view InFragmentSource);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void Use() const { glUseProgram(Name); }
  GLint Uniform(const char* InName) const { return glGetUniformLocation(Name, InName); }

 private:
  GLuint Name = 0;
};

/// Binds the buffer and replaces its contents.
template <class T>
void Upload(GLenum InTarget, const Buffer& InBuffer, std::span<const T> InData, GLenum InUsage = GL_STREAM_DRAW) {
  glBindBuffer(InTarget, InBuffer);
  glBufferData(InTarget, static_cast<GLsizeiptr>(InData.size_bytes()), InData.data(), InUsage);
}

/// Feeds a shader input of the bound vertex array from the bound array buffer. Integers arrive scaled to 0..1.
void Attribute(GLuint InLocation, GLint InComponents, GLenum InType, size_t InStride, size_t InOffset,
               bool bPerInstance = false);

}  // namespace host::gl
