/*
 * Translates between the game's notifications and the host's reminders. Outgoing ones are created
 * with the default channel, filled in by the caller and copied field by field into a reminder.
 * Incoming reminders take the opposite way and are raised as NotificationReceived.
 */
#include "shell/notifications/android_notifications_platform.h"

#include <stdexcept>

AndroidNotificationsPlatform::AndroidNotificationsPlatform() {
  host::Reminders::Get().EventOnReceived.Add(this, &AndroidNotificationsPlatform::OnReminderReceived);
}

void AndroidNotificationsPlatform::RegisterChannel(const GameNotificationChannel& InChannel) {
  // The two enumerations have the platform's own numbers.
  host::Reminders::Get().RegisterChannel(
      {.Id = InChannel.Id,
       .Name = InChannel.Name,
       .Description = InChannel.Description,
       .Importance = static_cast<host::ReminderChannel::EImportance>(InChannel.Style),
       .LockScreen = static_cast<host::ReminderChannel::ELockScreen>(InChannel.Privacy),
       .bShowsBadge = InChannel.ShowsBadge,
       .bShowsLights = InChannel.ShowLights,
       .bVibrates = InChannel.Vibrates,
       .bBypassesDoNotDisturb = InChannel.HighPriority});
}

std::unique_ptr<IGameNotification> AndroidNotificationsPlatform::CreateNotification() {
  auto notification = std::make_unique<AndroidGameNotification>();
  // The channel is copied at creation, so a later change of DefaultChannelId leaves existing
  // notifications as they were.
  notification->DeliveredChannel = DefaultChannelId;
  return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(IGameNotification* InGameNotification) {
  auto* notification = dynamic_cast<AndroidGameNotification*>(InGameNotification);
  // The cast gives null both for a null argument and for another platform's notification, so both
  // throw.
  if (!notification) throw std::invalid_argument("gameNotification");

  // A missing Id becomes 0 and a missing delivery time becomes now. GameNotificationsManager fills
  // in an Id beforehand, so its notifications do not end up sharing 0. Subtitle is not passed on.
  host::Reminders::Get().Schedule(
      {.Id = notification->Id.value_or(0),
       .Channel = notification->DeliveredChannel,
       .Title = notification->Title,
       .Text = notification->Body,
       .Group = notification->Group,
       .BadgeNumber = notification->BadgeNumber,
       .DeliveryTime = notification->DeliveryTime.value_or(host::Calendar::Get().LocalNow()),
       .RepeatInterval = notification->RepeatInterval,
       .SmallIcon = notification->SmallIcon,
       .LargeIcon = notification->LargeIcon,
       .AccentColor = notification->Color});
  // Set last, so it stays false if scheduling throws.
  notification->Scheduled = true;
}

void AndroidNotificationsPlatform::OnReminderReceived(const host::Reminder& InReminder) {
  // Lives on the stack until Raise returns, so a handler that needs it later must copy it. Fields
  // not set below, such as Group and the icons, keep their defaults.
  AndroidGameNotification notification;
  notification.Id = InReminder.Id;
  notification.DeliveredChannel = InReminder.Channel;
  notification.Title = InReminder.Title;
  notification.Body = InReminder.Text;
  notification.DeliveryTime = InReminder.DeliveryTime;
  notification.Scheduled = true;
  NotificationReceived.Raise(notification);
}
