#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <vector>

#include "host/render/material.h"
#include "host/render/mesh.h"

namespace host {

class Outline;
class ShowThrough;

/// The turns in which meshes are drawn. Shadows come after `GroundMarks`, and sprite particles after `Blended`.
/// `Silhouettes` are the hidden parts of what shows through, drawn where the solid world is nearer than they are.
enum class EMeshStage { Solid, GroundMarks, Silhouettes, Outlines, Outlined, Blended, Overlay };

/// The meshes of one picture, sorted into batches that each take one draw call.
class MeshQueue {
 public:
  /// What the shader is told of one copy of a mesh.
  struct Instance {
    std::array<Vec4, 3> MatrixRows;
    Vec4 Tint;
    /// The added colour, and in w how much of the lighting is left out. For an outline or a silhouette, w is how far
    /// it swells.
    Vec4 Extra;
  };

  /// What the copies in a batch have in common. Its order is the drawing order.
  struct Key {
    EMeshStage Stage;
    int Order;
    EShading Shading;
    std::uint64_t MeshRevision;
    bool bMirrored;
    bool bTwoSided;
    /// Marks where it is drawn, so that world canvases stay under it.
    bool bOverCanvases;

    auto operator<=>(const Key&) const = default;
  };

  struct Batch {
    Key Common;
    const Mesh* Model;
    const Material* Finish;
    int First;
    int Count;
  };

  void Clear() { Entries.clear(); }
  void Add(const Mesh& InMesh, const Material& InMaterial, const Mat4& InMatrix, const Color& InTint,
           const Color& InAddColor, const Outline* InOutline, const ShowThrough* InShowThrough);
  void Sort();

  std::span<const Batch> Batches() const { return SortedBatches; }
  std::span<const Instance> Instances() const { return SortedInstances; }

 private:
  struct Entry {
    Key Common;
    const Mesh* Model;
    const Material* Finish;
    Instance Copy;
  };

  std::vector<Entry> Entries;
  std::vector<int> Ranking;
  std::vector<Batch> SortedBatches;
  std::vector<Instance> SortedInstances;
};

}  // namespace host
