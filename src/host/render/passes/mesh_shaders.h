/*
 * Holds the GLSL sources of the mesh pass. MeshInputs goes in front of each vertex shader and
 * gives it the vertex, the instance and the helpers that take both into the world. The lit and
 * outline shaders finish the colour at the vertex and share one fragment shader that passes it on.
 * The gradient pair also draws a pattern for each fragment. The world matrix arrives as three
 * rows, since its last row is taken to be (0, 0, 0, 1).
 */
#pragma once

#include <string_view>

// All lighting is per vertex. Without a GPU every instruction of a fragment shader is paid half a million times a
// picture, since the ground fills the screen.

namespace host::shaders {

/// Comes before each of the vertex shaders below.
inline constexpr std::string_view MeshInputs = R"(
layout(location = 0) in vec3 Position;
layout(location = 1) in vec3 Normal;
layout(location = 2) in vec4 Color;
layout(location = 3) in vec2 UV;
layout(location = 4) in float Glow;
layout(location = 5) in vec3 Swell;
layout(location = 6) in vec4 Row0;
layout(location = 7) in vec4 Row1;
layout(location = 8) in vec4 Row2;
layout(location = 9) in vec4 Tint;
layout(location = 10) in vec4 Extra;
uniform mat4 ViewProjection;

vec4 WorldPosition() {
  vec4 local = vec4(Position, 1.0);
  return vec4(dot(Row0, local), dot(Row1, local), dot(Row2, local), 1.0);
}

// By the cofactors, which keep a normal upright on a stretched mesh.
vec3 WorldNormal(vec3 local) {
  vec3 x = cross(Row1.xyz, Row2.xyz);
  vec3 turned = vec3(dot(x, local), dot(cross(Row2.xyz, Row0.xyz), local), dot(cross(Row0.xyz, Row1.xyz), local));
  return turned * (sign(dot(Row0.xyz, x)) * inversesqrt(dot(turned, turned) + 1e-30));
}
)";

// Up is negative z, so normal.z is -1 on a roof and 0 on a wall. Slope is 0 on the roof and
// reaches 1 once normal.z is -0.75. Dividing by the light of an upward face is what leaves that
// face's paint unchanged. At the foot of a wall the light is multiplied by 0.82, and from about
// 0.71 above the ground it is no longer darkened. The larger of Glow and Extra.w brings back the
// plain paint, and Extra.rgb is added even then.
inline constexpr std::string_view LitVertex = R"(
out vec4 Shade;

const vec3 Up = vec3(0.0, 0.0, -1.0);
const vec3 ToSun = normalize(vec3(-0.55, -0.32, -0.77));
const vec3 ToFill = normalize(vec3(0.9, 0.1, -0.25));
const vec3 Glinting = normalize(vec3(-0.42, -0.5, -0.76));

vec3 Light(vec3 normal) {
  vec3 sky = mix(vec3(0.52, 0.50, 0.58), vec3(0.64, 0.67, 0.76), 0.5 - 0.5 * normal.z);
  return sky + vec3(0.55, 0.48, 0.34) * max(dot(normal, ToSun), 0.0) +
         vec3(0.06, 0.10, 0.17) * max(dot(normal, ToFill), 0.0);
}

void main() {
  vec4 world = WorldPosition();
  vec3 normal = WorldNormal(Normal);
  vec4 paint = Color * Tint;

  // A face that looks straight up shows exactly its colour. Walls darken towards the ground, and bevels catch the sun.
  float slope = min(1.0, 4.0 * (1.0 + normal.z));
  float nearGround = 1.0 - clamp(-world.z * 1.4, 0.0, 1.0);
  vec3 light = Light(normal) / Light(Up) * (1.0 - 0.18 * slope * nearGround);
  // Shade deepens a colour instead of greying it, as it does in plastic.
  vec3 hue = paint.rgb / max(max(paint.r, paint.g), max(paint.b, 0.001));
  vec3 lit = paint.rgb * light * mix(hue, vec3(1.0), min(light.g, 1.0));
  lit += vec3(0.20, 0.18, 0.13) * slope * smoothstep(0.72, 1.0, dot(normal, Glinting));

  Shade = vec4(mix(lit, paint.rgb, max(Glow, Extra.w)) + Extra.rgb, paint.a);
  gl_Position = ViewProjection * world;
})";

/// The mesh swollen on the screen, in one colour. It writes no depth, so the mesh itself then covers all of it but the
/// rim. A silhouette is the same, tested the other way round.
inline constexpr std::string_view OutlineVertex = R"(
uniform vec2 ClipPerCanvasUnit;
uniform vec3 Forward;
uniform float Nearer;
out vec4 Shade;

void main() {
  vec4 world = WorldPosition();
  gl_Position = ViewProjection * world;
  vec2 outwards = (ViewProjection * vec4(WorldNormal(Swell), 0.0)).xy / ClipPerCanvasUnit;
  gl_Position.xy += outwards * inversesqrt(dot(outwards, outwards) + 1e-12) * ClipPerCanvasUnit * Extra.w * gl_Position.w;

  // Tested as if it were a little nearer, or the ground would hide the line under the feet, and a silhouette would
  // show on the ground round them.
  vec4 nearer = ViewProjection * (world - vec4(Forward, 0.0) * Nearer);
  gl_Position.z = nearer.z / nearer.w * gl_Position.w;
  Shade = Tint;
})";

// Shade must keep the name and type that the lit and outline vertex shaders give it, or the
// programs do not link.
inline constexpr std::string_view PlainFragment = R"(
in vec4 Shade;
out vec4 Result;
void main() { Result = Shade; })";

// Color holds weights here: (0.5, 0.5, 0, 0) gives the even mix of the first two corners. The tint
// then multiplies that mix, and alpha is dropped.
inline constexpr std::string_view GradientVertex = R"(
uniform mat4 Corners;
uniform vec2 Tiling;
out vec3 Shade;
out vec2 Tile;

void main() {
  Shade = (Corners * Color * Tint).rgb;
  Tile = UV * Tiling;
  gl_Position = ViewProjection * WorldPosition();
})";

// Each tile holds four by four spots, full within 0.2 of their centres and gone at 0.3. A
// PatternColor with alpha 0 leaves the bare gradient, and the result is opaque either way.
inline constexpr std::string_view GradientFragment = R"(
uniform vec4 PatternColor;
in vec3 Shade;
in vec2 Tile;
out vec4 Result;

void main() {
  float spot = 1.0 - smoothstep(0.2, 0.3, length(fract(Tile * 4.0) - 0.5));
  Result = vec4(mix(Shade, PatternColor.rgb, PatternColor.a * spot), 1.0);
})";

}  // namespace host::shaders
