#pragma once

#include <string>
#include <vector>

namespace host {
class Fields;
}

/// How many of one kind of enemy may be alive: in the table a percentage of the row's crowd, in a run a number.
struct EnemySpawnData {
  int MaxAmount = 0;
  std::string UnitUID;

  void Describe(host::Fields& InFields);

  bool operator==(const EnemySpawnData&) const = default;
};

/// A row of the spawn table: `{ "Data": [...] }`, or for short `{ "E_SWARMER": 70, "E_GRUNT": 30 }`.
struct EnemySpawnDataList {
  std::vector<EnemySpawnData> Data;

  void DescribeValue(host::Fields& InFields);
};
