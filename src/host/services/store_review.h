#pragma once

#include "host/core/system.h"
#include "host/core/task.h"

namespace host {

enum class EReviewError { NO_ERROR, REQUEST_FAILED, LAUNCH_FAILED, STORE_NOT_FOUND };

/// The answer to a request, which the launch needs.
struct ReviewInfo {
  EReviewError Error = EReviewError::NO_ERROR;
};

/// The store's review prompt, in two steps that each end in a later frame. Here it only logs.
class StoreReview : public EngineSystem<StoreReview> {
 public:
  /// What the steps will report.
  EReviewError RequestOutcome = EReviewError::NO_ERROR;
  EReviewError LaunchOutcome = EReviewError::NO_ERROR;

  /// How many prompts were launched without error.
  int Launches = 0;

  TaskOf<ReviewInfo> RequestReviewFlow();
  TaskOf<EReviewError> LaunchReviewFlow(ReviewInfo InInfo);
};

}  // namespace host
