#pragma once

#include "host/core/event.h"
#include "host/scene/behaviour.h"

/// What `UIManager` asks of a panel. Its scene object is `Object()`.
class IPanel : public host::Behaviour {
 public:
  using CloseStartCallback = host::Handler<IPanel&>;
  /// The flag asks for the panel's object to be destroyed.
  using CloseFinishCallback = host::Handler<IPanel&, bool>;

  virtual void Show() = 0;
  virtual void Close() = 0;
  /// Whether that animation is under way.
  virtual bool IsShowing() const = 0;
  virtual bool IsClosing() const = 0;
  virtual bool IsCanCloseByBack() const = 0;
  virtual void InitCloseCallbacksInUIManager(CloseStartCallback InCloseStart, CloseFinishCallback InCloseFinish) = 0;
};
