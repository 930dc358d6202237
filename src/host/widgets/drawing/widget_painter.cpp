/*
 * Collects the widgets of every canvas into one batch of triangles and draws it in two ranges,
 * world and screen. Gather comes first: it walks the canvases, each walk calls Visit for its
 * objects, and their widgets paint into the batch, which is then uploaded. Draw only picks its
 * range by WorldIndexCount, so it shows whatever the last Gather uploaded.
 */
#include "host/widgets/drawing/widget_painter.h"

#include "host/core/screen.h"
#include "host/scene/scene_object.h"
#include "host/widgets/text/font.h"

namespace host {
namespace {

constexpr int LargestAtlas = 4096;

// Places come in pixels and leave in clip space: on a screen 1920 wide, x = 960 becomes 960 * 2 /
// 1920 - 1 = 0. Texels become shares of the atlas side.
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

// A gain of 0 with an offset of 1 gives the plain colour, whatever the texel holds.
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

void WidgetPainter::Gather() {
  glActiveTexture(GL_TEXTURE0);
  Atlas& atlas = Batch.GetAtlas();
  GatherOnce();
  // A full atlas first drops what earlier pictures left in it, and grows only if this one alone is too much.
  for (int side = atlas.GetSide(); atlas.IsFull() && side <= LargestAtlas; side *= 2) {
    // Clearing makes the areas that the batch refers to stale, so everything is gathered again.
    // From a side of 1024 the retries use 1024, 2048 and 4096, then stop.
    atlas.Clear(side);
    GatherOnce();
  }
  // The index buffer binding belongs to the vertex array, and Draw binds nothing but Layout, so
  // the upload happens while it is bound.
  glBindVertexArray(Layout);
  gl::Upload(GL_ARRAY_BUFFER, Vertices, Batch.GetVertices());
  gl::Upload(GL_ELEMENT_ARRAY_BUFFER, Indices, Batch.GetIndices());
  glBindVertexArray(0);
}

void WidgetPainter::Draw(ECanvasSpace InSpace, DrawStats& InOutStats) {
  const std::size_t first = InSpace == ECanvasSpace::World ? 0 : WorldIndexCount;
  const std::size_t end = InSpace == ECanvasSpace::World ? WorldIndexCount : Batch.GetIndices().size();
  if (first == end) return;
  const auto indexCount = static_cast<GLsizei>(end - first);

  glEnable(GL_BLEND);
  // Colours are expected to be multiplied by their alpha already. One with an alpha of 0 purely
  // adds its light.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const Vec2 perPixel = 2.f / Vec2(Screen::Get().Size);
  const float perTexel = 1.f / Batch.GetAtlas().GetSide();
  Program.Use();
  glUniform4f(Program.Uniform("uScale"), perPixel.x, perPixel.y, perTexel, perTexel);
  Batch.GetAtlas().Bind();
  glBindVertexArray(Layout);
  // With an index buffer bound, the last argument is an offset into it.
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(first * sizeof(GLuint)));
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  InOutStats.CountDraw(indexCount / 3);
}

void WidgetPainter::GatherOnce() {
  Batch.Clear();
  WorldIndexCount = 0;
  // The world canvases are sorted before the screen's.
  for (Canvas* canvas : Canvases::Get().All()) {
    const std::size_t firstVertex = Batch.GetVertices().size();
    canvas->Walk(*this);
    if (canvas->Space != ECanvasSpace::World) continue;
    // A label that shows at all shows whole, even beside the edge of the screen.
    Batch.KeepWithinSides(firstVertex, static_cast<float>(Screen::Get().Size.x));
    // Taken again after each world canvas, so it ends at the last one. This holds only while no
    // screen canvas comes before a world one.
    WorldIndexCount = Batch.GetIndices().size();
  }
}

void WidgetPainter::Visit(SceneObject& InObject, const WidgetView& InView) {
  ForEachEnabled<Widget>(InObject, [&](Widget& InWidget) { InWidget.Paint(InView, Batch); });
}

}  // namespace host
