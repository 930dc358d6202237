/*
 * Fills an ability tile in place and loads its icon in a coroutine, keeping the icon hidden until
 * the right sprite is set.
 */
#include "ui/combat/abilities/ui_ability_entry.h"

#include <cmath>
#include <utility>

#include "abilities/ability_data.h"
#include "framework/core/extension_methods.h"
#include "host/core/fields.h"
#include "host/scene/assets.h"
#include "host/scene/scene_object.h"
#include "host/widgets/image.h"
#include "host/widgets/rect.h"
#include "host/widgets/sprite.h"
#include "host/widgets/text.h"
#include "shell/constants.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"

void UIAbilityEntry::Describe(host::Fields& InFields) {
  InFields.Required("BG", BG);
  InFields.Required("AIcon", AIcon);
  InFields("m_levelBg", m_levelBg);
  InFields("ALevelLabel", ALevelLabel);
  InFields("BGColors", BGColors);
}

void UIAbilityEntry::Refresh(const AbilityUIDLevelpair& InPair) {
  AIcon->Object().SetActive(false);
  BG->Color = ExtensionMethods::GetSafe(BGColors, static_cast<int>(QUAXStatics::AbilityType(InPair)));
  if (ALevelLabel) ALevelLabel->SetText(std::to_string(InPair.Level + 1));
  // Otherwise an older load could finish after the new one and put its icon on the tile.
  IconLoad.Stop();
  IconLoad = RefreshIcon(InPair.AbilityUID);
  Object().SetActive(true);

  // The badge shrinks more slowly than the tile, to stay legible.
  const float width = host::Rect::BoundsOf(&Object()).Size().x;
  // A tile 256 wide gives a badge of 80; at 16, a sixteenth of that, the badge is still 10, an
  // eighth.
  if (m_levelBg) m_levelBg->SetSize(host::Vec2(std::pow(std::max(width, 0.f) / 256, 0.75f) * 80));
}

// The id is taken by value, as the coroutine can outlive the pair that Refresh was given.
host::Task UIAbilityEntry::RefreshIcon(std::string InAbilityUID) {
  if (InAbilityUID.empty()) co_return;
  if (InAbilityUID != m_currentIcon) {
    const std::string address = QUAXStatics::IconAddressablesPath({Constants::Inventory::Type_Ability, InAbilityUID});
    const host::Sprite* sprite = co_await host::Load<host::Sprite>(address, TheGameMode::GetCancellationToken());
    // The icon stays hidden and m_currentIcon unchanged, so a later Refresh with this id tries the
    // load again.
    if (!sprite) co_return;
    host::Assets::Get().Release(std::exchange(LoadedSprite, sprite));
    AIcon->Sprite = sprite;
    m_currentIcon = InAbilityUID;
    QUAXStatics::DODefaultPunchScale(Object());
  }
  AIcon->Object().SetActive(true);
}
