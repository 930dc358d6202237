#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/core/containers.h"
#include "host/core/names.h"
#include "host/scene/behaviour.h"

namespace host {

/// The components that templates may name, each under the name of its class.
class ComponentTypes {
 public:
  template <class... TComponents>
  void Add() {
    (Makers.emplace(TypeName<TComponents>, &MakeOne<TComponents>), ...);
  }

  /// Null for an unknown name.
  std::unique_ptr<Behaviour> Make(std::string_view InName) const {
    const Maker* maker = FindIn(Makers, InName);
    return maker ? (*maker)() : nullptr;
  }

 private:
  using Maker = std::unique_ptr<Behaviour> (*)();

  template <class T>
  static std::unique_ptr<Behaviour> MakeOne() {
    return std::make_unique<T>();
  }

  Map<std::string, Maker> Makers;
};

/// Adds the host's own components. The engine does so itself.
void RegisterHostComponents(ComponentTypes& InTypes);

}  // namespace host
