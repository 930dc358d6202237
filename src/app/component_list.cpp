#include "app/component_list.h"

#include "framework/components.h"

host::ComponentTypes AllComponents() {
  host::ComponentTypes types;
  RegisterFrameworkComponents(types);
  return types;
}
