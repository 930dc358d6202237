#include "host/render/passes/mesh_queue.h"

#include <numeric>
#include <tuple>

#include "host/render/outline.h"
#include "host/render/show_through.h"

namespace host {
namespace {

EMeshStage StageOf(const Material& InMaterial) {
  if (InMaterial.Order > 0) return EMeshStage::Overlay;
  if (!InMaterial.IsBlended()) return EMeshStage::Solid;
  return InMaterial.Order < 0 ? EMeshStage::GroundMarks : EMeshStage::Blended;
}

}  // namespace

void MeshQueue::Add(const Mesh& InMesh, const Material& InMaterial, const Mat4& InMatrix, const Color& InTint,
                    const Color& InAddColor, const Outline* InOutline, const ShowThrough* InShowThrough) {
  const Vec4 tint = InTint.AsVector() * InMaterial.Color.AsVector();
  if (InMesh.GetGeometry().Indices.empty() || (InMaterial.IsBlended() && tint.a <= 0)) return;

  const Mat4 rows = glm::transpose(InMatrix);
  const bool bLit = InMaterial.Shading == EShading::Lit || InMaterial.bShaded;
  // Being unlit is told per copy, so lit and unlit copies can share a batch.
  const EShading shading = InMaterial.Shading == EShading::Unlit ? EShading::Lit : InMaterial.Shading;
  // What is outlined and what is drawn over every effect stand over the labels in the world too, with their outlines
  // and silhouettes. A see-through light below an outline is not outlined, and would hide them where it is clear.
  const EMeshStage stage = StageOf(InMaterial);
  const bool bOverCanvases = (InOutline && shading == EShading::Lit) || stage == EMeshStage::Overlay;
  Entry entry{{stage, InMaterial.Order, shading, InMesh.Revision(), glm::determinant(glm::mat3(InMatrix)) < 0,
               InMaterial.bTwoSided, bOverCanvases},
              &InMesh,
              &InMaterial,
              {{rows[0], rows[1], rows[2]}, tint, InAddColor.WithAlpha(bLit ? 0 : 1).AsVector()}};

  if (InOutline && shading == EShading::Lit) {
    Entry& line = Entries.emplace_back(entry);
    line.Common.Stage = EMeshStage::Outlines;
    line.Copy.Tint = InOutline->Color.AsVector();
    line.Copy.Extra.w = InOutline->Width;
    if (entry.Common.Stage == EMeshStage::Solid) entry.Common.Stage = EMeshStage::Outlined;
  }
  if (InShowThrough && shading != EShading::Gradient) {
    Entry& silhouette = Entries.emplace_back(entry);
    silhouette.Common.Stage = EMeshStage::Silhouettes;
    silhouette.Common.Shading = EShading::Transparent;
    silhouette.Copy.Tint = InShowThrough->Color.AsVector();
    silhouette.Copy.Extra.w = InShowThrough->Width;
    // Drawn after its silhouette, or the mesh would show its own hidden back through its front.
    if (entry.Common.Stage == EMeshStage::Solid) entry.Common.Stage = EMeshStage::Outlined;
  }
  Entries.push_back(entry);
}

void MeshQueue::Sort() {
  Ranking.resize(Entries.size());
  std::iota(Ranking.begin(), Ranking.end(), 0);
  std::ranges::sort(Ranking, {}, [&](int InEntry) { return std::tuple(Entries[InEntry].Common, InEntry); });

  SortedBatches.clear();
  SortedInstances.clear();
  for (int index : Ranking) {
    const Entry& entry = Entries[index];
    if (SortedBatches.empty() || SortedBatches.back().Common != entry.Common ||
        entry.Common.Shading == EShading::Gradient) {
      SortedBatches.push_back({entry.Common, entry.Model, entry.Finish, static_cast<int>(SortedInstances.size()), 0});
    }
    ++SortedBatches.back().Count;
    SortedInstances.push_back(entry.Copy);
  }
}

}  // namespace host
