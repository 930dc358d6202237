#pragma once

#include <cstddef>
#include <optional>

#include "host/core/math.h"

class EnemyUnit;
class Tour;

namespace host {
class SceneObject;
}

// Each leg of the tour begins with a game of its own, on its loading scene.

void TourLobby(Tour& InTour);
void TourRunPanels(Tour& InTour);
void TourDebugPanels(Tour& InTour);
void TourFights(Tour& InTour);
void TourCast(Tour& InTour);

/// Place InSlot of InCount, evenly round the hero of the run, on an oval InTallness times as high as it is wide.
host::Vec3 AroundHero(float InSlot, std::size_t InCount, float InRadius, float InTallness = 1);

/// Where an object's solid meshes are seen, in shares of the screen from its lower left corner.
struct ScreenBox {
  host::Vec2 Min{1};
  host::Vec2 Max{0};
};
ScreenBox SeenBox(const host::SceneObject& InModel);
/// Whole on the screen, below the bars along the top of a run's screen and above the banner, by InMargin canvas units.
bool IsClearOfBars(const ScreenBox& InBox, float InMargin);
/// The share of the points of the screen that show InA where InB is seen too, before or behind it.
float SharedShare(const host::SceneObject& InA, const host::SceneObject& InB);

/// A point InDistance from the run's hero, InDegrees clockwise from straight up the screen.
host::Vec3 FromHero(float InDegrees, float InDistance);
/// Sets the boss down at InAt, steered and turned as the game's next tick would have it.
void SetDown(EnemyUnit& InBoss, const host::Vec3& InAt);
/// The ground, in units, between the rings that mark the boss and the hero on it.
float GroundBetween(EnemyUnit& InBoss);
/// The least of it in a picture of the boss.
inline constexpr float StripBetween = 0.3f;
/// Whole below the bars by InMargin canvas units, sharing no more than InShared of what is seen of it with the hero,
/// and with a strip of ground between their rings.
bool IsPortrait(EnemyUnit& InBoss, float InMargin, float InShared);

/// Enemy shots on the way: of every kind that the unit table names, or of InKind alone.
int EnemyShotsInFlight(std::optional<float> InKind = std::nullopt);

/// How far within its range a boss that shoots is set down, so that it stands there at once.
inline constexpr float WithinRange = 0.08f;

struct BossStand {
  float Degrees = 0;
  float Distance = 0;
};
/// Where the boss, InFarthest to InNearest units off, is seen whole below the bars and apart from the hero: as near
/// its front as may be, and midway along that way between the nearest and the farthest such places. It stays where
/// it was.
std::optional<BossStand> FindStand(EnemyUnit& InBoss, float InMargin, float InFarthest, float InNearest);
