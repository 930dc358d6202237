/*
 * Draws sprites as quads that share one atlas, painted from SpriteCoverage when the pass is made.
 * SpriteBatch::Add drops quads that are clear or out of view and turns the others into four
 * corners each, with their colour premultiplied. SpritePass::Draw uploads the corners and draws
 * them in one call. Nothing is sorted, so sprites blend in the order in which they were added.
 */
#include "host/render/passes/sprite_pass.h"

#include <bit>
#include <glm/gtc/type_ptr.hpp>

namespace host {
namespace {

// The atlas is one row of cells. A clear margin in each keeps its neighbours from bleeding in.
constexpr int CellSize = 128;
// Leaves two texels clear on each side: the sprite reaches 62 from the centre of a cell that
// reaches 64.
constexpr float SpriteRadius = CellSize / 2.f - 2;
constexpr glm::ivec2 AtlasSize(CellSize* ParticleSpriteCount, CellSize);

// Tint is flat because the four corners of a quad carry the same colour.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 Position;
layout(location = 1) in vec2 UV;
layout(location = 2) in vec4 Color;
uniform mat4 ViewProjection;
out vec2 AtlasPoint;
flat out vec4 Tint;
void main() {
  gl_Position = ViewProjection * vec4(Position, 1.0);
  AtlasPoint = UV;
  Tint = Color;
})";

// The atlas has only a red channel. It scales colour and alpha alike, as a premultiplied colour
// needs.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D Atlas;
in vec2 AtlasPoint;
flat in vec4 Tint;
out vec4 Result;
void main() { Result = Tint * texture(Atlas, AtlasPoint).r; })";

std::vector<uint8_t> PaintAtlas() {
  std::vector<uint8_t> texels;
  for (int y = 0; y < AtlasSize.y; ++y) {
    for (int x = 0; x < AtlasSize.x; ++x) {
      // Takes the texel's centre within its cell. The first texel maps to -63.5 / 62, about -1.02,
      // which is just outside the sprite's square.
      const glm::vec2 point = (glm::vec2(x % CellSize, y) + 0.5f - CellSize / 2.f) / SpriteRadius;
      texels.push_back(static_cast<uint8_t>(255 * SpriteCoverage(static_cast<EParticleSprite>(x / CellSize), point)));
    }
  }
  return texels;
}

}  // namespace

void SpriteBatch::Add(const SpriteQuad& InQuad, const View& InView) {
  const glm::vec3 reach = glm::abs(InQuad.Right) + glm::abs(InQuad.Up);
  if (InQuad.Color.a <= 0 || !InView.Sees({InQuad.Center - reach, InQuad.Center + reach})) return;

  // An Additive of 1 clears alpha but keeps the colour, so the blending in Draw takes nothing from
  // the background. Red at alpha 0.5 becomes (0.5, 0, 0, 0.5) normally and (0.5, 0, 0, 0) when
  // additive.
  const glm::vec4 premultiplied = glm::vec4(glm::vec3(InQuad.Color), 1 - InQuad.Additive) * InQuad.Color.a;
  const glm::u8vec4 color(glm::clamp(premultiplied, 0.f, 1.f) * 255.f + 0.5f);
  const glm::vec2 cell = glm::vec2(static_cast<float>(InQuad.Sprite) + 0.5f, 0.5f) * static_cast<float>(CellSize);
  // The corners go round the quad, as ReserveIndices splits it into corners 0, 1, 2 and 0, 2, 3.
  for (glm::vec2 corner : {glm::vec2(-1, -1), {-1, 1}, {1, 1}, {1, -1}}) {
    Corners.push_back({InQuad.Center + InQuad.Right * corner.x + InQuad.Up * corner.y,
                       (cell + corner * SpriteRadius) / glm::vec2(AtlasSize), color});
  }
}

SpritePass::SpritePass()
    : Shader(VertexShader, FragmentShader), ViewProjectionUniform(Shader.Uniform("ViewProjection")) {
  glBindTexture(GL_TEXTURE_2D, Atlas);
  // A row is 9 * 128 = 1152 bytes, a multiple of 4, which suits OpenGL's default row alignment.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, AtlasSize.x, AtlasSize.y, 0, GL_RED, GL_UNSIGNED_BYTE, PaintAtlas().data());
  // The default filter wants mipmaps, and without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  using Corner = SpriteBatch::Corner;
  glBindVertexArray(Layout);
  glBindBuffer(GL_ARRAY_BUFFER, Corners);
  gl::Attribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, Position));
  gl::Attribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, UV));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, Color));
  glBindVertexArray(0);
}

void SpritePass::ReserveIndices(size_t InQuads) {
  if (InQuads <= IndexedQuads) return;
  // Indices depend only on the number of quads, so they are kept and only ever grow. A batch of
  // 100 reserves 128, and growth up to there costs nothing.
  IndexedQuads = std::bit_ceil(InQuads);
  std::vector<uint32_t> indices;
  for (uint32_t first = 0; first < IndexedQuads * 4; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  gl::Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, Indices, indices, GL_STATIC_DRAW);
}

void SpritePass::Draw(const SpriteBatch& InBatch, const View& InView, DrawStats& InStats) {
  const int quads = static_cast<int>(InBatch.Corners.size() / 4);
  if (quads == 0) return;

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  // Hidden by whatever solid stands nearer, whichever way the meshes drawn before were tested.
  glDepthFunc(GL_LEQUAL);
  // Sprites are tested against depth but do not write it, or a near one would hide those drawn
  // after it behind its clear parts.
  glDepthMask(GL_FALSE);
  Shader.Use();
  glUniformMatrix4fv(ViewProjectionUniform, 1, GL_FALSE, glm::value_ptr(InView.ViewProjection));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, Atlas);
  glBindVertexArray(Layout);
  // Comes after the layout is bound, because the index buffer binding is part of the vertex array.
  ReserveIndices(quads);
  gl::Upload<SpriteBatch::Corner>(GL_ARRAY_BUFFER, Corners, InBatch.Corners);
  glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr);
  InStats.CountDraw(quads * 2);
}

}  // namespace host
