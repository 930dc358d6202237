/*
 * Declares the Android side of the notification interface, with a notification type that adds a
 * colour, a repeat interval and a channel. Scheduling accepts that type alone, so notifications
 * should come from CreateNotification.
 */
#pragma once

#include "host/services/reminders.h"
#include "shell/notifications/game_notification.h"

/// A notification with what only Android has.
struct AndroidGameNotification : IGameNotification {
  std::optional<host::Color> Color;
  std::optional<host::TimeSpan> RepeatInterval;
  // Id of the channel it is sent through, which should have been registered.
  std::string DeliveredChannel;
};

/// Sends notifications through the host's reminder service.
class AndroidNotificationsPlatform : public IGameNotificationsPlatform, public host::Tracked {
 public:
  /// The channel of every notification that it creates.
  std::string DefaultChannelId;

  AndroidNotificationsPlatform();

  // Not part of the common interface, so it must be called while the concrete type is still at
  // hand.
  void RegisterChannel(const GameNotificationChannel& InChannel);

  std::unique_ptr<IGameNotification> CreateNotification() override;
  void ScheduleNotification(IGameNotification* InGameNotification) override;
  // Cancelling is for notifications still scheduled, dismissing for those already displayed.
  void CancelNotification(int InNotificationId) override { host::Reminders::Get().Cancel(InNotificationId); }
  void DismissNotification(int InNotificationId) override { host::Reminders::Get().Dismiss(InNotificationId); }
  void CancelAllScheduledNotifications() override { host::Reminders::Get().CancelAll(); }
  void DismissAllDisplayedNotifications() override { host::Reminders::Get().DismissAll(); }

 private:
  void OnReminderReceived(const host::Reminder& InReminder);
};
