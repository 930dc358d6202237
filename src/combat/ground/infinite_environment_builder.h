#pragma once

#include <span>
#include <vector>

#include "host/core/math.h"
#include "host/scene/behaviour.h"

namespace host {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace host

class EnvironmentBlock;

/// Keeps three by three ground blocks around the hero, out of a fixed set.
class InfiniteEnvironmentBuilder : public host::Behaviour {
 public:
  enum class ESide { TOP_LEFT, TOP, TOP_RIGHT, RIGHT, BOTTOM_RIGHT, BOTTOM, BOTTOM_LEFT, LEFT, CENTER };

  std::vector<const host::Mesh*> TEMP_TestEnvMeshes;
  int TEMP_TestMeshIndex = 0;
  /// The looks. Each win brings the next.
  std::vector<const host::Mesh*> m_envMeshes;
  std::vector<const host::Material*> m_envMaterials;
  /// From one block to the next.
  host::Int2 BlockDimensions{0};
  /// The lobby's ground.
  host::Ref<EnvironmentBlock> InitialBlock;
  /// The free blocks, first in, first out.
  std::vector<host::Ref<EnvironmentBlock>> BlocksPool;

  /// The placed blocks, each at its `GridPos`.
  std::vector<host::Ref<EnvironmentBlock>> ActiveBlocks;

  void Describe(host::Fields& InFields) override;

  /// Places one block at the origin. The grid forms when the hero's marker reports from it.
  void BeginPlay();
  void EndPlay();
  void RefreshEnvVisual();
  void TEMP_TestMeshEnvRoutine();

 private:
  void BlockOnEventOnSideTriggerEnter(EnvironmentBlock& InBlock, bool bEnter);
  void ActiveBlock(const EnvironmentBlock* InBlock);
  void AddNewBlock_Internal(host::Int2 InNewBlockPos);
  void RemoveBlock_Internal(EnvironmentBlock& InBlock);
  EnvironmentBlock* GetBlockObject(host::Int2 InPos);
  void ClearActiveBlocks(std::span<const host::Int2> InExcept);
  void ToggleSubsToEnvBlock(EnvironmentBlock& InBlock, bool bSubs);

  void SetNewMesh(const host::Mesh* InMesh, const host::Material* InMaterial);
  /// Of the free blocks and the placed ones.
  std::vector<host::MeshRenderer*> GetGroundRenderers() const;

  /// Those that the marker is in, in the order of its entering. The grid is centred on the first.
  std::vector<host::Ref<EnvironmentBlock>> CurrentActiveBlocks;
};

/// The geometry of the grid.
namespace InfiniteEnvironmentBuildingStatics {

/// From a block to its neighbour on that side.
host::Int2 Offset(InfiniteEnvironmentBuilder::ESide InSide, host::Int2 InDimension);

}  // namespace InfiniteEnvironmentBuildingStatics
