#include "app/component_list.h"

host::ComponentTypes AllComponents() {
  host::ComponentTypes types;
  return types;
}
