#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/containers.h"
#include "host/core/math.h"
#include "host/scene/asset.h"

namespace host {

/// The states of an animator, each with its clip, and the transitions between them. The first state is the initial one.
///
///     {
///       "Parameters": { "State": 0, "Speed": 1, "Attack": 0 },   // With their initial values; a trigger is 0.
///       "States": {
///         "Idle": { "Seconds": 1.2, "bLoop": true, "Tracks": { "Body": { "Scale": [[0, 1], [0.5, 1.05], [1, 1]] } } },
///         "Walk": {
///           "Seconds": 1.5, "bLoop": true, "SpeedFrom": "Speed",
///           "Tracks": { "Body/Leg": { "Rotation": [[0, [25, 0, 0]], [0.5, [-25, 0, 0]], [1, [25, 0, 0]]] } }
///         },
///         "Bite": { "Seconds": 0.3, "Tracks": { "Jaw": { "Active": [[0, 1], [0.6, 0]] } }, "Events": { "OnBitten": 0.5
///         } }
///       },
///       "Transitions": [
///         { "From": "Idle", "To": "Walk", "When": { "State": 2 } },
///         { "To": "Bite", "Trigger": "Attack", "Blend": 0 },      // From any state.
///         { "From": "Bite", "To": "Idle", "bAtEnd": true }
///       ]
///     }
///
/// A key is `[share of the clip, value]`. Positions and rotations add to the object's authored ones, and scales
/// multiply. Between keys the value eases in and out, unless the track has `"bLinear": true`. An event calls the method
/// of that name on the animator's own object.
class AnimationGraph : public Asset {
 public:
  struct Pose {
    Vec3 Position{0};
    Quat Rotation = NoRotation;
    Vec3 Scale{1};
    bool bActive = true;
  };

  struct Key {
    float At = 0;
    Vec3 Value{0};

    void DescribeValue(Fields& InFields);
  };

  struct Track {
    std::vector<Key> Position, Rotation, Scale, Active;
    bool bLinear = false;

    void Describe(Fields& InFields);
    Pose Sample(const Pose& InRest, float InShare) const;
  };

  struct State {
    float Seconds = 1;
    bool bLoop = false;
    /// The float parameter that multiplies the clip's speed.
    std::string SpeedFrom;
    Map<std::string, Track> Tracks;
    Map<std::string, float> Events;

    int SpeedParameter = -1;
    /// In the order of `Channels`; null where this clip leaves the object at rest.
    std::vector<const Track*> TrackOfChannel;

    void Describe(Fields& InFields);
  };

  struct Transition {
    std::string From, To, Trigger;
    Map<std::string, int> When;
    bool bAtEnd = false;
    /// Seconds.
    float Blend = 0.1f;

    int FromState = -1, ToState = -1, TriggerParameter = -1;
    /// (parameter, value).
    std::vector<Int2> Conditions;

    void Describe(Fields& InFields);
  };

  /// An object that some clip keys, and which of its properties are keyed; the animator leaves the others alone.
  struct Channel {
    std::string Path;
    bool bPosition = false, bRotation = false, bScale = false, bActive = false;
  };

  Map<std::string, float> Parameters;
  Map<std::string, State> States;
  std::vector<Transition> Transitions;

  std::vector<Channel> Channels;

  void Describe(Fields& InFields) override;

  /// -1 for a parameter that the graph lacks.
  int ParameterIndex(std::string_view InName) const;
  const State& StateAt(int InIndex) const { return States.values_container()[InIndex].second; }

 private:
  void OnLoaded() override;
};

}  // namespace host
