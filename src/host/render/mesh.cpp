/*
 * Fills a mesh from a described model or from arrays given by code. Both ways end in SetGeometry,
 * which keeps triangles, bounds and revision in step, so nothing else should assign them.
 */
#include "host/render/mesh.h"

#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/render/model/model_part.h"

namespace host {

void Mesh::Describe(Fields& InFields) {
  ModelPart root;
  root.Describe(InFields);
  if (std::optional<Geometry> baked = root.Bake()) {
    SetGeometry(std::move(*baked));
  } else {
    // A failed bake leaves the former triangles in place.
    InFields.Fail(fmt::format("the model has more than {} triangles", ModelPart::MostTriangles));
  }
}

void Mesh::SetTriangles(std::span<const Vec3> InPositions, std::span<const Color> InColors, std::span<const Vec2> InUVs,
                        std::span<const int> InTriangles) {
  const auto isVertex = [&](int InIndex) { return InIndex >= 0 && InIndex < std::ssize(InPositions); };
  // Checked before anything is built, so a rejected call leaves the mesh as it was. With 4
  // positions, an index of 4 or -1 is refused.
  if (InTriangles.size() % 3 != 0 || !std::ranges::all_of(InTriangles, isVertex)) {
    return LogError("A mesh's triangles must each name three of its {} vertices", InPositions.size());
  }

  Geometry geometry;
  for (std::size_t i = 0; i < InPositions.size(); ++i) {
    geometry.Vertices.push_back({.Position = InPositions[i],
                                 .Color = i < InColors.size() ? InColors[i].AsVector() : Vec4(1),
                                 .UV = i < InUVs.size() ? InUVs[i] : Vec2(0)});
  }
  geometry.Indices.assign(InTriangles.begin(), InTriangles.end());
  SetGeometry(std::move(geometry));
}

void Mesh::SetGeometry(Geometry InGeometry) {
  // One counter serves all meshes, so two of them never share a revision, except for the 0 of
  // those not yet filled.
  static std::uint64_t lastRevision = 0;
  Triangles = std::move(InGeometry);
  Extent = Triangles.GetBounds();
  RevisionNumber = ++lastRevision;
}

}  // namespace host
