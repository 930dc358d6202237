/*
 * Throws a unit's cockpit and guns apart. Each part is recorded with its parent, moved under this
 * object and sent along an arc while it spins, then hidden. `ClearExplInfos` uses the records to
 * halt the flights and show the parts again.
 */
#include "combat/visuals/parts_explosion.h"

#include <array>

#include "host/core/fields.h"
#include "host/core/random.h"

namespace {

constexpr float FlightSeconds = 1.35f;
/// The share of its flight for which a part spins.
constexpr float SpinShare = 0.65f;

void ResetPlacement(host::SceneObject& InPart) {
  InPart.SetLocalPosition(host::Vec3(0));
  InPart.SetLocalRotation(host::NoRotation);
}

}  // namespace

void PartsExplosion::Describe(host::Fields& InFields) {
  InFields("Radius", Radius);
  InFields("PMode", PMode);
  InFields("Ease", Ease);
  InFields("Height", Height);
  InFields("DeltaRotation", DeltaRotation);
}

void PartsExplosion::Explosion(host::SceneObject* InCockpit, const MountedGuns& InGuns) {
  // Flights left from an earlier explosion are stopped before their records are replaced.
  ClearExplInfos(false);
  AllParts = {InCockpit};
  for (const auto& [uid, gun] : InGuns) {
    if (gun) AllParts.emplace_back(&gun->Object());
  }
  // The parents are recorded before `Run` changes them; afterwards the way back would be lost.
  ExplInfos = GetAllParts();
  for (const ExplInfo& part : ExplInfos) Run(part);
}

std::vector<PartsExplosion::ExplInfo> PartsExplosion::GetAllParts() const {
  std::vector<ExplInfo> parts;
  for (host::SceneObject* part : AllParts) {
    if (part)
      parts.push_back(
          {part, part->Parent(), Radius, Height, FlightSeconds, host::Random::Get().InSphere() * DeltaRotation});
  }
  return parts;
}

void PartsExplosion::Run(const ExplInfo& InPart) {
  host::SceneObject& part = *InPart.Subject;
  part.SetParent(&Object(), host::EKeep::World);

  const host::Vec3 start = part.Position();
  const host::Vec3 landing = start - host::OnGround(host::Random::Get().InDisc() * InPart.Radius);
  // The arc peaks halfway along the ground at `Height` itself, not at that much above the start:
  // from (2, 0, 1) to (4, 2, 1) with a height of 3 the top is (3, 1, 3).
  const host::Vec3 top{host::Vec2(start + landing) / 2.f, InPart.Height};
  // The spin ends after 0.65 of the 1.35 s, about 0.88 s, and the part flies on without turning.
  host::TweenRotationBy(part, InPart.DeltaRotation, InPart.Time * SpinShare);
  host::TweenPath(part, std::array{start, top, landing}, InPart.Time, PMode).Eased(Ease).OnComplete([&part] {
    part.SetActive(false);
    ResetPlacement(part);
  });
}

void PartsExplosion::ClearExplInfos(bool bResetParents) {
  for (const ExplInfo& info : ExplInfos) {
    if (!info.Subject) continue;
    // Must come before the reset, or a running flight would go on moving the part.
    host::KillTweens(*info.Subject);
    // Keeping the world placement does not matter here, since `ResetPlacement` then puts the part
    // at its parent's origin.
    if (bResetParents && info.OriginalParent) info.Subject->SetParent(info.OriginalParent, host::EKeep::World);
    info.Subject->SetActive(true);
    ResetPlacement(*info.Subject);
  }
}
