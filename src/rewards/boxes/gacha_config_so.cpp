/*
 * Holds the authored gacha tables and finds entries in them by id: boxes through an index,
 * multi-boxes by a search in order.
 */
#include "rewards/boxes/gacha_config_so.h"

#include <algorithm>

#include "host/core/fields.h"
#include "host/core/log.h"

void GachaConfigSO::Describe(host::Fields& InFields) {
  InFields("MultiBoxes", MultiBoxes);
  InFields("Boxes", Boxes);
}

const BoxData* GachaConfigSO::Get(std::string_view InBoxUID) const {
  const BoxData* const* box = host::FindIn(Table, InBoxUID);
  return box ? *box : nullptr;
}

const GachaMultiBox* GachaConfigSO::GetMultiBox(std::string_view InUID) const {
  if (InUID.empty()) return nullptr;
  const auto found = std::ranges::find(MultiBoxes, InUID, &GachaMultiBox::UID);
  return found == MultiBoxes.end() ? nullptr : &*found;
}

void GachaConfigSO::OnLoaded() {
  if (Boxes.empty()) return host::LogError("GACHA boxes config is empty!");
  // The index points into `Boxes`, which must therefore stay unchanged after loading. A later box
  // with a repeated id is passed over without a message.
  for (const BoxData& box : Boxes) Table.try_emplace(box.BoxUID, &box);
}

void GachaConfig::Describe(host::Fields& InFields) {
  InFields("MultiBoxes", MultiBoxes);
  InFields("Data", Data);
}
