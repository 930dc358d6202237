/*
 * Counts updates and sums unscaled time until the interval is full, then shows the quotient and
 * starts over. Thirty frames in 0.5 seconds give "60 FPS" in green.
 */
#include "framework/behaviours/fps_display.h"

#include <fmt/format.h>

#include "host/core/clock.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/text.h"

namespace {

host::Color ColorOf(int InFps) {
  // 25 and up is green, 15 to 24 yellow, the rest red.
  if (InFps > 24) return {0, 1, 0, 1};
  if (InFps >= 15) return {1, 235.f / 255, 4.f / 255, 1};
  return {1, 0, 0, 1};
}

}  // namespace

void FPSDisplay::Describe(host::Fields& InFields) { InFields("MeasureInterval", MeasureInterval); }

void FPSDisplay::OnStart() { Label = Object().GetComponent<host::Text>(); }

void FPSDisplay::OnUpdate(float InDeltaTime) {
  // The update that shows the result adds neither a frame nor time, so the two totals stay
  // matched.
  if (ElapsedTime < MeasureInterval) {
    ++FramesCount;
    ElapsedTime += host::Clock::Get().UnscaledDelta();
    return;
  }

  if (Label) {
    const int fps = host::FloorToInt(static_cast<float>(FramesCount) / ElapsedTime);
    Label->SetText(fmt::format("{} FPS", fps));
    Label->Color = ColorOf(fps);
  }
  FramesCount = 0;
  ElapsedTime = 0;
}
