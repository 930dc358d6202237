/*
 * Loads an animation graph, checks it, and samples its tracks. Describe reads the fields and
 * resolves the names of states and parameters into indexes. OnLoaded then merges the paths
 * animated by the states into one list of channels and lays out every state's tracks in that
 * order. Sampling applies a track to a rest pose at a given share.
 */
#include "host/animation/animation_graph.h"

#include "host/core/fields.h"

namespace host {
namespace {

template <class T>
int IndexIn(const Map<std::string, T>& InMap, std::string_view InName) {
  // The index is the distance from the start of the map, so it holds only while the map keeps its
  // order; -1 means the name is missing.
  const auto found = InMap.find(InName);
  return found == InMap.end() ? -1 : static_cast<int>(found - InMap.begin());
}

/// The last key that is not after InShare, or the first key.
auto KeyAt(const std::vector<AnimationGraph::Key>& InKeys, float InShare) {
  // Needs at least one key, which Sample checks before it calls, and ascending times, which
  // Describe checks. With keys at 0, 0.5 and 1, a share of 0.7 gives the key at 0.5.
  auto key = InKeys.begin();
  while (key + 1 != InKeys.end() && key[1].At <= InShare) ++key;
  return key;
}

Vec3 ValueAt(const std::vector<AnimationGraph::Key>& InKeys, float InShare, bool bLinear) {
  const auto key = KeyAt(InKeys, InShare);
  // Outside the keys the nearest value holds: the first one before the first key, the last one
  // from the last key on.
  if (key + 1 == InKeys.end() || InShare <= key->At) return key->Value;
  // The divisor is above zero, as InShare lies after this key and before the next. Two keys with
  // equal times therefore make a jump, not a division by zero. With keys at 0.2 and 0.6, a share
  // of 0.3 gives 0.25, which smoothstep turns into about 0.156.
  const float share = (InShare - key->At) / (key[1].At - key->At);
  return Lerp(key->Value, key[1].Value, bLinear ? share : glm::smoothstep(0.f, 1.f, share));
}

}  // namespace

void AnimationGraph::Key::DescribeValue(Fields& InFields) { InFields.Tuple(At, Value); }

void AnimationGraph::Track::Describe(Fields& InFields) {
  InFields("Position", Position);
  InFields("Rotation", Rotation);
  InFields("Scale", Scale);
  InFields("Active", Active);
  InFields("bLinear", bLinear);
  for (const std::vector<Key>* keys : {&Position, &Rotation, &Scale, &Active}) {
    if (!std::ranges::is_sorted(*keys, {}, &Key::At)) InFields.Fail("the keys are not in the order of their times");
  }
}

AnimationGraph::Pose AnimationGraph::Track::Sample(const Pose& InRest, float InShare) const {
  Pose pose = InRest;
  // Tracks are relative to the rest pose: a rest position of 2 and a key of 3 give 5, while a rest
  // scale of 2 and a key of 3 give 6. A part without keys stays at rest.
  if (!Position.empty()) pose.Position += ValueAt(Position, InShare, bLinear);
  if (!Rotation.empty()) pose.Rotation *= FromEuler(ValueAt(Rotation, InShare, bLinear));
  if (!Scale.empty()) pose.Scale *= ValueAt(Scale, InShare, bLinear);
  // Activity replaces the rest value instead of combining with it, and switches at a key without
  // blending; only x counts.
  if (!Active.empty()) pose.bActive = KeyAt(Active, InShare)->Value.x != 0;
  return pose;
}

void AnimationGraph::State::Describe(Fields& InFields) {
  InFields("Seconds", Seconds);
  InFields("bLoop", bLoop);
  InFields("SpeedFrom", SpeedFrom);
  InFields("Tracks", Tracks);
  InFields("Events", Events);
  if (Seconds <= 0) InFields.Fail("a clip must last longer than 0 seconds");
}

void AnimationGraph::Transition::Describe(Fields& InFields) {
  InFields("From", From);
  InFields.Required("To", To);
  InFields("Trigger", Trigger);
  InFields("When", When);
  InFields("bAtEnd", bAtEnd);
  InFields("Blend", Blend);
}

void AnimationGraph::Describe(Fields& InFields) {
  InFields("Parameters", Parameters);
  InFields.Required("States", States);
  InFields("Transitions", Transitions);
  if (States.empty()) InFields.Fail("there is no state");

  const auto resolve = [&](const auto& InMap, const std::string& InName) {
    const int index = IndexIn(InMap, InName);
    if (index < 0) InFields.Fail("there is no state or parameter \"" + InName + "\"");
    return index;
  };
  for (auto state = States.begin(); state != States.end(); ++state) {
    if (!state->second.SpeedFrom.empty()) state.value().SpeedParameter = resolve(Parameters, state->second.SpeedFrom);
  }
  for (Transition& transition : Transitions) {
    transition.ToState = resolve(States, transition.To);
    // An empty From or Trigger is allowed and skips the lookup, whereas To must name a state.
    if (!transition.From.empty()) transition.FromState = resolve(States, transition.From);
    if (!transition.Trigger.empty()) transition.TriggerParameter = resolve(Parameters, transition.Trigger);
    for (const auto& [name, value] : transition.When)
      transition.Conditions.emplace_back(resolve(Parameters, name), value);
  }
}

// The channels must be complete before the second pass, because a path found only in a later state
// still needs an entry in the earlier ones. If one state animates "Arm" and the next "Arm" and
// "Leg", both states get two entries, in the order of Channels.
void AnimationGraph::OnLoaded() {
  for (const auto& [name, state] : States) {
    for (const auto& [path, track] : state.Tracks) {
      auto channel = std::ranges::find(Channels, path, &Channel::Path);
      if (channel == Channels.end()) channel = Channels.insert(channel, {path});
      // The flags gather over the states: a path moved in one state and turned in another ends
      // with both set.
      channel->bPosition |= !track.Position.empty();
      channel->bRotation |= !track.Rotation.empty();
      channel->bScale |= !track.Scale.empty();
      channel->bActive |= !track.Active.empty();
    }
  }
  for (auto state = States.begin(); state != States.end(); ++state) {
    for (const Channel& channel : Channels)
      state.value().TrackOfChannel.push_back(FindIn(state->second.Tracks, channel.Path));
  }
}

int AnimationGraph::ParameterIndex(std::string_view InName) const { return IndexIn(Parameters, InName); }

}  // namespace host
