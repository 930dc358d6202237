/*
 * Hands its own object to the shared first-session check whenever it is enabled.
 */
#include "ui/lobby/ui_disable_if_first_session.h"

#include "host/scene/scene_object.h"
#include "shell/quax_statics.h"

void UIDisableIfFirstSession::OnEnable() { QUAXStatics::DisableIfFirstSession(&Object()); }
