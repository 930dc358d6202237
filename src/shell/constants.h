/*
 * Names the strings and numbers by which separate parts of the game refer to the same thing,
 * grouped by use in nested namespaces. It holds no logic: code compares these values or passes
 * them as lookup keys. Since saves and content carry the same values, changing one here means
 * changing it there too. Being inline, each constant is one object across all the files that
 * include it.
 */
#pragma once

// The ids and keys that the code shares with itself, with saved games and with content.

namespace Constants::SaveKeys {
// A stored value is found again under the exact spelling it was saved with, so a renamed key loses
// what players have saved.
inline constexpr char UserData[] = "UserData";
inline constexpr char ToggleMusic[] = "ToggleMusic";
inline constexpr char ToggleSFX[] = "ToggleSFX";
inline constexpr char ToggleHaptic[] = "ToggleHaptic";
}  // namespace Constants::SaveKeys

namespace Constants::CollisionLayers {
// These are layer numbers, not bit masks: a mask for layer 6 would be 1 << 6, which is 64. The
// numbering is not continuous, as 14 to 16 have no name here.
inline constexpr int Player = 6;
inline constexpr int Enemy = 7;
inline constexpr int DamagePlayer = 8;
inline constexpr int DamageEnemy = 9;
inline constexpr int PlayerPerception = 10;
inline constexpr int Pickup = 11;
inline constexpr int PickupTrigger = 12;
inline constexpr int PlayerPickup = 13;
inline constexpr int PerceptionTrack = 17;
}  // namespace Constants::CollisionLayers

namespace Constants::Abilities::Effects {
inline constexpr char FORCE_PUSH[] = "EF_FORCE_PUSH";
inline constexpr char HEAL_ALOT[] = "EF_HEAL_ALOT";
inline constexpr char INVULNERABILITY[] = "EF_INVULNERABILITY";
inline constexpr char INVULNERABILITY_VFX[] = "EF_INVULNERABILITY_VFX";
// The id differs from the constant's name, so search content for EF_SPEED_SET0 rather than for
// FREEZE.
inline constexpr char FREEZE[] = "EF_SPEED_SET0";
}  // namespace Constants::Abilities::Effects

namespace Constants::Pickups {
// A real id with the text "NONE", which is not the same as an empty string.
inline constexpr char NONE[] = "NONE";
inline constexpr char XP[] = "XP";
inline constexpr char RES_SOFT[] = "RES_SOFT";
inline constexpr char XP_MAGNET[] = "XP_MAGNET";
inline constexpr char ABILITY_BONUS[] = "ABILITY_BONUS";
inline constexpr char KILL_ALL_ENEMIES[] = "KILL_ALL_ENEMIES";
inline constexpr char FREEZE_ALL_ENEMIES[] = "FREEZE_ALL_ENEMIES";
inline constexpr char HEAL[] = "HEAL";
}  // namespace Constants::Pickups

namespace Constants::PoolObjects {
inline constexpr char EnemyUnit[] = "EnemyUnit";
// A pool key, distinct from the pickup's own id: Pickups::XP is "XP", while its pooled object is
// "Pickup_XP".
inline constexpr char XPPickup[] = "Pickup_XP";
inline constexpr char UIUnitHPChangeIndication[] = "UIUnitHPChangeIndication";
/// Followed by a ranged enemy's PROJECTILE attribute, in decimal.
inline constexpr char EnemyProjectilePrefix[] = "BP_EnemyProjectile_";
}  // namespace Constants::PoolObjects

namespace Constants::PoolObjects::VFX {
inline constexpr char LEGO_PARTS_BLOW[] = "VFX_LegoPartsBlow";
inline constexpr char LEGO_PARTS_BLOW_BIG[] = "VFX_LegoPartsBlowBig";
inline constexpr char Z_FREEZE[] = "VFX_Freeze";
inline constexpr char LVL_UP[] = "VFX_LvlUp";
}  // namespace Constants::PoolObjects::VFX

namespace Constants::Inventory {
// An item is looked up by type and UID together, as in GetItem(Type_Resource, UID_SOFT), so a UID
// has to be paired with the right type.
inline constexpr char Type_Resource[] = "Resource";
inline constexpr char Type_Ability[] = "Ability";
inline constexpr char Type_Unit[] = "Unit";
// LobbyUpgradesConfig prices items of this type and refuses the others. The amount of such an item
// is its level.
inline constexpr char Type_Upgrade[] = "Upgrade";
// The coins: BuyLobbyUpgrade takes them as payment, and OfflineIncome offers them.
inline constexpr char UID_SOFT[] = "SOFT";
// Held as a resource; its amount is the progress along the trophy road.
inline constexpr char UID_TROPHY_ROAD[] = "TROPHY_ROAD";
inline constexpr char UID_LOBBY_DAMAGE[] = "LOBBY_DAMAGE";
inline constexpr char UID_LOBBY_HEALTH[] = "LOBBY_HEALTH";
// The value of this upgrade is the number of coins earned per minute away.
inline constexpr char UID_LOBBY_OFFLINE_INCOME[] = "LOBBY_OFFLINE_INCOME";
inline constexpr char DEFAULT_CHAR[] = "P_SPIDER_1";
}  // namespace Constants::Inventory

namespace Constants::Weapon {
inline constexpr char GUN[] = "AB_GUN";
}

namespace Constants::Sounds {
inline constexpr char Click[] = "Click";
inline constexpr char Notification[] = "Notification";
inline constexpr char BuffPositive[] = "BuffPositive";
inline constexpr char Upgrade[] = "Upgrade";
inline constexpr char Zap[] = "Zap";
inline constexpr char Laser[] = "Laser";
inline constexpr char BigBoom[] = "BigBoom";
inline constexpr char Freeze[] = "Freeze";
inline constexpr char Magnet[] = "Magnet";
inline constexpr char BoxOpen[] = "BoxOpen";
// The sound's key is "Pop", unlike the other names in this group, which equal their keys.
inline constexpr char EnemyDead[] = "Pop";
inline constexpr char BoxPickup[] = "BoxPickup";
}  // namespace Constants::Sounds

namespace Constants::UserStats {
// These keys carry a Stat_ prefix. The analytics parameters of the same names, further down, do
// not, so the two sets cannot be swapped.
inline constexpr char TotalCombats[] = "Stat_TotalCombats";
inline constexpr char TotalWins[] = "Stat_TotalWins";
}  // namespace Constants::UserStats

namespace Constants::ADS::Placement {
inline constexpr char AbilitiesBonus[] = "reward_abilities_bonus";
inline constexpr char Revive[] = "reward_revive";
// The capital X belongs to the placement's id and is not filled in with a multiplier.
inline constexpr char CombatRewardMult[] = "reward_combat_rewardX";
inline constexpr char OfflineRewardMult[] = "reward_offline_rewardX";
inline constexpr char AbilitiesSelect[] = "inter_abilities_select";
inline constexpr char XPSelect[] = "inter_xp_select";
inline constexpr char LobbyUpgrade[] = "reward_lobby_upgrade";
}  // namespace Constants::ADS::Placement

namespace Constants::SIDS {
inline constexpr char ERROR[] = "SID_OOPS_ERROR";
inline constexpr char NO_ADS[] = "SID_NO_ADS_AVAILABLE";
// GameNotificationsManager::GetDailyTexts fetches these through Locale, title before description,
// for days 1, 2, 3 and 7.
inline constexpr char LOCAL_NOTIF_DAY_1_TITLE[] = "SID_NOTIF_DAY1_T";
inline constexpr char LOCAL_NOTIF_DAY_1_DESC[] = "SID_NOTIF_DAY1_D";
inline constexpr char LOCAL_NOTIF_DAY_2_TITLE[] = "SID_NOTIF_DAY2_T";
inline constexpr char LOCAL_NOTIF_DAY_2_DESC[] = "SID_NOTIF_DAY2_D";
inline constexpr char LOCAL_NOTIF_DAY_3_TITLE[] = "SID_NOTIF_DAY3_T";
inline constexpr char LOCAL_NOTIF_DAY_3_DESC[] = "SID_NOTIF_DAY3_D";
inline constexpr char LOCAL_NOTIF_DAY_7_TITLE[] = "SID_NOTIF_DAY7_T";
inline constexpr char LOCAL_NOTIF_DAY_7_DESC[] = "SID_NOTIF_DAY7_D";
}  // namespace Constants::SIDS

namespace Constants::Analytics::Event {
inline constexpr char CombatStart[] = "combat_start";
inline constexpr char CombatEnd[] = "combat_end";
}  // namespace Constants::Analytics::Event

namespace Constants::Analytics::Params {
inline constexpr char TotalCombats[] = "total_combats";
inline constexpr char TotalWins[] = "total_wins";
inline constexpr char CombatResult[] = "combat_result";
}  // namespace Constants::Analytics::Params
