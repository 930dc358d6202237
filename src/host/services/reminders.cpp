/*
 * Keeps the notification channels and the schedule in memory and mirrors them to a JSON file. The
 * constructor loads that file, and changes to the schedule or the channels are saved at once.
 * Deliver moves a reminder from the schedule to the display list, which is never saved and so
 * starts empty at each launch. Ids are unique in each list, because an entry is removed before its
 * replacement is added.
 */
#include "host/services/reminders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/core/json.h"
#include "host/core/log.h"
#include "host/core/whole_file.h"
#include "host/scene/engine.h"

namespace host {
namespace {

/// Empty when the engine keeps nothing.
std::filesystem::path SchedulePath() {
  const std::filesystem::path& folder = Engine::Get().Settings().DataFolder;
  return folder.empty() ? folder : folder / "reminders.json";
}

// Serves channels with text ids and reminders with numeric ones. True when something was removed.
bool RemoveById(auto& InOutList, const auto& InId) {
  return std::erase_if(InOutList, [&](const auto& InEntry) { return InEntry.Id == InId; }) > 0;
}

}  // namespace

void ReminderChannel::Describe(Fields& InFields) {
  InFields("Id", Id);
  InFields("Name", Name);
  InFields("Description", Description);
  InFields("Importance", Importance);
  InFields("LockScreen", LockScreen);
  InFields("bShowsBadge", bShowsBadge);
  InFields("bShowsLights", bShowsLights);
  InFields("bVibrates", bVibrates);
  InFields("bBypassesDoNotDisturb", bBypassesDoNotDisturb);
}

void Reminder::Describe(Fields& InFields) {
  InFields("Id", Id);
  InFields("Channel", Channel);
  InFields("Title", Title);
  InFields("Text", Text);
  InFields("Group", Group);
  InFields("BadgeNumber", BadgeNumber);
  InFields("LocalDeliveryTime", DeliveryTime);
  InFields("SmallIcon", SmallIcon);
  InFields("LargeIcon", LargeIcon);
  InFields("AccentColor", AccentColor);

  // The interval is stored as a number of seconds. Writing fills this from RepeatInterval; reading
  // converts it back, and a reminder without a value keeps the interval it had.
  std::optional<double> repeatSeconds;
  if (RepeatInterval) repeatSeconds = SecondsOf(*RepeatInterval);
  InFields("RepeatSeconds", repeatSeconds);
  if (InFields.IsReading() && repeatSeconds) RepeatInterval = SpanOfSeconds(*repeatSeconds);
}

void Reminders::Record::Describe(Fields& InFields) {
  InFields("Channels", Channels);
  InFields("Scheduled", Scheduled);
}

Reminders::Reminders() {
  std::ifstream file(SchedulePath(), std::ios::binary);
  // Taken both on a first launch, with no file yet, and when the empty path keeps nothing.
  if (!file) return;
  std::ostringstream text;
  text << file.rdbuf();
  Parsed<Record> parsed = FromJson<Record>(text.str());
  if (parsed.Value) {
    Kept = std::move(*parsed.Value);
  } else {
    LogWarning("{} is unreadable, so no reminder is scheduled: {}", SchedulePath().string(), parsed.Error);
  }
}

void Reminders::RegisterChannel(ReminderChannel InChannel) {
  RemoveById(Kept.Channels, InChannel.Id);
  // A replacement goes to the end of the list, not to the place of the old entry.
  Kept.Channels.push_back(std::move(InChannel));
  Save();
}

void Reminders::Schedule(Reminder InReminder) {
  RemoveById(Kept.Scheduled, InReminder.Id);
  Kept.Scheduled.push_back(std::move(InReminder));
  Save();
}

void Reminders::Cancel(int InId) {
  // An unknown id changes nothing, so the file is not written again.
  if (RemoveById(Kept.Scheduled, InId)) Save();
}

void Reminders::CancelAll() {
  // Reminders already on display stay there; DismissAll clears those.
  Kept.Scheduled.clear();
  Save();
}

void Reminders::Deliver(int InId) {
  const auto found = std::ranges::find(Kept.Scheduled, InId, &Reminder::Id);
  // A reminder cancelled in the meantime is ignored.
  if (found == Kept.Scheduled.end()) return;
  // A copy, because the erase below would leave the found entry dangling, and because the one on
  // display should keep the time it was due.
  const Reminder reminder = *found;
  if (reminder.RepeatInterval) {
    // Counted from the planned time, not from now, so late deliveries do not shift the rhythm: a
    // daily reminder due at 9:00 and delivered at 9:20 is next due at 9:00.
    found->DeliveryTime += *reminder.RepeatInterval;
  } else {
    Kept.Scheduled.erase(found);
  }
  Save();
  // A repeat takes the place of its earlier showing, so an id is on display at most once.
  Dismiss(InId);
  OnDisplay.push_back(reminder);
  // Raised last, when the schedule, the file and the display list are up to date, and with the
  // local copy, so listeners may change those lists.
  EventOnReceived.Raise(reminder);
}

void Reminders::Dismiss(int InId) { RemoveById(OnDisplay, InId); }

void Reminders::DismissAll() { OnDisplay.clear(); }

void Reminders::Save() const {
  const std::filesystem::path path = SchedulePath();
  if (path.empty()) return;
  // Whole or not at all, since this runs just when the game may be killed.
  if (!WriteWholeFile(path, ToJson(Kept))) LogError("Cannot write {}", path.string());
}

}  // namespace host
