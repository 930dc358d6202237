#include "playtest/commands/check/references.h"

#include <algorithm>
#include <vector>

#include "abilities/abilities_config.h"
#include "framework/audio/scene_audio.h"
#include "framework/core/constants.h"
#include "framework/inventory/item.h"
#include "framework/locale/locale.h"
#include "framework/locale/locale_data.h"
#include "framework/persistence/save_load_data.h"
#include "framework/pool/the_object_pool.h"
#include "host/core/containers.h"
#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/core/text.h"
#include "host/scene/assets.h"
#include "host/scene/behaviour.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "host/scene/template.h"
#include "host/sound/sound_clip.h"
#include "shell/config/configs.h"
#include "shell/config/lobby_upgrades_config.h"
#include "shell/config/units_config.h"
#include "shell/constants.h"
#include "shell/quax_statics.h"

namespace {

/// Gathers the text fields that a `Describe` names, at any depth.
class TextFields final : public host::Fields {
 public:
  std::vector<std::pair<std::string, std::string>> Found;

 private:
  bool EnterField(std::string_view InName, bool bRequired) override {
    Name = InName;
    return true;
  }
  bool BeginRecord() override { return true; }
  std::size_t BeginList(std::size_t InLength) override { return InLength; }
  bool IsPresent(bool bHeld) override { return bHeld; }
  void String(std::string& InValue) override {
    if (!InValue.empty()) Found.emplace_back(Name, InValue);
  }

  std::string Name;
};

void Expect(bool bFound, std::string_view InKind, std::string_view InName, std::string_view InWhere) {
  if (!bFound) host::LogError("{}: there is no {} \"{}\"", InWhere, InKind, InName);
}

bool IsAmong(std::string_view InName, std::initializer_list<std::string_view> InNames) {
  return std::ranges::find(InNames, InName) != InNames.end();
}

}  // namespace

References::References() {
  host::Map<std::string, std::set<std::string>> idsByTable;
  for (int language = 0; language < static_cast<int>(Constants::Lang::NUM); ++language) {
    const std::string table = Locale::TableName(static_cast<Constants::Lang>(language));
    std::set<std::string>& ids = idsByTable[table];
    for (const auto& entry : SaveLoadData::LoadObjectFromJSONRes<LocaleData>(table).value_or(LocaleData()).Data) {
      if (!entry || entry->LString.empty()) continue;
      if (!ids.insert(entry->SID).second) host::LogError("{}: \"{}\" is listed twice", table, entry->SID);
      TextIDs.insert(entry->SID);
    }
  }
  for (const auto& [table, ids] : idsByTable) {
    for (const std::string& id : TextIDs) Expect(ids.contains(id), "text", id, table);
  }

  for (const host::SoundClip* clip : host::Scene::Get().FindComponent<SceneAudio>()->AllClips) {
    if (clip && clip->Name().starts_with("S_")) SoundIDs.insert(host::Split(clip->Name(), '_')[1]);
  }
}

void References::Text(const std::string& InID, std::string_view InWhere) const {
  Expect(TextIDs.contains(InID), "text", InID, InWhere);
}

void References::Sound(const std::string& InID, std::string_view InWhere) const {
  Expect(SoundIDs.contains(InID), "sound", InID, InWhere);
}

void References::PoolTag(const std::string& InTag, std::string_view InWhere) {
  Expect(TheObjectPool::Has(InTag), "pool", InTag, InWhere);
}

void References::EffectKey(const std::string& InKey, std::string_view InWhere) {
  Expect(Configs::I().Abilities->GetEffectData(InKey), "effect", InKey, InWhere);
}

void References::AbilityID(const std::string& InID, std::string_view InWhere) {
  Expect(Configs::I().Abilities->GetAbilityData(InID, 0), "ability", InID, InWhere);
}

void References::UnitID(const std::string& InID, std::string_view InWhere) {
  Expect(Configs::I().Units->Get(InID), "unit", InID, InWhere);
}

void References::ItemOf(const Item& InItem, std::string_view InWhere) const {
  if (QUAXStatics::IsUpgrade(InItem)) {
    Expect(Configs::I().LobbyUpgrades->GetValueCost(&InItem).has_value(), "upgrade", InItem.UID, InWhere);
    return Text("SID_UPGRADE_" + InItem.UID, InWhere);
  }
  if (QUAXStatics::IsUnit(InItem)) {
    UnitID(InItem.UID, InWhere);
    Text("SID_UNIT_TITLE_" + InItem.UID, InWhere);
  } else if (QUAXStatics::IsAbility(InItem)) {
    AbilityID(InItem.UID, InWhere);
    Text("SID_TITLE_" + InItem.UID, InWhere);
  }
}

void References::TemplateAt(const std::string& InAddress, std::string_view InWhere) {
  if (!TemplatesSeen.insert(InAddress).second) return;
  const host::Template* source = host::Assets::Get().At<host::Template>(InAddress);
  host::SceneObject* copy = source ? source->InstantiateInactive() : nullptr;
  Expect(copy, "usable template at", InAddress, InWhere);
  if (!copy) return;
  Tree(*copy);
  copy->DestroyNow();
}

void References::Tree(const host::SceneObject& InRoot) {
  for (host::Behaviour* component : InRoot.GetComponentsInChildren<host::Behaviour>(host::ESearch::IncludeInactive)) {
    TextFields fields;
    component->Describe(fields);
    for (const auto& [name, value] : fields.Found) Field(name, value, component->Object().Path());
  }
}

void References::Field(std::string_view InName, const std::string& InValue, std::string_view InWhere) {
  if (InValue.starts_with("SID_")) Text(InValue, InWhere);
  if (InName.ends_with("Sound")) Sound(InValue, InWhere);
  if (InName == "ApplyMe") EffectKey(InValue, InWhere);
  if (InName == "RelatedAbilityID") AbilityID(InValue, InWhere);
  if (IsAmong(InName, {"SpawnMe", "PoolObjectUID", "SpawnObjectFromPool", "BulletObjectToSpawn", "IndicationObject",
                       "SpawnOnPickupVFX"})) {
    PoolTag(InValue, InWhere);
  }
  if (IsAmong(InName, {"EntryPrefab", "InfoPanelRef", "UIInfoPanelRef", "ResVFXAsyncAddressablePath"}))
    TemplateAt(InValue, InWhere);
}
