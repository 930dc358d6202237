#pragma once

#include <string>

#include "abilities/attributes/attribute_modifier.h"
#include "host/core/log.h"
#include "host/core/names.h"
#include "host/scene/scene_object.h"

class Unit;

/// Base of the pooled objects that deal damage or push. Whoever takes one from its pool starts it with `BeginPlay`.
class CombatBPBase : public host::Behaviour {
 public:
  /// The ability whose level scales this object.
  std::string RelatedAbilityID;

  /// The instigator.
  host::Ref<Unit> MyUnit;

  void Describe(host::Fields& InFields) override;

  virtual void BeginPlay(Unit* InInstigator);

  /// From 0; -1 when the instigator's side does not own the ability.
  int GetAbilityLevel() const;

  /// This object's place among the Ts that the player's persistent effects keep; 0 when it is not one of them.
  template <class T>
  int GetObjectIndex() const {
    int index = 0;
    for (const host::SceneObject* kept : ObjectsKeptByPlayer()) {
      if (!kept->GetComponent<T>()) continue;
      if (kept == &Object()) return index;
      ++index;
    }
    return 0;
  }

 protected:
  static std::vector<host::SceneObject*> ObjectsKeptByPlayer();
  /// On the ground plane of InCentre, at a distance within the range.
  static host::Vec3 RandomPointAround(const host::Vec3& InCentre, const host::Vec2& InDistanceRange);

  /// The instigator's, with a new draw for a critical hit.
  DamageModifiers DrawDamageModifiers() const;
  /// Begins a damage part with them. The one draw holds for all of its hits, until the next call.
  void FormDamage(const auto& InPart) const {
    if (InPart) InPart->BeginPlay(DrawDamageModifiers());
  }

  /// The instigator's muzzle for this ability, or null. A visual with several hands out the next at each call.
  host::SceneObject* GetMuzzle() const;
  /// False, and it stays where it is, when there is none.
  bool MoveToMuzzle();

  /// A component that the template must have on this same object. Its lack is logged.
  template <class T>
  T* RequirePart() const {
    T* part = Object().GetComponent<T>();
    if (!part) host::LogError("{} has no {}", Object().Path(), host::TypeName<T>);
    return part;
  }
};
