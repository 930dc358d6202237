#pragma once

#include <functional>
#include <vector>

#include "host/scene/behaviour.h"

namespace host {
class Image;
class WidgetGroup;
}  // namespace host

/// The full-screen overlay that hides a load. It fades in scaled time.
class UILoaderBetween : public host::Behaviour {
 public:
  using Callback = std::function<void()>;

  /// Seconds; -1 stands for 0.5.
  float timeToShowHide = -1;
  std::vector<host::Ref<host::Image>> LoaderBcgrImages;
  /// Fades along with the images.
  host::Ref<host::WidgetGroup> CGroup;
  host::Ref<host::SceneObject> UIWaitForPlayersText;
  /// The two variants of the overlay's content.
  host::Ref<host::SceneObject> NormalObject;
  host::Ref<host::SceneObject> HintObject;

  void Describe(host::Fields& InFields) override;

  void Show(Callback InFinishCallback = {}, bool bHint = false);
  void Hide(Callback InFinishCallback = {}, bool bHint = false);
  /// Fades in, calls, and fades out.
  void ShowHideOverlay(Callback InActionBetween = {}, bool bHint = false);
  void EnableFakeText();
  void SetTimeToShowHide();

 private:
  void OnCreate() override;
  void Activate(bool bHint);
  host::Routine ShowRoutine(Callback InFinishCallback);
  host::Routine HideRoutine(Callback InFinishCallback);
  host::Routine ShowHideRoutine(Callback InActionBetween);
};
