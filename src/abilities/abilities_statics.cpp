/*
 * Forms the table key of an ability level, and builds the ability by finding its row in the
 * configs and passing it to the factory. Indexing and lookup share one key format, so they must
 * change together.
 */
#include "abilities/abilities_statics.h"

#include "abilities/abilities_factory.h"
#include "shell/config/configs.h"

namespace AbilitiesStatics {

std::string AbilityKey(std::string_view InUID, int InLevel) { return fmt::format("{}_{}", InUID, InLevel); }

std::string AbilityKey(const AbilityUIDLevelpair& InPair) { return AbilityKey(InPair.AbilityUID, InPair.Level); }

std::string AbilityKey(const AbilityData* InData) { return InData ? AbilityKey(InData->UID, InData->Level) : ""; }

std::unique_ptr<Ability> Implementation(const AbilityUIDLevelpair& InPair) {
  if (InPair.AbilityUID.empty()) return nullptr;
  const Configs* configs = Configs::Find();
  // Absent configs become a null row, which the factory logs just as it does a pair that the table
  // lacks.
  return AbilitiesFactory::GetImplementation(
      configs ? configs->Abilities->GetAbilityData(InPair.AbilityUID, InPair.Level) : nullptr);
}

}  // namespace AbilitiesStatics
