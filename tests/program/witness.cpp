// The host's real program, around a scene that prints whatever reaches it.

#include <fmt/format.h>

#include <cstdio>

#include "host/platform/program.h"
#include "host/widgets/input/pointer_listener.h"

namespace {

class Witness : public host::Behaviour, public host::PointerListener {
  // The flush sends each line out at once. A piped stdout is otherwise buffered, and its reader
  // would wait for the lines.
  static void Say(const std::string& InLine) {
    std::puts(InLine.c_str());
    std::fflush(stdout);
  }

  void OnStart() override { Say("started"); }
  void OnApplicationPause(bool bPaused) override { Say(bPaused ? "paused" : "resumed"); }
  void OnPointerClick(const host::PointerEvent& InEvent) override {
    // Rounds down on both sides of zero: 12.9 gives 12 and -0.5 gives -1.
    Say(fmt::format("click {} {}", host::FloorToInt(InEvent.Position.x), host::FloorToInt(InEvent.Position.y)));
  }
};

}  // namespace

int main(int InCount, char** InArguments) {
  host::ProgramSettings settings{.Name = "witness", .WindowTitle = "Witness", .FirstScene = "Witness"};
  // Has to come before the settings are moved into the run.
  settings.Components.Add<Witness>();
  return host::RunProgram(std::move(settings), {InArguments, InArguments + InCount});
}
