#include "host/widgets/drawing/widget_painter.h"

#include "host/core/screen.h"
#include "host/scene/scene_object.h"
#include "host/widgets/text/font.h"

namespace host {
namespace {

constexpr int LargestAtlas = 4096;

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 aPlace;
layout(location = 1) in vec2 aGainAndOffset;
layout(location = 2) in vec4 aColor;
uniform vec4 uScale;
out vec2 vTexel;
flat out vec2 vGainAndOffset;
flat out vec4 vColor;
void main() {
  gl_Position = vec4(aPlace.xy * uScale.xy - 1.0, 0.0, 1.0);
  vTexel = aPlace.zw * uScale.zw;
  vGainAndOffset = aGainAndOffset;
  vColor = aColor;
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D uAtlas;
in highp vec2 vTexel;
flat in vec2 vGainAndOffset;
flat in vec4 vColor;
out vec4 oColor;
void main() {
  oColor = clamp(texture(uAtlas, vTexel) * vGainAndOffset.x + vGainAndOffset.y, 0.0, 1.0) * vColor;
})";

}  // namespace

WidgetPainter::WidgetPainter() : Program(VertexShader, FragmentShader) {
  Font::Get();

  using Vertex = WidgetBatch::Vertex;
  glBindVertexArray(Layout);
  glBindBuffer(GL_ARRAY_BUFFER, Vertices);
  gl::Attribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Place));
  gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, GainAndOffset));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Color));
  glBindVertexArray(0);
}

void WidgetPainter::Draw(DrawStats& InOutStats) {
  glActiveTexture(GL_TEXTURE0);
  Atlas& atlas = Batch.GetAtlas();
  Gather();
  // A full atlas first drops what earlier pictures left in it, and grows only if this one alone is too much.
  for (int side = atlas.GetSide(); atlas.IsFull() && side <= LargestAtlas; side *= 2) {
    atlas.Clear(side);
    Gather();
  }
  const auto indexCount = static_cast<GLsizei>(Batch.GetIndices().size());
  if (indexCount == 0) return;

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const Vec2 perPixel = 2.f / Vec2(Screen::Get().Size);
  const float perTexel = 1.f / atlas.GetSide();
  Program.Use();
  glUniform4f(Program.Uniform("uScale"), perPixel.x, perPixel.y, perTexel, perTexel);
  atlas.Bind();
  glBindVertexArray(Layout);
  gl::Upload(GL_ARRAY_BUFFER, Vertices, Batch.GetVertices());
  gl::Upload(GL_ELEMENT_ARRAY_BUFFER, Indices, Batch.GetIndices());
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  InOutStats.CountDraw(indexCount / 3);
}

void WidgetPainter::Gather() {
  Batch.Clear();
  for (Canvas* canvas : Canvases::Get().All()) canvas->Walk(*this);
}

void WidgetPainter::Visit(SceneObject& InObject, const WidgetView& InView) {
  ForEachEnabled<Widget>(InObject, [&](Widget& InWidget) { InWidget.Paint(InView, Batch); });
}

}  // namespace host
