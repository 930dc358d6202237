/*
 * Names the renderer's fields and tests a world ray against its mesh in the mesh's own space.
 */
#include "host/render/mesh_renderer.h"

#include "host/core/fields.h"
#include "host/scene/scene_object.h"

namespace host {

void MeshRenderer::Describe(Fields& InFields) {
  InFields("Mesh", Mesh);
  InFields("Material", Material);
  InFields("Tint", Tint);
  InFields("AddColor", AddColor);
  InFields("ShadowRadius", ShadowRadius);
}

std::optional<float> MeshRenderer::Intersect(const Ray& InRay) const {
  const Mat4& toWorld = Object().WorldMatrix();
  // A determinant of 0, as from a scale of 0, has no inverse.
  if (!Mesh || ShownMaterial().IsBlended() || glm::determinant(toWorld) == 0) return std::nullopt;
  const Mat4 toLocal = glm::inverse(toWorld);
  // The direction is not normalised again, so the distance holds in world space: at scale 2 a hit
  // 10 away is 5 local units at a direction length of 0.5.
  return Mesh->GetGeometry().Intersect({toLocal * Vec4(InRay.Origin, 1), toLocal * Vec4(InRay.Direction, 0)});
}

}  // namespace host
