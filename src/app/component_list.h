#pragma once

#include "host/scene/component_types.h"

/// Every component above the host that content may name.
host::ComponentTypes AllComponents();
