/*
 * Exercises the services that stand in for a phone's: analytics, reminders, store reviews and
 * opening links. Their lasting state is files in the data folder, so tests read those files
 * directly, or call Restart and ask the service again. Failures must show up as logged errors or
 * warnings, or as returned codes, while the game goes on.
 */
#include <fstream>

#include "host/services/analytics.h"
#include "host/services/device.h"
#include "host/services/reminders.h"
#include "host/services/store_review.h"
#include "support/full_disk.h"
#include "support/host_test.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Services : public HostTest {
 protected:
  // A missing file gives no lines.
  std::vector<std::string> LinesOf(const char* InFile) const {
    std::ifstream file(Settings.DataFolder / InFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
};

// The first error is stored before the launch is tried, so it stands when the launch is skipped.
// OutError must stay valid until the task has returned.
Task Review(EReviewError* OutError) {
  const ReviewInfo info = co_await StoreReview::Get().RequestReviewFlow();
  *OutError = info.Error;
  if (info.Error == EReviewError::NO_ERROR) *OutError = co_await StoreReview::Get().LaunchReviewFlow(info);
}

TEST_F(Services, AnalyticsWritesALineAnEventIntoFilesOfBoundedSize) {
  // The quotes and the line break must come out escaped, or the event would spread over two lines.
  Analytics::Get().Send("run_end", {{"runs", 3}, {"result", "a \"WIN\"\n"}});
  EXPECT_THAT(LinesOf("analytics.jsonl"), ElementsAre(R"({"time":"2030-06-15T12:00:00.000Z","event":"run_end",)"
                                                      R"("parameters":{"runs":3,"result":"a \"WIN\"\n"}})"));

  // With its other fields, an event takes more than a tenth of the limit, so at most nine fit into
  // a file. Forty of them force several changes of file, of which two files remain.
  const std::string padding(Analytics::MaxFileBytes / 10, '.');
  for (int i = 0; i < 40; ++i) Analytics::Get().Send(fmt::format("event_{}", i), {{"padding", padding}});
  for (const char* file : {"analytics.jsonl", "analytics.old.jsonl"}) {
    EXPECT_LE(std::filesystem::file_size(Settings.DataFolder / file), Analytics::MaxFileBytes);
  }
  EXPECT_THAT(LinesOf("analytics.jsonl").back(), HasSubstr("event_39"));
}

TEST_F(Services, RemindersOutliveTheGameAndAreReplacedAndCancelledById) {
  const DateTime tomorrow = Now + std::chrono::days(1);
  Reminders::Get().RegisterChannel({.Id = "game", .LockScreen = ReminderChannel::ELockScreen::SECRET});
  for (const int id : {1, 2, 3}) Reminders::Get().Schedule({.Id = id, .Channel = "game", .Title = "Old"});
  // Reusing the id replaces the old reminder, and the new one goes to the end: after the
  // cancellation the order is 3, then 1.
  Reminders::Get().Schedule({.Id = 1,
                             .Channel = "game",
                             .Title = "Пора в бой",
                             .DeliveryTime = tomorrow,
                             .RepeatInterval = std::chrono::days(1)});
  Reminders::Get().Cancel(2);

  Restart();
  Reminders& reminders = Reminders::Get();
  EXPECT_THAT(reminders.Channels(),
              ElementsAre(Field(&ReminderChannel::LockScreen, ReminderChannel::ELockScreen::SECRET)));
  ASSERT_THAT(reminders.Scheduled(), ElementsAre(Field(&Reminder::Id, 3), Field(&Reminder::Title, "Пора в бой")));

  reminders.Deliver(1);
  reminders.Deliver(3);
  reminders.Dismiss(1);
  // Reminder 1 was dismissed, so 3 alone is on display. Reminder 1 repeats and is scheduled again
  // a day after its first delivery; 3 does not and leaves the schedule.
  EXPECT_THAT(reminders.Displayed(), ElementsAre(Field(&Reminder::Id, 3)));
  EXPECT_THAT(reminders.Scheduled(), ElementsAre(Field(&Reminder::DeliveryTime, tomorrow + std::chrono::days(1))));
}

TEST_F(Services, OnAFullDiskTheScheduleStaysAsItWasWithNothingBesideIt) {
  Reminders::Get().Schedule({.Id = 1, .Title = "Kept"});
  {
    // The block ends the shortage before Restart reads the file back.
    const FullDisk full;
    Reminders::Get().Schedule({.Id = 2, .Title = std::string(5000, '!')});
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
  EXPECT_FALSE(std::filesystem::exists(Settings.DataFolder / "reminders.json.new"));
  Restart();
  EXPECT_THAT(Reminders::Get().Scheduled(), ElementsAre(Field(&Reminder::Title, "Kept")));
}

TEST_F(Services, ADamagedOrMissingDataFolderDoesNoHarm) {
  // Cut off in the middle of a value, and written before the first use of Reminders in this test.
  std::ofstream(Settings.DataFolder / "reminders.json") << R"({"Scheduled": [{"Id": )";
  // A folder of that name keeps the event file from being opened for writing.
  std::filesystem::create_directory(Settings.DataFolder / "analytics.jsonl");
  EXPECT_THAT(Reminders::Get().Scheduled(), IsEmpty());
  Analytics::Get().Send("lost");
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("reminders.json"), HasSubstr("lost")));

  // With no data folder, reminders live in memory and nothing is warned about.
  Settings.DataFolder.clear();
  Restart();
  Analytics::Get().Send("unkept");
  Reminders::Get().Schedule({.Id = 1});
  EXPECT_THAT(Reminders::Get().Scheduled(), SizeIs(1));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(Services, AReviewReportsTheErrorOfEitherStep) {
  using enum EReviewError;
  struct Case {
    EReviewError Request, Launch, Result;
  };
  for (const Case& c : {Case{NO_ERROR, NO_ERROR, NO_ERROR},
                        {STORE_NOT_FOUND, NO_ERROR, STORE_NOT_FOUND},
                        {NO_ERROR, LAUNCH_FAILED, LAUNCH_FAILED}}) {
    StoreReview::Get().RequestOutcome = c.Request;
    StoreReview::Get().LaunchOutcome = c.Launch;
    // Differs from all expected results, so a task that never wrote its result would be noticed.
    EReviewError result = REQUEST_FAILED;
    const Task review = Review(&result);
    ASSERT_TRUE(StepUntil([&] { return review.HasReturned(); }));
    EXPECT_EQ(result, c.Result);
  }
  // Of the three cases the first alone counts: the second never got as far as launching, and the
  // third failed to.
  EXPECT_EQ(StoreReview::Get().Launches, 1);
}

TEST_F(Services, OnlyWebAddressesAreOpened) {
  // A local file, a bare path and a command-line option: each is refused with an error, and none
  // is recorded as opened.
  for (const char* address : {"file:///etc/passwd", "/bin/sh", "--help"}) Device::Get().OpenUrl(address);
  EXPECT_THAT(TakeErrors(), SizeIs(3));
  EXPECT_THAT(Device::Get().LastOpenedUrl(), IsEmpty());
}

}  // namespace
}  // namespace host
