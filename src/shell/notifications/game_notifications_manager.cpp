/*
 * Schedules reminders when the game goes to the background and withdraws them when it returns.
 * Initialize takes the texts, sets up the Android platform and treats the start as a first return
 * to the foreground; after that OnApplicationPause drives both directions. A reminder's type
 * number serves as its notification id and also locates its title and body in NotificationTexts,
 * so the enumeration and the order of the texts must agree.
 */
#include "shell/notifications/game_notifications_manager.h"

#include <climits>
#include <stdexcept>

#include "framework/locale/locale.h"
#include "framework/persistence/persistence.h"
#include "host/core/log.h"
#include "host/services/device.h"
#include "shell/constants.h"
#include "shell/notifications/android_notifications_platform.h"

using NotificationType = GameNotificationsManager::NotificationType;

namespace {

struct DailyReminder {
  NotificationType Type;
  int DaysAhead;
};

// A row added here also needs a title and body at the place its type number points to, and raises
// the number of texts that ScheduleAllNotifications demands.
constexpr DailyReminder DailyReminders[] = {{NotificationType::DAY_NEXT, 1},
                                            {NotificationType::DAY_2, 2},
                                            {NotificationType::DAY_3, 3},
                                            {NotificationType::DAY_7, 7}};

/// Turns a backslash and the letter after it into the character that they stand for.
std::string Unescape(std::string_view InText) {
  std::string text;
  for (std::size_t i = 0; i < InText.size(); ++i) {
    char letter = InText[i];
    // A backslash at the very end has no letter after it and is kept. An unknown letter stands for
    // itself, so a doubled backslash yields one.
    if (letter == '\\' && i + 1 < InText.size()) {
      letter = InText[++i];
      letter = letter == 'n' ? '\n' : letter == 't' ? '\t' : letter == 'r' ? '\r' : letter;
    }
    text += letter;
  }
  return text;
}

int IdFromClock() {
  const std::string now = host::FormatDateTime(host::Calendar::Get().LocalNow(), "yyMMddHHmmssffffff");
  // The hash is unsigned, so the remainder lies between 0 and INT_MAX - 1 and fits an int.
  // Different times can still give equal ids.
  return static_cast<int>(std::hash<std::string>()(now) % INT_MAX);
}

}  // namespace

// Returns eight texts, title then description for each day, which is the order that
// ScheduleAllNotifications indexes.
std::vector<std::string> GameNotificationsManager::GetDailyTexts() {
  using namespace Constants::SIDS;
  std::vector<std::string> texts;
  for (const char* id :
       {LOCAL_NOTIF_DAY_1_TITLE, LOCAL_NOTIF_DAY_1_DESC, LOCAL_NOTIF_DAY_2_TITLE, LOCAL_NOTIF_DAY_2_DESC,
        LOCAL_NOTIF_DAY_3_TITLE, LOCAL_NOTIF_DAY_3_DESC, LOCAL_NOTIF_DAY_7_TITLE, LOCAL_NOTIF_DAY_7_DESC}) {
    texts.push_back(Locale::GetText(id));
  }
  return texts;
}

void GameNotificationsManager::Initialize(const std::string& InChannel,
                                          std::vector<std::string> InNotificationStrings) {
  // A second call throws and leaves the first set-up untouched.
  if (Initialized) throw std::logic_error("NotificationsManager already initialized.");
  NotificationTexts = std::move(InNotificationStrings);
  Initialized = true;

  auto android = std::make_unique<AndroidNotificationsPlatform>();
  android->RegisterChannel({.Id = InChannel,
                            .Name = "Game Channel",
                            .Description = "Generic notifications",
                            .ShowLights = true,
                            .Vibrates = true,
                            .HighPriority = true,
                            .Style = GameNotificationChannel::NotificationStyle::Popup});
  // Set before the platform is stored, because the common interface has no such field.
  android->DefaultChannelId = InChannel;
  Platform = std::move(android);
  // Needs Platform in place. It clears the reminders left from an earlier run and records this
  // visit.
  OnForegrounding();
}

void GameNotificationsManager::Initialize(const std::string& InChannel) {
  std::vector<std::string> texts = GetDailyTexts();
  // This pair lands at indexes 8 and 9, the place read for type number 5.
  texts.push_back(Locale::GetText("SID_NOTIF_8HOURS_T"));
  texts.push_back(Locale::GetText("SID_NOTIF_8HOURS_D"));
  // An empty channel name falls back to the application's id.
  Initialize(InChannel.empty() ? std::string(host::Device::ApplicationId) : InChannel, std::move(texts));
}

IGameNotificationsPlatform& GameNotificationsManager::InitializedPlatform() const {
  // Turns use before Initialize into a clear exception instead of a null dereference.
  if (!Initialized) throw std::logic_error("Must call Initialize() first.");
  return *Platform;
}

void GameNotificationsManager::OnApplicationPause(bool bPaused) {
  // A pause can arrive before Initialize, when there is no platform to tell.
  if (!Initialized) return;
  inForeground = !bPaused;
  bPaused ? OnBackgrounding() : OnForegrounding();
}

void GameNotificationsManager::OnForegrounding() {
  Platform->OnForeground();
  // Visits recorded here feed GetMostVisitedTime, which sets the hour of the daily reminders.
  Persistence::AddVisitedTime(host::Calendar::Get().LocalNow());
  // The player is back, so reminders still waiting are withdrawn; the next pause schedules them
  // afresh from that moment.
  CancelNotification(static_cast<int>(NotificationType::HOURS));
  for (const DailyReminder& reminder : DailyReminders) CancelNotification(static_cast<int>(reminder.Type));
}

void GameNotificationsManager::OnBackgrounding() {
  Platform->OnBackground();
  ScheduleAllNotifications();
}

void GameNotificationsManager::ScheduleAllNotifications() {
  // Four daily reminders need at least eight texts; with fewer, none is scheduled and an error is
  // logged.
  if (!Initialized || NotificationTexts.size() < 2 * std::size(DailyReminders))
    return host::LogError("Cant show notifications!");

  const auto schedule = [&](NotificationType InType, host::DateTime InTime) {
    const int id = static_cast<int>(InType);
    // Type numbers start at 1: number 3 takes its title from index 4 and its body from index 5.
    const std::size_t title = 2 * (id - 1);
    // With just the eight daily texts, a type numbered 5 would need index 9 and is quietly left
    // out.
    if (title + 1 < NotificationTexts.size())
      CreateAndSchedule(id, NotificationTexts[title], NotificationTexts[title + 1], InTime);
  };
  const host::DateTime now = host::Calendar::Get().LocalNow();
  // Counted from midnight, so the time of leaving does not matter: with a usual hour of 19, the
  // reminder for two days ahead comes at 19:00 on that day.
  const host::DateTime usualHour = host::MidnightOf(now) + std::chrono::hours(Persistence::GetMostVisitedTime());
  for (const DailyReminder& reminder : DailyReminders)
    schedule(reminder.Type, usualHour + std::chrono::days(reminder.DaysAhead));
  // This one does count from the moment of leaving, whatever the usual hour is.
  schedule(NotificationType::HOURS, now + std::chrono::hours(8));
}

void GameNotificationsManager::CreateAndSchedule(int InID, const std::string& InTitle, const std::string& InBody,
                                                 host::DateTime InDeliveryTime) {
  const std::unique_ptr<IGameNotification> notification = CreateNotification();
  notification->Id = InID;
  notification->Title = InTitle;
  // Only the body is unescaped; a backslash in a title stays as written.
  notification->Body = Unescape(InBody);
  notification->DeliveryTime = InDeliveryTime;
  notification->SmallIcon = "ic_stat_mail";
  notification->LargeIcon = "big";
  // The colour exists only on Android's type, so another platform's notification goes without it.
  if (auto* android = dynamic_cast<AndroidGameNotification*>(notification.get()))
    android->Color = host::Color{0, 179 / 255.f, 2 / 255.f, 1};
  // The notification is destroyed when this method returns, so the platform has to take what it
  // needs during the call.
  ScheduleNotification(notification.get());
}

std::optional<int> GameNotificationsManager::ScheduleNotification(IGameNotification* InNotification) {
  // Checked before the argument, so a call ahead of Initialize throws even for null.
  IGameNotificationsPlatform& platform = InitializedPlatform();
  if (!InNotification) return std::nullopt;
  // An id set by the caller is kept, which lets OnForegrounding cancel reminders by type number. A
  // generated one is written into the caller's object and also returned.
  if (!InNotification->Id) InNotification->Id = IdFromClock();
  platform.ScheduleNotification(InNotification);
  return InNotification->Id;
}
