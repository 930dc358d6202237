#pragma once

#include <cstdint>
#include <span>

#include "host/core/math.h"
#include "host/render/geometry.h"
#include "host/scene/asset.h"

namespace host {

/// Coloured triangles: baked from a model file, or given by code.
///
/// A model file is a part, usually a group of parts. Up is negative z, and a machine faces +y.
///
///     { "Color": "#2F7BFF", "Parts": [
///         { "Shape": "Box", "Size": [1, 1.4, 0.4], "At": [0, 0, -0.45], "Chamfer": 0.2, "Bevel": 0.1 },
///         { "Shape": "Cylinder", "Size": [0.5, 0.5, 0.2], "At": [0.6, 0.45, -0.25], "Turn": [0, -90, 0],
///           "Color": "#3A3F4B", "Mirror": "XY" },
///         { "Model": "models/lamp.json", "At": [0, 0.7, -0.5], "Scale": 0.5 } ] }
///
/// `Shape` is centred on `At`, and `Size` is its whole extent (one number serves for all three).
///
/// | Shape    | and its own fields                                                                                    |
/// |----------|-------------------------------------------------------------------------------------------------------|
/// | Box      | `Chamfer` cuts the four upright edges                                                                 |
/// | Wedge    | a ramp, low at +y and high at -y                                                                      |
/// | Cylinder | `Sides` (8). It stands along z: `Turn` [90, 0, 0] points its top to +y, [0, -90, 0] to +x             |
/// | Cone     | `Sides`                                                                                               |
/// | Sphere   | `Sides`; 4 gives a gem. `Dome` is its upper half, filling `Size`                                      |
/// | Prism    | `Points` [[x, y], ...], any simple polygon, times `Size`. Flat when the height is 0                   |
/// | Ring     | `Sides`, `Hole` (0.7 of the width), `Arc` (360 degrees, centred on +y). Flat when the height is 0     |
/// | Disc     | `Sides`, `Arc`. Flat, like `Quad`, and seen only from above                                           |
///
/// Boxes, cylinders and prisms take `Bevel`, which cuts the top's edges, and `Taper`, the top's scale in x and y.
/// `Lean` [x, y] shifts a solid's top, and `bOpenBelow` saves the triangles of its bottom.
///
/// Any part takes these, which apply in this order:
/// - `Color` and `Glow` (0 lit, 1 unlit), handed down to its `Parts`. `TipColor` shades towards the top of a solid,
///   the middle of a disc, the inner edge of a ring or the +y end of a quad.
/// - `Parts`, and `Model`, another model file in its own colours.
/// - `Scale`, `Turn` (degrees about z, then x, then y) and `At`.
/// - `Repeat` {"Count": 3, "Step": [x, y, z], "Turn": [x, y, z]}: each copy turned about, and moved from, the last.
/// - `Radial` 6: copies evenly round the z axis.
/// - `Mirror` "X", "Y" or "XY": it and its mirror images.
/// - `Scatter` {"Count": 30, "Area": [w, h], "Scale": [min, max], "Seed": 1}: copies strewn about and turned at random.
///
/// A box has 12 triangles, 20 with a bevel, 28 with a chamfer and 44 with both; a cylinder has 4 a side, less 4.
/// Flat parts of a ground lie between z = 0 and -0.025, 0.002 apart where they overlap; shadows fall at -0.03.
class Mesh : public Asset {
 public:
  void Describe(Fields& InFields) override;

  /// Seen from the front, a triangle runs clockwise. Colours and UVs are one for each position, or none.
  void SetTriangles(std::span<const Vec3> InPositions, std::span<const Color> InColors, std::span<const Vec2> InUVs,
                    std::span<const int> InTriangles);

  const Geometry& GetGeometry() const { return Triangles; }
  const Bounds& GetBounds() const { return Extent; }
  /// Differs for every set of triangles that any mesh has held.
  std::uint64_t Revision() const { return RevisionNumber; }

 private:
  void SetGeometry(Geometry InGeometry);

  Geometry Triangles;
  Bounds Extent;
  std::uint64_t RevisionNumber = 0;
};

}  // namespace host
