#pragma once

#include "host/core/random.h"
#include "playtest/driver/hands.h"

class UIAbilitySelectionPanel;
class UICombat;
class UIGame;

/// Plays the running game by touches alone. It takes a random card, declines every video, and buys what it can.
class Bot {
 public:
  enum class EStyle { kite, idle };

  /// It leaves a run that lasts this long.
  static constexpr float LongestRunSeconds = 600;

  Bot(EStyle InStyle, std::uint64_t InSeed) : Style(InStyle), Whim(InSeed) {}

  /// Call it before every frame; it acts five times a second. In the lobby it stops short of starting a run.
  void Act();
  /// True in a lobby that has nothing left to claim or to buy.
  bool IsDoneInLobby() const { return bDoneInLobby; }
  /// False while the start button cannot be reached.
  bool PressStart();

 private:
  void ActInLobby(const UIGame& InScreens);
  void ActInRun(const UICombat& InScreen);
  /// True when one of the run's panels is open.
  bool AnswerPanel(const UICombat& InScreen);
  void PickCard(const UIAbilitySelectionPanel& InPanel);

  EStyle Style;
  host::RandomGenerator Whim;
  Hands Thumbs;
  int FrameCount = 0;
  bool bDoneInLobby = false;
};
