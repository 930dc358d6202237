#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/scene/behaviour.h"
#include "shell/notifications/game_notification.h"

/// Schedules the reminders whenever the game goes to the background, and cancels them when it comes back. Initialising
/// it twice, or using it before that, is a fault of the program and throws `std::logic_error`.
class GameNotificationsManager : public host::Behaviour {
 public:
  /// Also their ids.
  enum class NotificationType { DAY_NEXT = 1, DAY_2, DAY_3, DAY_7, HOURS };

  std::unique_ptr<IGameNotificationsPlatform> Platform;
  bool Initialized = false;
  bool inForeground = true;

  /// The title and the body for each of the four days, in the present language.
  static std::vector<std::string> GetDailyTexts();

  /// The texts are a title and a body for each type. The last type may be left out.
  void Initialize(const std::string& InChannel, std::vector<std::string> InNotificationStrings);
  /// With the texts of all five types.
  void Initialize(const std::string& InChannel);

  std::unique_ptr<IGameNotification> CreateNotification() { return InitializedPlatform().CreateNotification(); }
  /// Gives its id.
  std::optional<int> ScheduleNotification(IGameNotification* InNotification);
  void CancelNotification(int InNotificationId) { InitializedPlatform().CancelNotification(InNotificationId); }
  void CancelAllNotifications() { InitializedPlatform().CancelAllScheduledNotifications(); }
  void DismissNotification(int InNotificationId) { InitializedPlatform().DismissNotification(InNotificationId); }
  void DismissAllNotifications() { InitializedPlatform().DismissAllDisplayedNotifications(); }

  /// The daily ones come at the hour at which the player most often plays.
  void ScheduleAllNotifications();
  void CreateAndSchedule(int InID, const std::string& InTitle, const std::string& InBody,
                         host::DateTime InDeliveryTime);

 protected:
  virtual void OnForegrounding();
  virtual void OnBackgrounding();

 private:
  void OnApplicationPause(bool bPaused) override;
  IGameNotificationsPlatform& InitializedPlatform() const;

  std::vector<std::string> NotificationTexts;
};
