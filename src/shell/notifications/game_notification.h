#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/core/calendar.h"
#include "host/core/event.h"

/// A kind of notification, and how the device announces it.
struct GameNotificationChannel {
  enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
  enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

  std::string Id;
  std::string Name;
  std::string Description;
  bool ShowsBadge = false;
  bool ShowLights = false;
  bool Vibrates = false;
  bool HighPriority = false;
  NotificationStyle Style = NotificationStyle::Default;
  PrivacyMode Privacy = PrivacyMode::Public;
};

/// What a notification has on every platform.
struct IGameNotification {
  std::optional<int> Id;
  std::string Title;
  std::string Body;
  std::string Subtitle;
  std::string Group;
  std::optional<int> BadgeNumber;
  /// Local time.
  std::optional<host::DateTime> DeliveryTime;
  /// Set by the platform.
  bool Scheduled = false;
  std::string SmallIcon;
  std::string LargeIcon;

  virtual ~IGameNotification() = default;
};

/// A platform's notification service.
class IGameNotificationsPlatform {
 public:
  host::Event<const IGameNotification&> NotificationReceived;

  virtual ~IGameNotificationsPlatform() = default;

  virtual std::unique_ptr<IGameNotification> CreateNotification() = 0;
  /// Takes one that it has created.
  virtual void ScheduleNotification(IGameNotification* InGameNotification) = 0;
  virtual void CancelNotification(int InNotificationId) = 0;
  virtual void DismissNotification(int InNotificationId) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void DismissAllDisplayedNotifications() = 0;
  virtual void OnForeground() {}
  virtual void OnBackground() {}
};
