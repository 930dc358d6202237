#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/calendar.h"
#include "host/core/event.h"
#include "host/core/math.h"
#include "host/core/system.h"

namespace host {

class Fields;

/// A kind of reminder, and how loudly the device announces it.
struct ReminderChannel {
  enum class EImportance { NONE = 0, LOW = 2, DEFAULT = 3, HIGH = 4 };
  enum class ELockScreen { SECRET = -1, PRIVATE = 0, PUBLIC = 1 };

  void Describe(Fields& InFields);

  std::string Id;
  std::string Name;
  std::string Description;
  EImportance Importance = EImportance::DEFAULT;
  ELockScreen LockScreen = ELockScreen::PUBLIC;
  bool bShowsBadge = false;
  bool bShowsLights = false;
  bool bVibrates = false;
  bool bBypassesDoNotDisturb = false;
};

/// A local notification.
struct Reminder {
  void Describe(Fields& InFields);

  int Id = 0;
  std::string Channel;
  std::string Title;
  std::string Text;
  std::string Group;
  std::optional<int> BadgeNumber;
  /// Local time.
  DateTime DeliveryTime = NoDateTime;
  std::optional<TimeSpan> RepeatInterval;
  std::string SmallIcon;
  std::string LargeIcon;
  std::optional<Color> AccentColor;
};

/// The schedule of local notifications, kept in `reminders.json` in the data folder. Nothing here delivers them by
/// itself: that is for a phone's notification service, which reports through `Deliver`.
class Reminders : public EngineSystem<Reminders> {
 public:
  Event<const Reminder&> EventOnReceived;

  Reminders();

  /// Replaces a channel of the same id.
  void RegisterChannel(ReminderChannel InChannel);
  /// Replaces a scheduled reminder of the same id.
  void Schedule(Reminder InReminder);
  void Cancel(int InId);
  void CancelAll();

  /// Puts a scheduled reminder on display.
  void Deliver(int InId);
  void Dismiss(int InId);
  void DismissAll();

  const std::vector<ReminderChannel>& Channels() const { return Kept.Channels; }
  /// In the order of scheduling.
  const std::vector<Reminder>& Scheduled() const { return Kept.Scheduled; }
  const std::vector<Reminder>& Displayed() const { return OnDisplay; }

 private:
  struct Record {
    void Describe(Fields& InFields);

    std::vector<ReminderChannel> Channels;
    std::vector<Reminder> Scheduled;
  };

  void Save() const;

  Record Kept;
  std::vector<Reminder> OnDisplay;
};

}  // namespace host
