#pragma once

#include <string>

#include "host/core/ref.h"

namespace host {

class Fields;
class SceneObject;

/// A call that content binds: `{"Target": "/GameMode", "Method": "Combat"}`. See `Fields::Method`.
struct MethodCall {
  Ref<SceneObject> Target;
  std::string Method;

  void Describe(Fields& InFields);
  void Invoke() const;
};

}  // namespace host
