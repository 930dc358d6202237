/*
 * Records which hooks the engine calls on an object and in what order. Apart from the update,
 * hooks go through Note, which appends to one static journal and then runs the test's Inside
 * callback. ProbeTest registers the component and starts with an empty journal, and its tests take
 * the lines out as they go.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/core/fields.h"
#include "host/physics/collider.h"
#include "host/scene/assets.h"
#include "support/host_test.h"

/// Writes each of its hooks into a shared journal, as "object hook", and lets a test act inside them.
class Probe : public host::Behaviour {
 public:
  // Shared by all probes, so that it shows the order of hooks across objects.
  static inline std::vector<std::string> Journal;

  int Number = 7;
  host::Ref<Probe> Peer;
  /// Templates that it would copy: by path, and by address.
  const host::Template* Copies = nullptr;
  std::string CopiesAt;
  std::function<void(std::string_view)> Inside;

  void Describe(host::Fields& InFields) override {
    InFields("Number", Number);
    InFields("Peer", Peer);
    InFields("Copies", Copies);
    InFields("CopiesAt", CopiesAt);
    host::CheckTemplateAddress(InFields, CopiesAt);
    InFields.Method("Ring", [this] { Note("ring"); });
  }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool bPaused) override { Note(bPaused ? "pause" : "resume"); }
  void OnTriggerEnter(host::Collider& InOther) override { Note("enter " + InOther.Object().Name); }
  void OnTriggerExit(host::Collider& InOther) override { Note("exit " + InOther.Object().Name); }
  void OnCollisionEnter(host::Collider& InOther) override { Note("bump " + InOther.Object().Name); }
  void OnCollisionExit(host::Collider& InOther) override { Note("part " + InOther.Object().Name); }
  // Not journaled, as a line per frame would swamp the exact lists that tests compare.
  void OnUpdate(float InDeltaTime) override {
    if (Inside) Inside("update");
  }

  void Note(const std::string& InHook) {
    // Written before the callback runs, so the hook is on record, and ahead of whatever the
    // callback sets off, even if that destroys this object.
    Journal.push_back(Object().Name + " " + InHook);
    if (Inside) Inside(InHook);
  }
};

class ProbeTest : public HostTest {
 protected:
  using Lines = std::vector<std::string>;

  ProbeTest() {
    Settings.Components.Add<Probe>();
    // The journal is static and outlives a test.
    Probe::Journal.clear();
  }

  /// What the tests' lambdas capture is gone by the time that the scene is.
  void TearDown() override {
    // Ending the scene can still call hooks, and their callbacks may refer to locals of a finished
    // test. Inactive objects are included because they may hold callbacks too.
    for (Probe* probe : host::Scene::Get().FindComponents<Probe>(host::ESearch::IncludeInactive))
      probe->Inside = nullptr;
    HostTest::TearDown();
  }

  static Lines TakeJournal() { return std::exchange(Probe::Journal, {}); }
  // The object must have a Probe; the result is not checked for null.
  static Probe& ProbeOf(const host::SceneObject& InObject) { return *InObject.GetComponent<Probe>(); }
};
