/*
 * Keeps the list of colliders that take part in physics and runs one step over it. Solids go first
 * and move the bodies, triggers then look at the places reached, and at the end the queued reports
 * go out. The two Refresh functions keep the list, the Box2D world and the serials in step with
 * the components. A serial of zero marks a collider that is not in the list.
 */
#include "host/physics/physics.h"

#include "host/physics/solids.h"
#include "host/physics/triggers.h"
#include "host/scene/assets.h"

namespace host {
namespace {

const Layers& LoadLayers() {
  constexpr std::string_view Path = "physics.json";
  // Static, so the reference that the function returns outlives the call.
  static const Layers allMeet;
  const Layers* authored = Assets::Get().ReadFile(Path) ? Assets::Get().File<Layers>(Path) : nullptr;
  return authored ? *authored : allMeet;
}

}  // namespace

struct Physics::State {
  // Matrix and Reports stand before the two passes, which are built from them: members are
  // initialised in the order of their declaration.
  const Layers& Matrix = LoadLayers();
  Contacts Reports;
  Solids SolidPass{Matrix, Reports};
  Triggers TriggerPass{Matrix, Reports};
  /// Those that are in physics, in the order of their joining.
  std::vector<Collider*> Colliders;
  std::uint64_t LastSerial = 0;
};

Physics::Physics() : Self(std::make_unique<State>()) {}

Physics::~Physics() = default;

std::optional<int> Physics::LayerNamed(std::string_view InName) const {
  const int* layer = FindIn(Self->Matrix.Numbers, InName);
  return layer ? std::optional(*layer) : std::nullopt;
}

void Physics::Ignore(Collider& InFirst, Collider& InSecond) {
  InFirst.Ignored.emplace_back(&InSecond);
  InSecond.Ignored.emplace_back(&InFirst);
  // Box2D keeps a contact that it has already made until it is told to ask the filter again.
  // Without a fixture on the first there is no contact between the two.
  if (InFirst.Fixture) InFirst.Fixture->Refilter();
}

void Physics::Step(float InSeconds) {
  if (InSeconds <= 0) return;
  Self->SolidPass.Step(InSeconds, Self->Colliders);
  Self->TriggerPass.Step(Self->Colliders);
  // Delivery waits for the end of both passes, so nothing a receiver does can disturb their loops.
  Self->Reports.DeliverQueued();
}

void Physics::ForgetContactsAmong(const std::function<bool(const Collider&)>& InIsGoing) {
  for (Collider* collider : Self->Colliders) {
    if (!InIsGoing(*collider)) continue;
    std::erase_if(collider->Touches,
                  [&](const Collider::Touch& InTouch) { return !InTouch.Other || InIsGoing(*InTouch.Other); });
  }
}

void Physics::Refresh(Collider& InCollider) {
  Body* body = InCollider.Object().GetComponent<Body>();
  const bool bBelongs =
      InCollider.IsActiveAndEnabled() && (!body || (body->IsActiveAndEnabled() && body->IsSimulated()));
  // A fixture stays on the Box2D body it was made for, so a change of body drops it. The next
  // solid step fits a new one.
  if (InCollider.MyBody.Get() != body) Self->SolidPass.Remove(InCollider);
  InCollider.MyBody = body;
  if (bBelongs == (InCollider.Serial != 0)) return;

  if (bBelongs) {
    // Serials grow with each joining, so a collider that leaves and comes back counts as the
    // latest.
    InCollider.Serial = ++Self->LastSerial;
    Self->Colliders.push_back(&InCollider);
  } else {
    InCollider.Serial = 0;
    std::erase(Self->Colliders, &InCollider);
    Self->SolidPass.Remove(InCollider);
    Self->Reports.EndAllOf(InCollider);
  }
}

// The body goes before its colliders, because Solids::Fit makes a collider's fixture on the Box2D
// body that Add creates.
void Physics::Refresh(Body& InBody) {
  if (InBody.IsActiveAndEnabled() && InBody.IsSimulated()) {
    Self->SolidPass.Add(InBody);
  } else {
    Self->SolidPass.Remove(InBody);
  }
  const std::vector<std::unique_ptr<Behaviour>>& components = InBody.Object().Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (auto* collider = dynamic_cast<Collider*>(components[i].get())) Refresh(*collider);
  }
}

}  // namespace host
