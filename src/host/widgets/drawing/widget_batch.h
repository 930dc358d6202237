#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <span>
#include <vector>

#include "host/widgets/drawing/atlas.h"
#include "host/widgets/widget.h"

namespace host {

/// The triangles of one picture's widgets, in drawing order and already clipped.
class WidgetBatch {
 public:
  /// A texel is multiplied by the gain, moved by the offset, held to 0..1 and then tinted. That leaves a sprite as it
  /// is by default, and cuts a sharp edge out of a glyph's distance field.
  struct Brush {
    Vec4 Color{1};
    float Gain = 1;
    float Offset = 0;
    bool bAdditive = false;
  };

  struct Corner {
    Vec2 Pixel;
    Vec2 Texel;
  };

  struct Vertex {
    Corner Place;
    Vec2 GainAndOffset;
    /// Multiplied by its alpha.
    glm::u8vec4 Color;
  };

  Atlas& GetAtlas() { return Pictures; }
  std::span<const Vertex> GetVertices() const { return Vertices; }
  std::span<const uint32_t> GetIndices() const { return Indices; }

  void Clear();
  void SetBrush(const Brush& InBrush);
  /// A box in a widget's own units, showing an area of the atlas.
  void AddBox(const WidgetView& InView, const Box& InBox, const Box& InArea);
  /// A convex shape.
  void AddPolygon(std::span<const Corner> InCorners, const Box& InClip);
  /// Moves the shapes from the given vertex on sideways, all together, until they lie between 0 and InWidth. Shapes
  /// that lie wholly outside, or that are wider, stay where they are.
  void KeepWithinSides(std::size_t InFirstVertex, float InWidth);

 private:
  /// Keeps the part of the shape on one side of an upright or level line.
  void Cut(int InAxis, float InLimit, float InSide);

  Atlas Pictures;
  std::vector<Vertex> Vertices;
  std::vector<uint32_t> Indices;
  Vertex Pen{};
  std::vector<Corner> Shape;
  std::vector<Corner> Uncut;
};

}  // namespace host
