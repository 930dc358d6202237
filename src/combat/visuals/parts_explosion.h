#pragma once

#include <vector>

#include "combat/visuals/gun_visual.h"
#include "host/tween/tween.h"

/// Sends a dead hero's cockpit and guns flying, and puts them back. Each part's pivot is its parent's origin.
class PartsExplosion : public host::Behaviour {
 public:
  /// How far away a part may land.
  float Radius = 5;
  host::EPathMode PMode = host::EPathMode::Full3D;
  host::Ease Ease = host::Ease::Linear;
  /// The z of the top of a flight.
  float Height = -6;
  /// The most that a part spins, in degrees.
  float DeltaRotation = 500;

  void Describe(host::Fields& InFields) override;

  void Explosion(host::SceneObject* InCockpit, const MountedGuns& InGuns);
  void Revive() { ClearExplInfos(true); }
  /// Stops the parts of the last explosion and shows them.
  void ClearExplInfos(bool bResetParents);

 private:
  struct ExplInfo {
    host::Ref<host::SceneObject> Subject;
    host::Ref<host::SceneObject> OriginalParent;
    float Radius = 0;
    float Height = 0;
    float Time = 0;
    host::Vec3 DeltaRotation{0};
  };

  void OnEnable() override { Revive(); }

  std::vector<ExplInfo> GetAllParts() const;
  void Run(const ExplInfo& InPart);

  std::vector<host::Ref<host::SceneObject>> AllParts;
  std::vector<ExplInfo> ExplInfos;
};
