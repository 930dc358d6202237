#pragma once

#include <string>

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
};
