/*
 * Each review step waits a frame, then reports its outcome field as it stands by then.
 */
#include "host/services/store_review.h"

#include "host/core/log.h"

namespace host {

TaskOf<ReviewInfo> StoreReview::RequestReviewFlow() {
  co_await NextFrame();
  co_return ReviewInfo{RequestOutcome};
}

TaskOf<EReviewError> StoreReview::LaunchReviewFlow(ReviewInfo InInfo) {
  co_await NextFrame();
  // Any failed request becomes LAUNCH_FAILED here, and LaunchOutcome is not consulted.
  if (InInfo.Error != EReviewError::NO_ERROR) co_return EReviewError::LAUNCH_FAILED;
  if (LaunchOutcome == EReviewError::NO_ERROR) {
    ++Launches;
    LogInfo("A store review was asked for");
  }
  co_return LaunchOutcome;
}

}  // namespace host
