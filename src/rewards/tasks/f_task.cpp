/*
 * Lists a task's saved members by name and formats a one-line text for log messages, which leaves
 * out the reward.
 */
#include "rewards/tasks/f_task.h"

#include <fmt/format.h>

#include "host/core/fields.h"
#include "rewards/saved_as_number.h"

void FTask::Describe(host::Fields& InFields) {
  // The wrappers stand in for the enums in the fields below: COMPLETE, for one, is saved as 3, so
  // renumbering the enums would change the meaning of existing saves.
  SavedAsNumber<EState> state{State};
  SavedAsNumber<EDifficulty> difficulty{Difficulty};
  InFields("Index", Index);
  InFields("UID", UID);
  InFields("ImplUID", ImplUID);
  InFields("State", state);
  InFields("Difficulty", difficulty);
  InFields("Progress", Progress);
  InFields("Reward", Reward);
}

std::string FTask::ToString() const {
  return fmt::format("FTask [ {} {} {} {} {} ]", Index, UID, host::NameOf(State), host::NameOf(Difficulty),
                     Progress ? Progress->ToString() : "no progress");
}
