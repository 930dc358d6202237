#pragma once

#include "host/core/math.h"
#include "host/scene/behaviour.h"
#include "host/tween/tween.h"

namespace host {

/// A tween of its own object that is authored rather than coded. By default it goes there and back for ever.
///
///     "TweenAnimation": { "Type": "Move", "To": [0, 14, 0], "Duration": 0.8 }
///     "TweenAnimation": { "Type": "Scale", "To": 1.08, "bUnscaled": true, "bAutoPlay": false }
///     "TweenAnimation": { "Type": "Rotate", "To": [0, 0, -360], "Duration": 6, "Ease": "Linear", "Loop": "Restart" }
///     "TweenAnimation": { "Type": "Fade", "To": 0.4 }
class TweenAnimation : public Behaviour {
 public:
  /// What `To` means.
  enum class EType {
    Move,    ///< An offset from the local position.
    Scale,   ///< A factor of the local scale.
    Rotate,  ///< Degrees about the object's own axes.
    Punch,   ///< A punch of the scale.
    Fade,    ///< The alpha of the object's widget group, or else of its image or text.
  };

  EType Type = EType::Move;
  Vec3 To{0};
  /// Of one pass, in seconds.
  float Duration = 1;
  float Delay = 0;
  host::Ease Ease = host::Ease::InOutSine;
  /// The number of passes; -1 is for ever.
  int Loops = Tween::Forever;
  ELoop Loop = ELoop::Yoyo;
  bool bUnscaled = false;
  /// Plays each time that it is enabled.
  bool bAutoPlay = true;

  void Describe(Fields& InFields) override;

  /// From the beginning.
  void Play();
  /// Puts back what a tween under way has changed. Disabling does so too.
  void Stop();
  bool IsPlaying() const { return Running.IsActive(); }

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Tween Start();
  void Rewind();
  /// Null when the object has nothing to fade.
  float* Alpha() const;

  Tween Running;
  Vec3 RestPosition{0};
  Quat RestRotation = NoRotation;
  Vec3 RestScale{1};
  float RestAlpha = 1;
  /// Played, and neither stopped nor rewound since: true also while it plays.
  bool bRanToItsEnd = false;
};

}  // namespace host
