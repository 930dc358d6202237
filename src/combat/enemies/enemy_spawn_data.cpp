/*
 * Reads a row of the spawn table in its long or short form, and writes only the long one.
 */
#include "combat/enemies/enemy_spawn_data.h"

#include "host/core/fields.h"

namespace {

// Refers to the row's own vector, so reading fills it directly.
struct LongForm {
  std::vector<EnemySpawnData>& Data;

  void Describe(host::Fields& InFields) { InFields("Data", Data); }
};

}  // namespace

void EnemySpawnData::Describe(host::Fields& InFields) {
  InFields.Required("MaxAmount", MaxAmount);
  InFields.Required("UnitUID", UnitUID);
}

void EnemySpawnDataList::DescribeValue(host::Fields& InFields) {
  if (!InFields.IsReading() || InFields.Has("Data")) {
    LongForm row{Data};
    return InFields.Value(row);
  }

  host::Map<std::string, int> shares;
  InFields.Value(shares);
  Data.clear();
  // The short entry "E_GRUNT": 30 becomes {30, "E_GRUNT"}.
  for (const auto& [uid, share] : shares) Data.push_back({share, uid});
}
