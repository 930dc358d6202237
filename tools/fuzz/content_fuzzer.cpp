#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "abilities/abilities_config.h"
#include "app/component_list.h"
#include "combat/pickups/pickups_config.h"
#include "combat/player/ability_selection_config.h"
#include "framework/inventory/trophy_road_config.h"
#include "framework/pool/pool.h"
#include "host/animation/animation_graph.h"
#include "host/core/log.h"
#include "host/core/text.h"
#include "host/physics/layers.h"
#include "host/platform/folders.h"
#include "host/render/material.h"
#include "host/render/mesh.h"
#include "host/scene/assets.h"
#include "host/scene/component_types.h"
#include "host/scene/engine.h"
#include "host/scene/template.h"
#include "host/sound/sound_clip.h"
#include "host/widgets/sprite.h"
#include "shell/config/combat_config.h"
#include "shell/config/lobby_upgrades_config.h"
#include "shell/config/start_config.h"
#include "shell/config/units_config.h"

// Reads its input as a content file of every kind. The shipped content is its seed corpus, and is there to refer to.

namespace {

constexpr std::string_view InputPath = "fuzzed.json";

template <class... TAssets>
void ReadAs() {
  (host::Assets::Get().File<TAssets>(InputPath), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* InData, std::size_t InSize) {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rivetstorm-" + host::NewGuid());
  static const host::ComponentTypes components = AllComponents();
  std::filesystem::create_directories(folder);
  std::ofstream(folder / InputPath, std::ios::binary)
      << std::string_view(reinterpret_cast<const char*>(InData), InSize);

  host::SetLogSink([](host::ELogLevel, std::string_view) {});
  const host::Engine engine({.ContentFolders = {folder, host::DefaultContentFolder()}, .Components = components});
  ReadAs<host::Mesh, host::Material, host::AnimationGraph, host::SoundClip, host::Sprite, host::Layers, PoolList>();
  ReadAs<AbilitiesConfig, AbilitySelectionConfig, CombatConfig, LobbyUpgradesConfig, PickupsConfig, StartConfig,
         TrophyRoadConfig, UnitsConfig>();
  if (const host::Template* tree = host::Assets::Get().File<host::Template>(InputPath)) tree->InstantiateInactive();
  return 0;
}
