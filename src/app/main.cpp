/*
 * Starts the host with the component registry and the first scene, and returns its result.
 */
#include "app/component_list.h"
#include "host/platform/program.h"

int main(int InCount, char** InArguments) {
  return host::RunProgram(
      {.Name = "rivetstorm", .WindowTitle = "Rivetstorm", .Components = AllComponents(), .FirstScene = "Loading"},
      {InArguments, InArguments + InCount});
}
