#pragma once

#include <memory>
#include <optional>

#include "host/core/math.h"
#include "host/scene/asset.h"

namespace host {

class SceneObject;

/// A tree of objects to make copies of.
///
///     {
///       "base": "effects/flames.json",   // Start from another template, and state only what differs.
///       "name": "Torch", "tag": "Light", "layer": "Enemy", "active": false,
///       "position": [0, 1, 0], "rotation": [0, 0, 90], "scale": 2,
///       "components": { "Rotate": { "enabled": false, "RotateSpeed": [0, 0, 90] } },
///       "children": { "Smoke": { "base": "effects/smoke.json" }, "Sparks": null }
///     }
///
/// Records merge into those of the base; lists and plain values replace them, and null removes. A second component of
/// one type is written "Type#2". The root is named after the file unless it says otherwise, and a child by its key.
class Template : public Asset {
 public:
  Template();
  ~Template() override;

  /// Makes a copy, as the last child of InParent, with its authored placement as its local one unless a position in the
  /// world is given. Its hooks run inside the call. Null, with errors logged, when the template is faulty.
  SceneObject* Instantiate(SceneObject* InParent = nullptr, std::optional<Vec3> InPosition = {},
                           std::optional<Quat> InRotation = {}) const;

  /// Makes a copy that is switched off, so that none of its hooks has run.
  SceneObject* InstantiateInactive(SceneObject* InParent = nullptr) const;

  /// Unless a copy has been built before, builds one, runs none of its hooks, and throws it away. A faulty template
  /// logs its errors.
  void TryBuild() const;

  /// The name that copies get.
  const std::string& RootName() const;

 private:
  friend class TemplateResolver;

  struct Tree;

  void ReadInPlace(Fields& InFields) override;

  SceneObject* Build(SceneObject* InParent) const;

  std::unique_ptr<Tree> Resolved;
};

}  // namespace host
