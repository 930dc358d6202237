/*
 * Brings its object back to a point ahead of the player when the two are too far apart.
 */
#include "combat/pickups/keep_near_the_player.h"

#include "combat/player/player_unit.h"
#include "host/core/fields.h"
#include "shell/the_game_mode.h"

void KeepNearThePlayer::Describe(host::Fields& InFields) { InFields("m_limitDistance", m_limitDistance); }

void KeepNearThePlayer::OnUpdate(float InDeltaTime) {
  constexpr float ReturnDistance = 7;
  const PlayerUnit* player = TheGameMode::Player();
  // Squared lengths spare a square root: a limit of 15 compares against 225.
  if (player && host::SqrLength(player->Position() - Object().Position()) > m_limitDistance * m_limitDistance) {
    Object().SetPosition(player->PointAhead(ReturnDistance));
  }
}
