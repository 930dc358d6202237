/*
 * Moves a fixed set of ground blocks about so that a three by three grid surrounds the hero's
 * marker. A block's trigger event updates CurrentActiveBlocks, and the first entry there becomes
 * the centre handed to ActiveBlock. That frees the blocks outside the new grid, then fills the
 * empty cells from BlocksPool. The builder listens to a block only while it is placed. The look
 * depends on the player's total wins and is refreshed at both ends of a run.
 */
#include "combat/ground/infinite_environment_builder.h"

#include <algorithm>
#include <array>

#include "combat/ground/environment_block.h"
#include "framework/core/extension_methods.h"
#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/render/mesh_renderer.h"
#include "host/scene/scene_object.h"
#include "shell/constants.h"
#include "shell/quax_statics.h"

using ExtensionMethods::GetSafe;

namespace {

/// In the order of `ESide`.
constexpr std::array<host::Int2, 9> SideSteps{
    {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {0, 0}}};

}  // namespace

// With a dimension of {20, 20}, TOP_LEFT is entry 0, {-1, 1}, and gives {-20, 20}. CENTER gives
// {0, 0}.
host::Int2 InfiniteEnvironmentBuildingStatics::Offset(InfiniteEnvironmentBuilder::ESide InSide,
                                                      host::Int2 InDimension) {
  const auto side = static_cast<std::size_t>(InSide);
  return side < SideSteps.size() ? SideSteps[side] * InDimension : InDimension;
}

void InfiniteEnvironmentBuilder::Describe(host::Fields& InFields) {
  InFields("TEMP_TestEnvMeshes", TEMP_TestEnvMeshes);
  InFields("TEMP_TestMeshIndex", TEMP_TestMeshIndex);
  InFields("m_envMeshes", m_envMeshes);
  InFields("m_envMaterials", m_envMaterials);
  InFields.Required("BlockDimensions", BlockDimensions);
  InFields.Required("InitialBlock", InitialBlock);
  InFields.Required("BlocksPool", BlocksPool);
}

void InfiniteEnvironmentBuilder::BeginPlay() {
  CurrentActiveBlocks.clear();
  AddNewBlock_Internal({0, 0});
  RefreshEnvVisual();
}

void InfiniteEnvironmentBuilder::EndPlay() {
  CurrentActiveBlocks.clear();
  ClearActiveBlocks({});
  for (const host::Ref<EnvironmentBlock>& block : BlocksPool) {
    if (block != InitialBlock) block->EndPlay();
  }
  // Switched on directly and not through BeginPlay, so the builder does not listen to it and no
  // grid grows around it.
  InitialBlock->Object().SetActive(true);
  InitialBlock->Object().SetPosition(host::Vec3(0));
  RefreshEnvVisual();
}

void InfiniteEnvironmentBuilder::BlockOnEventOnSideTriggerEnter(EnvironmentBlock& InBlock, bool bEnter) {
  const bool bWasListed = std::erase(CurrentActiveBlocks, host::Ref(&InBlock)) > 0;
  if (bEnter && !bWasListed) CurrentActiveBlocks.emplace_back(&InBlock);
  // Walking from A to B makes the list [A], [A, B], then [B], so the grid moves only once A has
  // been left.
  ActiveBlock(GetSafe(CurrentActiveBlocks, 0));
}

void InfiniteEnvironmentBuilder::ActiveBlock(const EnvironmentBlock* InBlock) {
  if (!InBlock) return;
  std::array<host::Int2, SideSteps.size()> cells;
  for (std::size_t side = 0; side < cells.size(); ++side) {
    cells[side] =
        InBlock->GridPos + InfiniteEnvironmentBuildingStatics::Offset(static_cast<ESide>(side), BlockDimensions);
  }
  // Clearing comes first, so that the blocks left behind can fill the new cells. With 20-unit
  // blocks, a centre moving from x 0 to x 20 frees the column at -20 and fills the one at 40.
  ClearActiveBlocks(cells);
  for (const host::Int2& cell : cells) AddNewBlock_Internal(cell);
}

void InfiniteEnvironmentBuilder::ClearActiveBlocks(std::span<const host::Int2> InExcept) {
  // Walks a copy, because RemoveBlock_Internal erases from ActiveBlocks.
  for (EnvironmentBlock* block : std::vector(ActiveBlocks)) {
    if (std::ranges::count(InExcept, block->GridPos) == 0) RemoveBlock_Internal(*block);
  }
}

void InfiniteEnvironmentBuilder::AddNewBlock_Internal(host::Int2 InNewBlockPos) {
  const auto isThere = [&](const EnvironmentBlock* InBlock) { return InBlock->GridPos == InNewBlockPos; };
  if (std::ranges::any_of(ActiveBlocks, isThere)) return;

  EnvironmentBlock* block = GetBlockObject(InNewBlockPos);
  if (!block) return;
  // Subscribed before BeginPlay switches the trigger on, so that its first entry is heard.
  ToggleSubsToEnvBlock(*block, true);
  block->BeginPlay();
  ActiveBlocks.emplace_back(block);
}

void InfiniteEnvironmentBuilder::RemoveBlock_Internal(EnvironmentBlock& InBlock) {
  const host::Ref block(&InBlock);
  std::erase(ActiveBlocks, block);
  std::erase(CurrentActiveBlocks, block);  // Its exit would go unheard.
  ToggleSubsToEnvBlock(InBlock, false);
  InBlock.EndPlay();
  BlocksPool.push_back(block);
}

EnvironmentBlock* InfiniteEnvironmentBuilder::GetBlockObject(host::Int2 InPos) {
  if (BlocksPool.empty()) {
    host::LogError("WOW! Somethign totally wrong here!");
    return nullptr;
  }
  EnvironmentBlock* block = BlocksPool.front();
  BlocksPool.erase(BlocksPool.begin());
  // BeginPlay places the block by this, so it must be set before the caller gets there.
  block->GridPos = InPos;
  return block;
}

void InfiniteEnvironmentBuilder::ToggleSubsToEnvBlock(EnvironmentBlock& InBlock, bool bSubs) {
  InBlock.EventOnSideTriggerEnter.Toggle(bSubs, this, &InfiniteEnvironmentBuilder::BlockOnEventOnSideTriggerEnter);
}

void InfiniteEnvironmentBuilder::RefreshEnvVisual() {
  if (m_envMeshes.empty()) return;
  // The looks wrap round: 7 wins with 3 looks give look 1. The check above keeps the divisor from
  // being zero.
  const int look = QUAXStatics::UserStat(Constants::UserStats::TotalWins) % static_cast<int>(m_envMeshes.size());
  SetNewMesh(GetSafe(m_envMeshes, look), GetSafe(m_envMaterials, look));
}

void InfiniteEnvironmentBuilder::SetNewMesh(const host::Mesh* InMesh, const host::Material* InMaterial) {
  if (!InMesh) return;
  for (host::MeshRenderer* renderer : GetGroundRenderers()) {
    renderer->Mesh = InMesh;
    // A look without a material leaves the renderer the one it has.
    if (InMaterial) renderer->Material = InMaterial;
  }
}

void InfiniteEnvironmentBuilder::TEMP_TestMeshEnvRoutine() {
  if (++TEMP_TestMeshIndex >= std::ssize(TEMP_TestEnvMeshes)) TEMP_TestMeshIndex = 0;
  for (host::MeshRenderer* renderer : GetGroundRenderers())
    renderer->Mesh = GetSafe(TEMP_TestEnvMeshes, TEMP_TestMeshIndex);
}

std::vector<host::MeshRenderer*> InfiniteEnvironmentBuilder::GetGroundRenderers() const {
  std::vector<host::MeshRenderer*> renderers;
  for (const auto* blocks : {&BlocksPool, &ActiveBlocks}) {
    for (const EnvironmentBlock* block : *blocks) {
      // Pooled blocks are switched off, and a search of active objects alone would miss them.
      if (auto* renderer = block->Object().GetComponentInChildren<host::MeshRenderer>(host::ESearch::IncludeInactive))
        renderers.push_back(renderer);
    }
  }
  return renderers;
}
