#pragma once

#include "framework/components.h"
#include "host/widgets/input/pointer_input.h"
#include "support/host_test.h"

/// A host that knows the framework's components, and finds the template "x.json" at the address "x".
class FrameworkTest : public HostTest {
 protected:
  FrameworkTest() {
    RegisterFrameworkComponents(Settings.Components);
    WriteContent("catalog.json",
                 R"({"Resources/*": "*.json", "Scenes/*": "*.json", "Resource/*.png": "*.svg", "*": "*.json"})");
  }

  /// It sees the origin in the middle of the screen.
  host::SceneObject& SpawnCamera() { return Spawn(R"({"position": [0, 0, -30], "components": {"Camera": {}}})"); }

  host::SceneObject& SpawnCanvas() {
    SpawnCamera();
    return Spawn(R"({"tag": "MainCanvas", "components": {"Canvas": {}}})");
  }

  template <class T>
  T& SpawnWith(std::string_view InTemplate, host::SceneObject* InParent = nullptr) {
    return *Spawn(InTemplate, InParent).GetComponent<T>();
  }

  /// False when no touch would reach the object.
  bool Tap(const host::SceneObject& InObject) {
    const std::optional<host::Vec2> point = host::PointerInput::PointToPress(InObject);
    if (!point) return false;
    host::PointerInput::Get().Press(0, *point);
    host::PointerInput::Get().Release(0, *point);
    Step();
    return true;
  }

  static void Pause(bool bPaused = true) { host::Clock::Get().TimeScale = bPaused ? 0 : 1; }
};
